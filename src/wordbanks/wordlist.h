// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One word list: the lines of one level of one block, read by zero-based index.

#include "widgets/trainererror.h"

#include <QString>
#include <QStringList>
#include <cstddef>

class TWordList {
public:
    template <std::size_t N> constexpr TWordList(const char *const (&lines)[N]) : m_lines(lines), m_count(int(N)) {}
    // Lines made while the program runs (a teacher's own list), which outlive the list.
    explicit TWordList(const QStringList *lines) : m_made(lines) {}

    int count() const { return m_made ? int(m_made->size()) : m_count; }

    // The line exactly as stored; throws EListError outside 0..count()-1.
    QString operator[](int index) const;

private:
    const char *const *m_lines = nullptr;
    int m_count = 0;
    const QStringList *m_made = nullptr;
};
