// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockforms.h"

#include "wordbanks/blocktable.h"

// Written by the word-list compiler in block number order.
extern const TBlockForm *const blockFormsByNumber[15];

const TBlockForm *blockForm(qint32 blockNumber)
{
    const BlockInfo *info = blockInfo(blockNumber);
    return info ? blockFormsByNumber[info->number - 1] : nullptr;
}
