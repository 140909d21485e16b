// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of a teacher's list counted in this visit.
#include "practice/ownruns.h"

namespace {

struct Count {
    QString title;
    QString fingerprint;
    std::vector<MissedWord> words;
    std::vector<RunResult> runs;
};

Count &count()
{
    static Count counted;
    return counted;
}

}  // namespace

void ownruns::playList(const OwnList &list)
{
    Count &c = count();
    const QString fingerprint = listFingerprint(list.pairs);
    c.title = list.title;
    // The title is already updated here, so a renamed list with the same pairs keeps its runs.
    if (fingerprint == c.fingerprint) return;
    c.fingerprint = fingerprint;
    c.runs.clear();
    c.words.clear();
    for (const OwnPair &pair : list.pairs) c.words.push_back({pair.english, pair.russian});
}

std::optional<MissedWord> ownruns::word(int index)
{
    const std::vector<MissedWord> &words = count().words;
    if (index < 0 || std::size_t(index) >= words.size()) return std::nullopt;
    return words[std::size_t(index)];
}

void ownruns::addRun(const RunResult &run)
{
    // The fingerprint is empty before the first playList and after forget; a run ending then
    // belongs to no list and is dropped.
    if (count().fingerprint.isEmpty()) return;
    count().runs.push_back(run);
}

void ownruns::addRound(const RoundResult &round, int secondsOfRun)
{
    std::vector<RunResult> &runs = count().runs;
    // A round is attached to the run added last, and back() on an empty vector would be undefined.
    if (runs.empty()) return;
    runs.back().rounds.push_back(round);
    // Overwrites the time instead of adding to it, so secondsOfRun has to be the total so far.
    runs.back().seconds = secondsOfRun;
}

bool ownruns::any() { return !count().runs.empty(); }

PupilResult ownruns::result(const QString &name)
{
    const Count &c = count();
    return {c.title, c.fingerprint, name.simplified(), c.runs};
}

// This empties the fingerprint too, so addRun ignores runs until playList is called again.
void ownruns::forget() { count() = Count(); }
