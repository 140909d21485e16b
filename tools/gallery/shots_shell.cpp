#include "gallery.h"

#include "shell/uabout.h"
#include "shell/unit1.h"

void shootShell(Gallery &gallery)
{
    gallery.open(Form1);
    gallery.shoot(Form1, QStringLiteral("main-page"));
    gallery.open(fAbout);
    gallery.shoot(fAbout, QStringLiteral("about"));
    gallery.open(Form1);
}
