// SPDX-License-Identifier: GPL-3.0-or-later
// The page bridge on a desktop (Linux, Windows): the program is no page, so there is no
// address, no fragment and no page to hand anything to. The site's address, for the links a
// worksheet prints, is the one the build was given.
#include "platform/page.h"

bool runsInPage() { return false; }

QString pageAddress() { return QString(); }

QString siteAddress() { return QStringLiteral(TRAINER_SITE_ADDRESS); }

QString pageFragment() { return QString(); }

void setPageFragment(const QString &) {}

void askBeforeLeavingPage(bool) {}

void showMirrorOnPage(const QByteArray &) {}

void onPageActivation(std::function<bool(int id)>) {}

void startTypingOnPage(const QString &, int, bool) {}

void keepTypingOnPage(const QString &, int) {}

void stopTypingOnPage() {}

void onTypingOnPage(std::function<void(const QString &text, int caret)>) {}
