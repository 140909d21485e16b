// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows name Windows desktop fonts. Elsewhere each family is mapped to an installed
// font of similar width that covers Latin and Cyrillic.

#include <QString>
#include <vector>

struct FontSubstitute {
    const char *family;      // the family the windows name
    const char *substitute;  // what stands in for it where it is missing
};

const std::vector<FontSubstitute> &fontSubstitutes();

// Registers the substitutes with Qt; call once before the first window is built.
void installFontSubstitutes();

// The family to draw `family` with: the family itself where it is installed, otherwise its
// substitute. Asking for an installed family directly spares Qt a search for fall-backs.
QString installedFamily(const QString &family);
