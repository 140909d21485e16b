// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the readers of a teacher's list promise (wordbanks/ownlist.h, ownfile.h), checked on
// whatever the fuzzers feed them. A broken promise ends the run as a crash does, with what
// was broken on stderr, so that libFuzzer keeps the input that broke it.

#include "wordbanks/ownlist.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// Stops the run: `what` on stderr, then abort().
[[noreturn]] void broken(const QString &what);

// The text a fuzzer's bytes stand for: UTF-8 (bad sequences read as U+FFFD, as a paste gives
// them); or, after a UTF-16 LE byte order mark, raw UTF-16 units, so that any unit reaches the
// reader, lone halves of surrogate pairs included.
QString fuzzText(const uint8_t *data, size_t size);

// Where two texts first differ, and the characters there, for a message.
QString firstDifference(const QString &a, const QString &b);

// A list read from `text`: a list that can be used holds 1 to 100 pairs, each as ownlist.h
// describes its sides, one a line and in order, no English word twice; a refused one holds
// nothing, and its message names the line it stopped at. Every list that can be used reads
// back the same from its pairs written one a line in spreadsheet columns.
void checkList(const QString &text, const OwnList &list);

// A text read from a file or a link: either the text with nothing else, or nothing and a
// message that starts with `prefix`.
void checkText(const OwnText &read, const QString &prefix);
