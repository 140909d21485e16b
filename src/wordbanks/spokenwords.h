// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The English word that each question asks, as it is spoken: derived from the word lists
// by the same rules at build time (which records every word) and in the test windows
// (which say the word of the question shown). The texts on screen stay exactly as stored;
// only the spoken form is tidied: remarks in brackets dropped, every run of blanks one
// space, no blank at either end, small letters.

#include <QString>
#include <vector>

struct WordListFile;

// The spoken form of a text: "Teddy    bear " -> "teddy bear", "Hat (Шляпа)" -> "hat".
QString spokenForm(const QString &text);

// Fills the gaps of an easy-level pattern with a choice, in order: each run of "_" is one
// gap, and the choice holds one filling per gap, separated by commas ("i,  i").
// Returns the filled text, or an empty text with `error` set.
QString fillPattern(const QString &pattern, const QString &choice, QString *error = nullptr);

// The spoken word of an easy question (its pattern filled with the right choice), of a
// normal one (the right spelling) and of a hard one (the right word); empty when it cannot
// be derived.
QString easySpokenWord(const QString &pattern, const QString &rightChoice);
QString spokenWord(const QString &rightAnswer);

// Why a spoken form cannot be said (empty when it can): it must hold English letters,
// with single spaces, apostrophes and hyphens between them.
QString unspeakableReason(const QString &spoken);

struct SpokenWordSource {
    QString word;   // the spoken form
    QString where;  // "block 1 (B1), list Legk, line 0"
};

struct SpokenWords {
    std::vector<SpokenWordSource> words;  // every question of every list, in list order
    QString error;                        // the first word that cannot be derived, where and why
};

// Walks every list of a checked file the way its test window walks it (block 1's easy
// list: both groups of each pair) and derives the spoken word of every question.
SpokenWords deriveSpokenWords(const WordListFile &file);

// The resource that holds a spoken word's recording: ":/speech/teddy_bear". It has no
// suffix: the desktop builds carry WAV recordings, the browser build MP3 ones.
QString speechResourcePath(const QString &spoken);
// Its name alone, which the recording files are named by: "teddy_bear".
QString speechName(const QString &spoken);
