// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One word list: the lines of one level of one block, read by zero-based index.

#include "toolkit/trainererror.h"

#include <QString>
#include <cstddef>

class TWordList {
public:
    template <std::size_t N> constexpr TWordList(const char *const (&lines)[N]) : m_lines(lines), m_count(int(N)) {}

    int count() const { return m_count; }

    // The line exactly as stored; throws EListError outside 0..count()-1.
    QString operator[](int index) const;

private:
    const char *const *m_lines;
    int m_count;
};
