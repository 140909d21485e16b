// SPDX-License-Identifier: GPL-3.0-or-later
// The block table: the row of a block number.
#include "blocktable.h"

// A block's number is its place in the table.
static_assert([] {
    for (std::size_t i = 0; i < blockTable.size(); ++i)
        if (blockTable[i].number != int(i) + 1) return false;
    return true;
}());

const BlockInfo *blockInfo(int number)
{
    if (number < 1 || number > blockCount) return nullptr;
    return &blockTable[std::size_t(number - 1)];
}
