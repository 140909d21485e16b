// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block of the course as a teacher's list: each word its normal level asks, in English,
// with the Russian word it is asked by, so that the own-words window can start from the
// course's words (and play them as a dictation).

#include "wordbanks/ownlist.h"

#include <QString>
#include <vector>

// The blocks as a teacher looks for them: by module, and within a module as the chooser
// shows them.
std::vector<int> blocksByModule();

// How a block is named in a list of blocks: "Module 1, My Home!" (a comma, which a screen
// reader does not read aloud as it reads a dash).
QString blockCaption(int blockNumber);

// The block's pairs in the order of its normal list: the right spelling as the pupil types
// it (small letters, single blanks) and the Russian word (small letters, single blanks).
// Empty for a number outside the block table.
std::vector<OwnPair> textbookPairs(int blockNumber);

// The pairs as the list box holds a list, one "english - russian" a line, after a note line
// that names the block.
QString textbookListText(int blockNumber);
