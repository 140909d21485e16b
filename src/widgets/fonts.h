// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows name Windows desktop fonts. Where a family is missing (on Linux all of them; on
// Windows AR CARTER and often Century), it is drawn with a font of similar width that covers
// Latin and Cyrillic: installed from Debian's packages on Linux, built into the program for
// Windows and the browser.

#include <QString>
#include <vector>

struct FontSubstitute {
    const char *family;      // the family the windows name
    const char *substitute;  // what stands in for it where it is missing
};

const std::vector<FontSubstitute> &fontSubstitutes();

// Adds the fonts built into the program and registers the substitutes with Qt; call once
// after the application object is built and before the first window is.
void installFontSubstitutes();

// The family to draw `family` with: the family itself where it is installed, otherwise its
// substitute. Asking for an installed family directly spares Qt a search for fall-backs.
QString installedFamily(const QString &family);
