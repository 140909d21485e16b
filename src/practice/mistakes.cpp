// SPDX-License-Identifier: GPL-3.0-or-later
// The mistakes of a run and the rounds that ask them again.
#include "practice/mistakes.h"

#include <algorithm>

void TMistakes::newRun()
{
    m_asked.clear();
    m_missed.clear();
    m_round.clear();
    m_roundNext = 0;
    m_inRound = false;
}

void TMistakes::startRound()
{
    m_round = std::move(m_missed);
    m_roundNext = 0;
    // A moved-from vector has unspecified contents, so it is cleared before the round collects its
    // own mistakes.
    m_missed.clear();
    m_asked.clear();
    m_inRound = true;
}

std::optional<int> TMistakes::nextOfRound()
{
    // After the last question m_inRound stays true, so only the empty result tells the caller that
    // the round is over.
    if (!m_inRound || m_roundNext >= m_round.size()) return std::nullopt;
    return m_round[m_roundNext++];
}

void TMistakes::asked(int firstLine) { m_asked.push_back(firstLine); }

void TMistakes::missed()
{
    if (m_asked.empty()) return;
    const int question = m_asked.back();
    // Three wrong tries at one word add one entry: with ten asked and the others right,
    // firstTryLine counts 9 of 10.
    if (std::find(m_missed.begin(), m_missed.end(), question) == m_missed.end()) m_missed.push_back(question);
}

QString TMistakes::firstTryLine() const
{
    return QStringLiteral("С первого раза: %1 из %2").arg(askedCount() - missedCount()).arg(askedCount());
}
