// The program body: builds the window set, shows the main page and runs the event loop.

#include "toolkit/fonts.h"
#include "toolkit/trainerapplication.h"
#include "app/windowset.h"
#include "shell/unit1.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would fail with a page of plugin messages; say it in one sentence.
bool displayAvailable()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char **argv)
{
#ifndef Q_OS_WIN
    if (!displayAvailable()) {
        std::fprintf(stderr, "The spelling trainer needs a graphical session (no DISPLAY is set); "
                             "start it from a desktop, or without one under xvfb-run.\n");
        return 1;
    }
#endif
    TrainerApplication app(argc, argv);
    installFontSubstitutes();
    createWindowSet();
    Form1->show();
    const int result = TrainerApplication::exec();
    destroyWindowSet();
    return result;
}
