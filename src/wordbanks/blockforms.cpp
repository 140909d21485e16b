// SPDX-License-Identifier: GPL-3.0-or-later
// The word banks by block number.
#include "blockforms.h"

#include "wordbanks/blocktable.h"
#include "wordbanks/ownlevels.h"

// Written by the word-list compiler in block number order.
extern const TBlockForm *const blockFormsByNumber[blockCount];

namespace {

// The lines of the own-words block, and its bank over them.
OwnLevels ownLines;
const TBlockForm ownBank{{TWordList(&ownLines.easy), TWordList(&ownLines.normal), TWordList(&ownLines.hard)},
                         "OwnWords"};
const TBlockForm dictationBank{{TWordList(&ownLines.easy), TWordList(&ownLines.normal), TWordList(&ownLines.dictation)},
                               "OwnDictation"};

}  // namespace

void setOwnWords(const OwnLevels &levels) { ownLines = levels; }

const TBlockForm *blockForm(qint32 blockNumber)
{
    if (blockNumber == ownWordsBlock || blockNumber == ownDictationBlock) {
        if (ownLines.easy.isEmpty()) return nullptr;
        return blockNumber == ownWordsBlock ? &ownBank : &dictationBank;
    }
    const BlockInfo *info = blockInfo(blockNumber);
    return info ? blockFormsByNumber[info->number - 1] : nullptr;
}

listlayout::Walk walkBank(qint32 blockNumber, Level list)
{
    const TBlockForm *bank = blockForm(blockNumber);
    if (!bank) return {};
    const TWordList &lines = bank->list(list);
    return listlayout::walkList(blockNumber, list, [&lines](int k) -> std::optional<QString> {
        if (k < 0 || k >= lines.count()) return std::nullopt;
        return lines[k];
    });
}
