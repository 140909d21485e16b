// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and checking the word list file (data/wordlists.json) that a teacher edits.
// The build turns the checked file into constant tables; the program itself reads no files.

#include "wordbanks/levels.h"
#include "wordbanks/listlayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Its lists Legk, Norm and Slojn, one per level (levels.h), its number and its name.
struct WordListBlock : LevelLists<QStringList> {
    int number = 0;  // block number 1..blockCount, the value of I that selects it
    QString name;    // word bank name: B1, B2, B3, fM5B1, ...

    const QStringList &lines(Level list) const { return this->list(list); }
    QStringList &lines(Level list) { return this->list(list); }
    // Where a line of one of its lists is, for messages: "block 1 (B1), list Legk, line 4".
    QString where(Level list, int line) const;
    // The walk of one of its lists (listlayout.h).
    listlayout::Walk walk(Level list) const;
};

struct WordListFile {
    std::vector<WordListBlock> blocks;  // in block number order, every block of the block table
    QString error;                      // empty when the file is sound
};

// The name of the word bank of each block number of the block table; empty outside.
QString expectedBankName(int blockNumber);

// Parses and checks the whole file: every block present once, every list an array of
// non-empty strings without control characters, every number line a decimal 0..3, and
// every list reaching its end marker the way its test walks it. The first fault found is
// described in `error`, naming the block, the list and the line.
WordListFile parseWordLists(const QByteArray &json);
