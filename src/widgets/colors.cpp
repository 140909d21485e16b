// SPDX-License-Identifier: GPL-3.0-or-later
// The named colours of the windows.
#include "colors.h"

#include <QPalette>
#include <QToolTip>

QColor clInfoBk() { return QToolTip::palette().color(QPalette::ToolTipBase); }
