// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the guide for teachers and parents lies (the HTML pages built from docs/guide): beside
// the program as it is installed, or on the site in the browser (guide_linux.cpp,
// guide_windows.cpp, guide_web.cpp).

#include <QString>
#include <QUrl>

// The address of the guide's page `page`, a file name with an optional anchor
// ("own-words.html#save"): a local file on a desktop (which may be missing), the site's own
// copy in the browser.
QUrl guidePageAddress(const QString &page);

// The address of `page` in the guide's folder `folder` on this computer, for the desktops'
// guidePageAddress().
QUrl guidePageInFolder(const QString &folder, const QString &page);
