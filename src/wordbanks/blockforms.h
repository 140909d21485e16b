// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word banks (B1, B2, B3, fM5B1, ...), one per block, each with its three
// lists. They are constant tables that the word-list compiler makes at build time from
// data/wordlists.json, so they exist before anything else runs and never change. Which
// block number finds which bank is the block table's (wordbanks/blocktable.h).

#include "wordbanks/levels.h"
#include "wordbanks/listlayout.h"
#include "wordbanks/wordlist.h"

// Its lists Legk, Norm and Slojn, one per level (levels.h), and its name.
struct TBlockForm : LevelLists<TWordList> {
    const char *name;
};

// The block number under which the test windows find a teacher's own list: past the
// block table, so that no level button of the chooser writes it.
inline constexpr qint32 ownWordsBlock = 16;
// The block number of a dictation of a teacher's list: its hard list holds the dictation
// (ownlevels.h), its other lists are the own-words block's.
inline constexpr qint32 ownDictationBlock = 17;

struct OwnLevels;
// Makes `levels` the lists of the own-words block, in place of the ones before.
void setOwnWords(const OwnLevels &levels);

// The word bank of a block number: a block of the block table, or the own-words block or its
// dictation once it has lists; any other number finds none (nullptr).
const TBlockForm *blockForm(qint32 blockNumber);

// The walk of one list of a block's word bank by the list layout (listlayout.h); an empty
// walk for a number outside the block table.
listlayout::Walk walkBank(qint32 blockNumber, Level list);
