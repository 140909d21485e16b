// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys a child tries, in every window: Return and Enter press the focused button, or
// else the window's main button (the one its form marks with the property mainButton);
// the arrow keys, moving between the answers, choose the answer moved to.

class QAbstractButton;
class QWidget;

// Makes those rules hold from now on; call once, after the application object is built.
void installKeyboardRules();

// The main button of the window that holds `control` (nullptr: none).
QAbstractButton *mainButton(const QWidget *control);
