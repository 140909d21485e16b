#pragma once
// The fifteen word banks, one per block, each with its three lists, and the block table
// from block number (I) to word bank. They are constant tables made at build time from
// data/wordlists.json, so they exist before anything else runs and never change.

#include "wordbanks/wordlist.h"

struct TBlockForm {
    const char *name;
    TWordList Legk;   // easy level: groups of five lines
    TWordList Norm;   // normal level: groups of five lines
    TWordList Slojn;  // hard level: pairs of lines
};

// Module 4
extern const TBlockForm B1, B2, B3;
// Module 5
extern const TBlockForm fM5B1, fM5B2, fM5B3;
// Module 1
extern const TBlockForm fM1B1, fM1B2, fM1B3;
// Module 2
extern const TBlockForm fM2B1, fM2B2, fM2B3;
// Module 3
extern const TBlockForm fM3B1, fM3B2, fM3B3;

// Block numbers 1-3 are Module 4, 4-6 Module 5, 7-9 Module 1, 10-12 Module 2,
// 13-15 Module 3. Any other number finds no word bank (nullptr).
const TBlockForm *blockForm(qint32 blockNumber);
