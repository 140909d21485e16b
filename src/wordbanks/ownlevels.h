// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three levels made from a teacher's pairs, written in the layout of the built-in lists
// (listlayout.h), so that the test windows play them as they play a block:
// - easy: the English word with one gap of one or two neighbouring letters (a vowel or vowel
//   group where the word has one), three fillings, the right one at a random place;
// - normal: the Russian meaning and three English spellings, the right one and two
//   misspellings a learner would make, the right one at a random place;
// - hard: the letters of each word shuffled, blanks kept where they are, the word to type in
//   small letters;
// - dictation: in the hard level's layout, the Russian meaning (shown as a hint while the
//   word is heard) in place of the shuffled letters, and the word to type in small letters.
// Each list ends with its end marker. The same pairs and seed give the same lists.

#include "wordbanks/ownlist.h"

#include <QRandomGenerator>
#include <QStringList>

struct OwnLevels {
    QStringList easy;       // groups of five lines
    QStringList normal;     // groups of five lines
    QStringList hard;       // pairs of lines
    QStringList dictation;  // pairs of lines
};

OwnLevels makeOwnLevels(const std::vector<OwnPair> &pairs, quint32 seed);

// One question of each level, for the generator's own checks.
struct ChoiceQuestion {
    QString shown;        // easy: the pattern with "_" for each missing letter; normal: the Russian side
    QStringList choices;  // three, all different; easy: fillings, normal: spellings
    int right = 0;        // 1..3
};
ChoiceQuestion makeEasyQuestion(const QString &english, QRandomGenerator &random);
ChoiceQuestion makeNormalQuestion(const QString &english, const QString &russian, QRandomGenerator &random);
// The shuffled letters; never the word itself unless every word's letters are all the same.
QString shuffledLetters(const QString &english, QRandomGenerator &random);
// The word the pupil types in the hard level: the English side in small letters.
QString hardAnswer(const QString &english);
