// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a list line by index, with the list index error.
#include "wordlist.h"

QString TWordList::operator[](int index) const
{
    if (index < 0 || index >= count()) throw EListError(QStringLiteral("List index exceeds bounds (%1)").arg(index));
    return m_made ? m_made->at(index) : QString::fromUtf8(m_lines[index]);
}
