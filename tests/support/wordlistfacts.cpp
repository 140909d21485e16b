// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/wordlistfacts.h"

#include "wordbanks/blockforms.h"

int easyQuestionCount(int block)
{
    const TWordList &list = blockForm(block)->Legk;
    // Block 1 keeps its groups in pairs, of which one is asked.
    const int stride = block == 1 ? 10 : 5;
    int questions = 0;
    while (StrToInt(list[stride * questions + 4]) != 0) ++questions;
    return questions;
}

int normalQuestionCount(int block)
{
    const TWordList &list = blockForm(block)->Norm;
    int questions = 0;
    while (StrToInt(list[5 * questions + 4]) != 0) ++questions;
    return questions;
}

QList<QStringList> hardPairs(int block)
{
    const TWordList &list = blockForm(block)->Slojn;
    QList<QStringList> pairs;
    for (int k = 0; list[2 * k + 1] != QLatin1String("0"); ++k) pairs.append({list[2 * k], list[2 * k + 1]});
    return pairs;
}

QByteArray levelButton(int block, Level level) { return blockInfo(block)->levelButtons[int(level)]; }

QByteArray moduleButton(int module) { return "Button" + QByteArray::number(module + 1); }
