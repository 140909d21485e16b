// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that the page hands the program in the browser. On-screen keyboards, predictive text,
// autocorrect and input methods commit text to a text field of the page rather than press
// keys. While a text box of a window has the focus, the page keeps a field of its own focused
// and holding the box's text, and every change the browser makes to that field is made to the
// box, as an input method's event. Keys that Qt handles reach the box as before.

#include <QString>

class QWidget;

// The change that turns `before` into `after`: `length` characters at `start` replaced by
// `text`. `caret` (the caret's place in `after`, or -1) settles an ambiguous change: the text
// after the caret was not touched. A pair of surrogates is never split.
struct TextReplacement {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
    bool changesNothing() const { return length == 0 && text.isEmpty(); }
};
TextReplacement replacementBetween(const QString &before, const QString &after, qsizetype caret = -1);

// Whether `control` is a text box that takes typed text now (a QLineEdit or QPlainTextEdit,
// shown, enabled and not read-only).
bool takesTypedText(const QWidget *control);

// Makes the text of the text box `box` `text`, by the input method event that replaces what
// differs, so that the box's own rules (its length limit, its undo steps, its change signals)
// hold as for any input method; the caret then stands at `caret` where that is inside the
// text. Returns false where the box takes no text.
bool typeIntoBox(QWidget *box, const QString &text, qsizetype caret);

// Keeps the page's field in step with the focused text box from now on (in the browser; a
// desktop has no page). Call once, after the application object is built.
void installPageTyping();
