// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the levels made from a teacher's pairs promise (wordbanks/ownlevels.h), as checks that
// name the first broken promise: the property test and the fuzzer of the levels both ask them.
// Each returns an empty string when every promise holds.

#include "wordbanks/ownlevels.h"

#include <QString>
#include <vector>

// An easy question for `word`: one gap of one or two letters, three different fillings of
// letters in the right one's case style, the right one filling the gap back into the word.
QString easyQuestionFault(const QString &word, const ChoiceQuestion &q);

// A normal question for `word` meaning `meaning`: the meaning shown, the word itself among
// three different spellings, each other one a near misspelling of one word of it.
QString normalQuestionFault(const QString &word, const QString &meaning, const ChoiceQuestion &q);

// The shuffled letters of a hard question for `answer`: each word's letters, apostrophes and
// hyphens where they were, in another order unless all its letters are one letter.
QString hardQuestionFault(const QString &answer, const QString &shuffled);

// The four lists made from `pairs`, as the test windows walk them: each question in the order
// of the pairs and valid, then the end marker, and nothing after it.
QString ownLevelsFault(const std::vector<OwnPair> &pairs, const OwnLevels &levels);
