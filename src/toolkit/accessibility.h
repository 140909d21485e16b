// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of the windows: each window is a frame named by its caption,
// each picture a graphic named by its description, and a verdict that appears is announced.

class QWidget;

// Registers the accessible descriptions of the window and picture classes; call once,
// after the application object is built.
void installAccessibility();

// Announces a text that has just appeared (a verdict, a hint): screen readers speak it
// even though the focus is elsewhere.
void announce(QWidget *label);
