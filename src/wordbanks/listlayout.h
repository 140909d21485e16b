// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the lines of a block's three lists make questions: the one description of the layout
// that the list checker, the speech compiler, the test windows and the tests walk by.
//
// Easy and normal lists: groups of five lines, the question, three choices and the number
// (1, 2 or 3) of the right choice; a group whose number is 0 ends the list. Block 1's easy
// list keeps its groups in pairs asking the same word, of which a run asks one drawn at
// random, so both groups of the last pair end it. Hard list: pairs of lines, the shuffled
// letters and the right word; a pair whose right word is "0" ends the list.

#include "wordbanks/levels.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace listlayout {

inline constexpr int groupSize = 5;
inline constexpr int numberLine = 4;  // the place of the number line in its group
inline constexpr int pairSize = 2;
inline constexpr int rightWordLine = 1;  // the place of the right word in its pair

// The first line of group `g` of an easy or normal list, and of pair `p` of a hard list.
constexpr int group(int g) { return g * groupSize; }
constexpr int pair(int p) { return p * pairSize; }

// Whether a block's easy list holds its groups in pairs (block 1).
constexpr bool easyInPairs(int block) { return block == 1; }

// The right word that ends a hard list.
inline const QString endWord = QStringLiteral("0");

// One question as a run asks it: its first line, and the line of its right answer (the right
// choice, or the right word).
struct Question {
    int first;
    int right;
};

// A walk of a whole list up to its end marker.
struct Walk {
    std::vector<Question> questions;  // in list order; block 1's easy list: both groups of each pair
    int faultLine = -1;               // where the walk stopped on a fault
    QString fault;                    // why; empty when the list reaches its end marker
};

// Line k of the list, or nothing past its end.
using Lines = std::function<std::optional<QString>(int)>;

// Walks a list of a block, checking each number line (0 to 3) and that the list reaches its
// end marker.
Walk walkList(int block, Level list, const Lines &line);

}  // namespace listlayout
