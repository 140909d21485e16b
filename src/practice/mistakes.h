// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Работа над ошибками: which questions of a run the pupil did not get right at the first
// judgement, and the round that asks just those again, in the order they were first asked.
// A round has mistakes of its own, which the next round asks again. Nothing outlives the
// visit of the window.

#include <QString>
#include <optional>
#include <vector>

class TMistakes {
public:
    // A new run of the whole list: no round, nothing asked, nothing missed.
    void newRun();
    // A round of the questions missed in the run or round just ended; its own mistakes are
    // counted afresh.
    void startRound();
    bool inRound() const { return m_inRound; }

    // The first line of the question the round asks next; nothing once it asked them all.
    std::optional<int> nextOfRound();

    // A question was shown, known by its first line in its list.
    void asked(int firstLine);
    // The question shown last was judged wrong; it counts once, however often it is.
    void missed();

    int askedCount() const { return int(m_asked.size()); }
    int missedCount() const { return int(m_missed.size()); }
    bool any() const { return !m_missed.empty(); }
    // The first lines of the questions missed, in the order they were asked.
    const std::vector<int> &missedQuestions() const { return m_missed; }

    // "С первого раза: 7 из 10": right at the first try, of the questions asked.
    QString firstTryLine() const;

private:
    std::vector<int> m_asked;
    std::vector<int> m_missed;
    std::vector<int> m_round;
    std::size_t m_roundNext = 0;
    bool m_inRound = false;
};

// The caption of the button that starts a round.
inline const QString MistakesCaption = QStringLiteral("Работа над ошибками");
