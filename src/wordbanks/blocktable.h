// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block table: everything a block number (the value of I that a level button writes)
// stands for. The word banks, the word-list compiler, the block and level chooser and the
// tests all read it; nothing else lists the blocks.

#include <array>

enum class Level { Easy, Normal, Hard };

struct BlockInfo {
    int number;                   // 1..15
    const char *bank;             // name of its word bank
    int module;                   // 1..5: the module, and the chooser panel, that hold it
    const char *title;            // the block's title, exactly as the chooser shows it
    const char *titleLabel;       // the chooser label that shows the title
    const char *levelButtons[3];  // the chooser's buttons for the easy, normal and hard levels
};

extern const std::array<BlockInfo, 15> blockTable;

// The row of a block number; nullptr outside 1..15.
const BlockInfo *blockInfo(int number);

// The chooser panel that shows a module's blocks; nullptr outside 1..5.
const char *modulePanel(int module);
