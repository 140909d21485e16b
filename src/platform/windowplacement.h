// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the windows go: on a desktop the window system places them within the screen's area
// (windowplacement_desktop.cpp); in the browser the page holds one window at a time
// (windowplacement_web.cpp).

#include <QRect>
#include <Qt>

class QWidget;

// The flags a window of the trainer is made with. In the browser Qt draws a title bar of its
// own on a window that asks for one; the page is the frame there, so none is asked for.
Qt::WindowFlags platformWindowFlags();

// In the browser the page holds one window at a time, drawn at its designed size in the
// middle of the page: called as `window` is about to show, this sizes the page's drawing
// area to it and returns true; the window is not moved (a move() gives it Qt's title bar
// there). On a desktop it does nothing and returns false: the window places itself.
bool placeWindowOnPage(const QWidget *window);

// The area of the primary screen left to windows (task bars and panels excluded), which the
// largest window with its frame must fit. Empty in the browser: the page scrolls to every
// control, and the windows keep their designed size there.
QRect screenAreaForWindows();
