// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bridge between the program and the page it runs in, in the browser (page_web.cpp):
// the page's address and fragment, its leave-page question, its screen-reader copy of the
// shown window (widgets/pagemirror.h) and its typing field (widgets/pagetyping.h). On a
// desktop there is no page and each call does nothing (page_desktop.cpp).

#include <QByteArray>
#include <QString>

#include <functional>

// True where the program runs in a page (the browser).
bool runsInPage();

// The page's own address without its fragment, for links that carry a list in their
// fragment; empty where the program is no page (a desktop).
QString pageAddress();

// The address that links to a list begin with: the page's own in the browser; on a desktop
// the trainer site's address the build was given (TRAINER_SITE_ADDRESS), or empty.
QString siteAddress();

// The fragment of the address the page was opened with, without its "#"; empty on a desktop.
QString pageFragment();

// Puts `fragment` into the page's address (without reloading it or adding a step to the
// browser's history), so that the address bar shows the link; nothing on a desktop.
void setPageFragment(const QString &fragment);

// While `ask` is set, leaving the page (a reload, a closed tab, another address) asks the
// browser's own question first, since work not saved would be lost; nothing on a desktop,
// where closing a window asks (widgets/programend.h).
void askBeforeLeavingPage(bool ask);

// Hands the page the description of the shown window for its screen-reader copy
// (widgets/pagemirror.h); nothing on a desktop.
void showMirrorOnPage(const QByteArray &description);

// `activate` is called with the id of a control whose copy the page activated (a screen
// reader's "click"); it returns false for an id that names no shown control.
void onPageActivation(std::function<bool(int id)> activate);

// The page's typing field (widgets/pagetyping.h), in the browser; nothing on a desktop.
// startTypingOnPage() focuses it with a text box's text and caret (a <textarea> for a box of
// several lines), keepTypingOnPage() gives it the box's text and caret after the box changed,
// stopTypingOnPage() gives the focus back to the window (the on-screen keyboard goes), and
// `typed` is called with the field's text and caret each time the browser changed them.
void startTypingOnPage(const QString &text, int caret, bool multiline);
void keepTypingOnPage(const QString &text, int caret);
void stopTypingOnPage();
void onTypingOnPage(std::function<void(const QString &text, int caret)> typed);
