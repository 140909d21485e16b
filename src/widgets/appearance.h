// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and colours of the controls, written in the .ui files as a dynamic property
// "appearance" in a small style-sheet-like form:
//     font: bold 29px "Calibri"; color: #B72F1C; background-color: #FFFF80;
// and applied once as real fonts and palettes. Qt's style sheets would do the same but cost
// a style sheet engine on every control at start-up.

class QWidget;
class QString;

// Applies the appearance of `root` and of every control inside it.
void applyAppearance(QWidget *root);

// Applies one appearance text to one control.
void applyAppearance(QWidget *control, const QString &appearance);
