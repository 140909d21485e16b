// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runs a pupil plays of a teacher's list in this visit of the program: the level, when it
// started, how many questions and how many were right at the first try, the words missed, the
// rounds of mistakes that followed, the time it took. Kept in memory only, for the result the
// pupil sends back to the teacher; a changed list starts the count afresh.

#include "wordbanks/pupilresult.h"

#include <optional>

namespace ownruns {

// The list that the own-words window starts a level of; a list other than the one counted
// so far (other pairs, whatever its title) starts the count afresh.
void playList(const OwnList &list);

// The pair of question `index` of the list counted (in the order of the list), if any.
std::optional<MissedWord> word(int index);

// A run ended (played to its end display, or left); a round of mistakes of the last run ended.
void addRun(const RunResult &run);
void addRound(const RoundResult &round, int secondsOfRun);

// Whether a run of the list was counted.
bool any();

// The runs so far, titled by the list and signed with `name`.
PupilResult result(const QString &name);

// Nothing counted, no list: as the program starts.
void forget();

}  // namespace ownruns
