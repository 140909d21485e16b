// SPDX-License-Identifier: GPL-3.0-or-later
// The word banks by block number.
#include "blockforms.h"

#include "wordbanks/blocktable.h"

// Written by the word-list compiler in block number order.
extern const TBlockForm *const blockFormsByNumber[15];

const TBlockForm *blockForm(qint32 blockNumber)
{
    const BlockInfo *info = blockInfo(blockNumber);
    return info ? blockFormsByNumber[info->number - 1] : nullptr;
}

listlayout::Walk walkBank(qint32 blockNumber, listlayout::List list)
{
    const TBlockForm *bank = blockForm(blockNumber);
    if (!bank) return {};
    const TWordList &lines = list == listlayout::List::Easy     ? bank->Legk
                             : list == listlayout::List::Normal ? bank->Norm
                                                                : bank->Slojn;
    return listlayout::walkList(blockNumber, list, [&lines](int k) -> std::optional<QString> {
        if (k < 0 || k >= lines.count()) return std::nullopt;
        return lines[k];
    });
}
