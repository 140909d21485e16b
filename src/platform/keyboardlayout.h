// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard layout as a pupil switches it on each system (keyboardlayout_linux.cpp,
// keyboardlayout_windows.cpp, keyboardlayout_web.cpp).

#include <QString>

// The keys that switch the keyboard layout on this platform, as a pupil reads them. In the
// browser, those of the system that the browser reports it runs on.
QString layoutSwitchKeys();
