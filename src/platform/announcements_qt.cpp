// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements on Linux and in the browser: Qt's bridge (AT-SPI) and the page's
// screen-reader copy carry the announcement's notification object, so nothing more is done.
#include "platform/announcements.h"

void announceOnPlatform(const QWidget *, const QString &) {}
