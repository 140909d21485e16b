// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard layout on Linux: desktops differ; these two are the common ones.
#include "platform/keyboardlayout.h"

QString layoutSwitchKeys() { return QStringLiteral("Alt+Shift или Super+Пробел"); }
