// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a list line by index, with the list index error.
#include "wordlist.h"

QString TWordList::operator[](int index) const
{
    if (index < 0 || index >= m_count) throw EListError(QStringLiteral("List index exceeds bounds (%1)").arg(index));
    return QString::fromUtf8(m_lines[index]);
}
