// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows drawn smaller on a screen too small for them. Every window keeps its designed
// layout; where the largest window with its frame is not whole on the screen's free area,
// all of them are drawn at one smaller scale: places, sizes, fonts, pictures and the focus
// ring alike. At scale 1 nothing is touched.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The scale that every window is drawn at (1 unless setWindowScale() was told otherwise).
qreal windowScale();
void setWindowScale(qreal scale);

// The smallest scale used: the smallest texts of the windows (16 pixels) are still 12 pixels
// there, the size of a desktop's own menu text.
constexpr qreal smallestWindowScale = 0.75;

// What a window manager or a system adds around a window's client area at most (title bar
// and borders), counted before the first window is framed.
QSize frameAllowance();

// The largest scale, in hundredths, at which a window of the designed size `largest` with
// its frame fits `area`; 1 where it fits as designed, never below smallestWindowScale.
qreal scaleToFit(const QRect &area, const QSize &largest);

// A length, a point and a size of the design, at the window scale.
int scaled(int designed);
// A font's pixel size at the window scale, rounded down: a text never grows past the box
// drawn for it.
int scaledFontSize(int designedPixels);
QPoint scaled(const QPoint &designed);
QSize scaled(const QSize &designed);

// Draws `window` and everything in it at the window scale: the window's client size, the
// places and sizes of its controls, the lengths in their rich texts. The fonts are scaled
// where they are given (scaledFontSize(), widgets/appearance.cpp).
void scaleDesign(QWidget *window);
