// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block table: everything a block number (the value of I that a level button writes)
// stands for. The word banks, the word-list compiler, the block and level chooser and the
// tests all read it; nothing else lists the blocks.

#include "wordbanks/levels.h"

#include <array>

struct BlockInfo {
    int number;         // 1..blockCount, in table order
    const char *bank;   // name of its word bank; the build stops where the word list file differs
    int module;         // 1..5: the module that holds it
    const char *title;  // the block's title, exactly as the chooser shows it
};

// Block numbers run through the modules in the order 4, 5, 1, 2, 3.
inline constexpr std::array blockTable = std::to_array<BlockInfo>({
    {1, "B1", 4, " My Toys!"},
    {2, "B2", 4, "She's got blue eyes!"},
    {3, "B3", 4, "Taddy's Wonderful!"},
    {4, "fM5B1", 5, " My Holidays!"},
    {5, "fM5B2", 5, "It's Windy!"},
    {6, "fM5B3", 5, "A Magic Island!"},
    {7, "fM1B1", 1, "My Home!"},
    {8, "fM1B2", 1, "Where's Chuckles?"},
    {9, "fM1B3", 1, "In the Bath!"},
    {10, "fM2B1", 2, "My Birthday!"},
    {11, "fM2B2", 2, "Yummy Chocolate!"},
    {12, "fM2B3", 2, "My Favourite Food!"},
    {13, "fM3B1", 3, "My Animals!"},
    {14, "fM3B2", 3, "I Can Jump!"},
    {15, "fM3B3", 3, "At the Circus!"},
});

// The number of blocks.
inline constexpr int blockCount = int(blockTable.size());

// The row of a block number; nullptr outside 1..blockCount.
const BlockInfo *blockInfo(int number);
