// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the guide for teachers and parents (F1 in every window, «Справка» in the own-words
// window) in the system's web browser, at the page that tells about the window.

#include <QString>

class QWidget;

// Opens the guide's page `page` ("own-words.html#save") in the browser. Where the page is
// not there, or no browser takes it, a box over `window` says so and where it was looked for.
void openGuide(QWidget *window, const QString &page);
