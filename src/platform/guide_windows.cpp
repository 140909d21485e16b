// SPDX-License-Identifier: GPL-3.0-or-later
// The guide on Windows: in the folder "guide" beside the program, in the ZIP as in the
// installed copy (whose Start menu has a shortcut «Справка» to its first page).
#include "platform/guide.h"

#include <QCoreApplication>

QUrl guidePageAddress(const QString &page)
{
    return guidePageInFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/guide"), page);
}
