// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A focus frame that stands out on every window colour: a dark ring, three pixels wide,
// drawn over the edge of whatever control of a window has the keyboard focus, from the
// moment the window opens.

#include <QColor>

class QWidget;

// Makes the ring follow the focus from now on; call once, after the application object is
// built.
void installFocusRing();

// The ring's colour and width.
QColor focusRingColour();
int focusRingWidth();

// The control the ring is drawn on now (nullptr when none).
QWidget *focusRingTarget();
