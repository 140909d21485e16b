// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What differs between the platforms the trainer runs on, in one place.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <Qt>

#include <functional>

class QWidget;

// Checks, before the application object is built, that a window can be opened at all and
// guards the opening: where it fails (no display, or one that cannot be reached), the
// pupil's teacher reads one sentence on the error output and the program ends with exit
// code 1, instead of Qt's page of plugin messages and an abort. Returns false when the
// program must end at once. In the browser it also leaves Qt without an input context of its
// own, since the page's typing field takes the text of on-screen keyboards
// (toolkit/pagetyping.h).
bool guardWindowSystemStart();

// Ends the guard once the application object is built; later messages go their usual way.
void endWindowSystemGuard();

// The keys that switch the keyboard layout on this platform, as a pupil reads them. In the
// browser, those of the system that the browser reports it runs on.
QString layoutSwitchKeys();

// The flags a window of the trainer is made with. In the browser Qt draws a title bar of its
// own on a window that asks for one; the page is the frame there, so none is asked for.
Qt::WindowFlags platformWindowFlags();

// In the browser the page holds one window at a time, drawn at its designed size in the
// middle of the page: called as `window` is about to show, this sizes the page's drawing
// area to it and returns true; the window is not moved (a move() gives it Qt's title bar
// there). On a desktop it does nothing and returns false: the window places itself.
bool placeWindowOnPage(const QWidget *window);

// Runs `work` once the frame just drawn is on the screen, so that work left for after the
// first window does not hold that window back. On a desktop the frame is out once the paint
// is done: the work runs at the next turn of the event loop. In the browser the page shows
// the frame only at its next animation frame, after the program has handed control back:
// the work waits for the animation frame after that.
void afterFrameShown(std::function<void()> work);

// The area of the primary screen left to windows (task bars and panels excluded), which the
// largest window with its frame must fit. Empty in the browser: the page scrolls to every
// control, and the windows keep their designed size there.
QRect screenAreaForWindows();

// The widget style the windows are designed for, set on the application object. Windows'
// own style ignores the button colours of the windows (START would come out white), so on
// Windows the windows draw with Fusion, the style Qt uses on a plain Linux desktop; elsewhere
// the style stays Qt's choice.
void applyPlatformStyle();

// The page's own address without its fragment, for links that carry a list in their
// fragment; empty where the program is no page (a desktop).
QString pageAddress();

// The address that links to a list begin with: the page's own in the browser; on a desktop
// the trainer site's address the build was given (TRAINER_SITE_ADDRESS), or empty.
QString siteAddress();

// The fragment of the address the page was opened with, without its "#"; empty on a desktop.
QString pageFragment();

// Hands an announcement (toolkit/accessibility.h) of a control in `window` to the platform's
// screen readers where Qt's bridge does not carry it: on Windows a UI Automation
// notification; nothing elsewhere, where the announcement's notification object is heard.
void announceOnPlatform(const QWidget *window, const QString &text);

// True where the program runs in a page (the browser).
bool runsInPage();

// Hands the page the description of the shown window for its screen-reader copy
// (toolkit/pagemirror.h); nothing on a desktop.
void showMirrorOnPage(const QByteArray &description);

// `activate` is called with the id of a control whose copy the page activated (a screen
// reader's "click"); it returns false for an id that names no shown control.
void onPageActivation(std::function<bool(int id)> activate);

// Puts `fragment` into the page's address (without reloading it or adding a step to the
// browser's history), so that the address bar shows the link; nothing on a desktop.
void setPageFragment(const QString &fragment);

// While `ask` is set, leaving the page (a reload, a closed tab, another address) asks the
// browser's own question first, since work not saved would be lost; nothing on a desktop,
// where closing a window asks (toolkit/programend.h).
void askBeforeLeavingPage(bool ask);

// Marks a step of the start-up for the page's timing (performance.mark in the browser, read
// by the start-up benchmark); nothing on a desktop.
void markStartupStep(const char *name);

// The page's typing field (toolkit/pagetyping.h), in the browser; nothing on a desktop.
// startTypingOnPage() focuses it with a text box's text and caret (a <textarea> for a box of
// several lines), keepTypingOnPage() gives it the box's text and caret after the box changed,
// stopTypingOnPage() gives the focus back to the window (the on-screen keyboard goes), and
// `typed` is called with the field's text and caret each time the browser changed them.
void startTypingOnPage(const QString &text, int caret, bool multiline);
void keepTypingOnPage(const QString &text, int caret);
void stopTypingOnPage();
void onTypingOnPage(std::function<void(const QString &text, int caret)> typed);
