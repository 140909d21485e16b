// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet of a teacher's list, to be done on paper: the questions of the three levels as
// the levels draw them from the list with the sheet's seed, and a dictation, with the
// answers for the teacher. The same list and seed give the same sheet.

#include "wordbanks/ownlevels.h"
#include "wordbanks/ownlist.h"

#include <QString>
#include <vector>

struct Worksheet {
    QString title;                       // the list's title, or «Свои слова»
    int variant = 0;                     // printed on the sheet and its key, so that the two are told apart
    std::vector<ChoiceQuestion> easy;    // the pattern and three fillings, in list order
    std::vector<ChoiceQuestion> normal;  // the Russian word and three spellings, in list order
    struct Scramble {
        QString letters;  // the shuffled letters
        QString answer;   // the word in small letters
    };
    std::vector<Scramble> hard;  // in list order
    struct Dictated {
        QString word;     // as the pupil writes it (small letters)
        QString meaning;  // the Russian side, for the teacher
    };
    std::vector<Dictated> dictation;  // in an order of its own, so the sheet does not show it
};

namespace worksheet {

inline constexpr quint32 variants = 9999;  // variants are numbered 1 to 9999

}  // namespace worksheet

// The sheet of `list` (read without fault) for variant `variant`, 1 to 9999: the levels are
// drawn with that number as their seed.
Worksheet makeWorksheet(const OwnList &list, int variant);
