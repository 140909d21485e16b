// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's results of a teacher's list, as they travel back to the teacher: the runs played
// of one list in one visit of the program, packed into a link ("result=…"), and read back
// from any text that holds such links (a chat copied whole, a file). Everything read here is
// untrusted input: bounded in size and in every count and length, its version and check sum
// verified, refused whole with a message in Russian that says why, never half read. The check
// sum tells a damaged link from a whole one; it proves nothing against a forged one.

#include "wordbanks/ownlist.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace pupilresult {

inline constexpr int maxRuns = 60;                        // runs in one link
inline constexpr int maxWords = ownlist::maxPairs;        // different words missed, in one link
inline constexpr int maxRounds = 20;                      // rounds of mistakes after one run
inline constexpr int maxQuestions = ownlist::maxPairs;    // questions of one run or round
inline constexpr qsizetype maxNameLength = 60;            // characters of the pupil's name
inline constexpr qsizetype maxFragmentLength = 6 * 1024;  // characters of a link after "#"
inline constexpr qsizetype maxPacked = 16 * 1024;         // bytes the link unpacks to
inline constexpr qsizetype maxTextLength = 1024 * 1024;   // characters of a pasted text searched
inline constexpr int maxLinksInText = 500;                // links read from one text
inline constexpr int maxSeconds = 24 * 60 * 60;           // a run longer than a day is cut to one

// The fragment's key, which tells a result link from a list link ("words=").
inline const QString fragmentKey = QStringLiteral("result=");

}  // namespace pupilresult

// The level a run was played at; a dictation is played in the hard level's window.
enum class RunLevel { Easy, Normal, Hard, Dictation };

// "Лёгкий уровень", "Средний уровень", "Сложный уровень", "Диктант".
QString runLevelCaption(RunLevel level);

// A word the pupil did not get right at the first try, with its meaning.
struct MissedWord {
    QString english;
    QString russian;
    bool operator==(const MissedWord &) const = default;
};

// A round of mistakes that followed a run: how many it asked, how many of those were right at
// the first try, and whether the pupil played it to its end.
struct RoundResult {
    int asked = 0;
    int right = 0;
    bool finished = false;
    bool operator==(const RoundResult &) const = default;
};

// One run of the list at one level.
struct RunResult {
    RunLevel level = RunLevel::Easy;
    QDateTime started;               // UTC, to the minute
    int questions = 0;               // asked in the run
    int right = 0;                   // of them right at the first try
    bool finished = false;           // played to its end display
    std::vector<MissedWord> missed;  // in the order they were asked
    std::vector<RoundResult> rounds;
    int seconds = 0;  // from the first question to the end of the last round
    bool operator==(const RunResult &) const = default;
};

// The runs of one list by one pupil.
struct PupilResult {
    QString title;        // the list's title (its first comment line), possibly empty
    QString fingerprint;  // of the list's pairs: eight hexadecimal digits (listFingerprint)
    QString name;         // «Имя и фамилия» as the pupil typed it, blanks at either end dropped
    std::vector<RunResult> runs;
    bool operator==(const PupilResult &) const = default;
};

// The fingerprint of a list's pairs: results of one list stand together, whatever its
// title; the same pairs in the same order give the same fingerprint on every system.
QString listFingerprint(const std::vector<OwnPair> &pairs);

// The fragment of a link that carries `result` ("result=" and the packed result in base64url).
// Counts and lengths past the bounds above are cut to them, so that what is made can be read.
QString resultFragment(const PupilResult &result);

// A result read back, or why it cannot be.
struct ReadResult {
    PupilResult result;
    QString error;  // empty when it was read
    bool ok() const { return error.isEmpty(); }
};

// Reads a fragment (with or without its "#", or a whole address ending in one).
ReadResult resultFromFragment(QStringView fragment);

// Whether a fragment (without its "#") is meant to carry a result, readable or not.
bool carriesResult(QStringView fragment);

// What the teacher will see of a result, as plain text: the list's title, each run's level
// and start, «С первого раза: R из N», the missed words, the rounds that followed.
QString resultSummary(const PupilResult &result);

// Every result link found in a text, in the order they stand. A link is "result=" and the
// base64url characters after it, wherever it stands (in an address or alone); a list's link
// ("words=…") is reported as one that is not a result. Each link read or refused once.
struct FoundLink {
    QString link;  // as it stands in the text, cut for a message where it is long
    ReadResult read;
};
struct FoundLinks {
    std::vector<FoundLink> links;
    QString error;  // for the text as a whole (too long, no link at all); empty otherwise
};
FoundLinks findResultLinks(QStringView text);

// One row of the teacher's table: a run, with whose and of which list it is.
struct ResultRow {
    QString pupil;
    QString title;
    QString fingerprint;
    RunResult run;
};

// The class's results: the runs of every result added, each run once however often it came
// (a pupil who sent a link twice, or a later link that repeats the earlier runs).
class ResultTable {
public:
    // Adds the runs of `result`; returns how many of them were new.
    int add(const PupilResult &result);
    const std::vector<ResultRow> &rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.empty(); }
    void clear() { m_rows.clear(); }

    // A missed word with how many pupils missed it (a pupil counts once per word).
    struct HardWord {
        MissedWord word;
        int pupils = 0;
    };
    // Most missed first; of equal counts, in the order first missed.
    std::vector<HardWord> hardWords() const;

private:
    std::vector<ResultRow> m_rows;
};

// The hard words as a list for «Свои слова»: a comment line that titles it, then one pair a
// line ("word - meaning"), which parseOwnList reads back to the same pairs.
QString repeatListText(const std::vector<ResultTable::HardWord> &words, const QString &title);

// The table as a CSV file for Excel and LibreOffice: UTF-8 with a byte-order mark, fields
// separated by semicolons as a Russian Excel expects, quoted where they must be, CRLF line
// ends; a field that a spreadsheet would take for a formula (=, +, -, @ first) is kept as
// text.
QByteArray resultsCsv(const std::vector<ResultRow> &rows);

// "cat — кошка, dog — собака": the words missed with their meanings; empty for none.
QString missedWordsCaption(const std::vector<MissedWord> &missed);
// "05.01.2027 14:30" in the local time of the computer that shows it.
QString startCaption(const QDateTime &started);
// "3 мин", at least 1.
QString minutesCaption(int seconds);
// «С первого раза: R из N».
QString firstTryCaption(int right, int questions);
