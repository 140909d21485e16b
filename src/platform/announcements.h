// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Announcements (widgets/accessibility.h) where Qt's accessibility bridge does not carry
// them to the screen readers: UI Automation notifications on Windows
// (announcements_windows.cpp); elsewhere the announcement's notification object is heard
// and nothing more is done (announcements_qt.cpp).

class QString;
class QWidget;

// Hands an announcement of a control in `window` to the platform's screen readers.
void announceOnPlatform(const QWidget *window, const QString &text);
