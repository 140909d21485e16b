// SPDX-License-Identifier: GPL-3.0-or-later
// The guide in the browser: the site's own copy in its folder "guide", which the service
// worker keeps for offline use like the rest of the site.
#include "platform/guide.h"

#include "platform/page.h"

QUrl guidePageAddress(const QString &page)
{
    return QUrl(pageAddress()).resolved(QUrl(QStringLiteral("guide/") + page));
}
