// SPDX-License-Identifier: GPL-3.0-or-later
// The guide on Linux: in the package's documentation folder (/usr/share/doc/spelling-trainer/
// guide), found from the program's bin folder; the build tree lays it out the same way.
#include "platform/guide.h"

#include <QCoreApplication>

QUrl guidePageAddress(const QString &page)
{
    return guidePageInFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../" TRAINER_GUIDE_FOLDER),
                             page);
}
