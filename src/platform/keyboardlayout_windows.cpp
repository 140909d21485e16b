// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard layout on Windows.
#include "platform/keyboardlayout.h"

QString layoutSwitchKeys() { return QStringLiteral("Alt+Shift или Win+Пробел"); }
