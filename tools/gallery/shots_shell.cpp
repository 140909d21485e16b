// SPDX-License-Identifier: GPL-3.0-or-later
// The main page and the About window.
#include "gallery.h"

#include "support/trainertest.h"

#include "shell/about.h"
#include "shell/mainpage.h"

void shootShell(Gallery &gallery)
{
    goTo(Form1);
    gallery.shoot(Form1, QStringLiteral("main-page"));
    goTo(fAbout);
    gallery.shoot(fAbout, QStringLiteral("about"));
    goTo(Form1);
}
