// SPDX-License-Identifier: GPL-3.0-or-later
// The course's blocks as teachers' lists.
#include "wordbanks/textbookwords.h"

#include "wordbanks/blockforms.h"
#include "wordbanks/blocktable.h"
#include "wordbanks/ownlevels.h"
#include "wordbanks/spokenwords.h"

#include <algorithm>

std::vector<int> blocksByModule()
{
    std::vector<int> numbers;
    for (const BlockInfo &block : blockTable) numbers.push_back(block.number);
    // Block numbers run through the modules in the order 4, 5, 1, 2, 3; within a module in
    // the chooser's order, which is the table's.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](int a, int b) { return blockInfo(a)->module < blockInfo(b)->module; });
    return numbers;
}

QString blockCaption(int blockNumber)
{
    const BlockInfo *block = blockInfo(blockNumber);
    if (!block) return QString();
    return QStringLiteral("Module %1, %2").arg(block->module).arg(QString::fromUtf8(block->title).trimmed());
}

std::vector<OwnPair> textbookPairs(int blockNumber)
{
    std::vector<OwnPair> pairs;
    if (!blockInfo(blockNumber)) return pairs;
    const TWordList &lines = blockForm(blockNumber)->Norm;
    for (const listlayout::Question &question : walkBank(blockNumber, Level::Normal).questions) {
        OwnPair pair;
        pair.english = hardAnswer(spokenForm(lines[question.right]));
        pair.russian = lines[question.first].simplified().toLower();
        pair.line = int(pairs.size()) + 1;
        pairs.push_back(pair);
    }
    return pairs;
}

QString textbookListText(int blockNumber)
{
    QString text = QStringLiteral("# ") + blockCaption(blockNumber) + QLatin1Char('\n');
    for (const OwnPair &pair : textbookPairs(blockNumber))
        text += pair.english + QStringLiteral(" - ") + pair.russian + QLatin1Char('\n');
    return text;
}
