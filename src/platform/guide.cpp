// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's pages as local files, for the desktops.
#include "platform/guide.h"

#include <QDir>

QUrl guidePageInFolder(const QString &folder, const QString &page)
{
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    QUrl address = QUrl::fromLocalFile(QDir::cleanPath(folder + QLatin1Char('/') + page.left(hash)));
    if (hash >= 0) address.setFragment(page.mid(hash + 1));
    return address;
}
