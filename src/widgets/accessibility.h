// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of the windows: each window is a frame named by its caption,
// each picture a graphic named by its description, and a text that appears is announced.

class QString;
class QWidget;

// Registers the accessible descriptions of the window and picture classes; call once,
// after the application object is built.
void installAccessibility();

// Announces a control that has just appeared or changed (a question, a verdict, a hint):
// screen readers speak what it is and what it says even though the focus is elsewhere.
// Call it before moving the focus, so that it is heard before the focused control.
void announce(QWidget *control);

// What announce() says of a control: its description, name and value, as far as they
// differ, in one line.
QString spokenText(QWidget *control);

// The letters of an answer one by one ("буквы: e, e"), for its accessible description:
// a voice reads "e" and "ee" alike. Empty for a text without letters.
QString spelledOut(const QString &text);

// Describes an answer among its sibling radio buttons for a screen reader: its place among
// them and its letters one by one ("1 из 3, буквы: e, e"). Qt's bridge tells no group.
class QRadioButton;
void describeChoice(QRadioButton *button);
