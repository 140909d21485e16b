// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests know of the word lists, walked by the list layout.
#include "support/wordlistfacts.h"

#include "shell/levelchooser.h"
#include "wordbanks/blockforms.h"

int easyQuestionCount(int block)
{
    // Block 1 keeps its groups in pairs, of which one is asked.
    const int perQuestion = listlayout::easyInPairs(block) ? 2 : 1;
    return int(walkBank(block, Level::Easy).questions.size()) / perQuestion;
}

int normalQuestionCount(int block) { return int(walkBank(block, Level::Normal).questions.size()); }

QList<QStringList> hardPairs(int block)
{
    const TWordList &list = blockForm(block)->Slojn;
    QList<QStringList> pairs;
    for (const listlayout::Question &q : walkBank(block, Level::Hard).questions)
        pairs.append({list[q.first], list[q.right]});
    return pairs;
}

QByteArray levelButton(int block, Level level) { return controlsOf(block).levelButtons[std::size_t(level)]; }

QByteArray moduleButton(int module) { return "Button" + QByteArray::number(module + 1); }
