// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long it takes from the start of main() until the first window is shown and
// painted, and the peak memory of the process.
//   startup_benchmark bare     a bare QWidget of the main page's size
//   startup_benchmark text     the same with one line of text, so the font system starts too
//   startup_benchmark trainer  the whole window set, as the program starts
// scripts/benchmark.sh runs both many times and compares them.

#include "toolkit/fonts.h"
#include "toolkit/trainerapplication.h"
#include "app/windowset.h"
#include "shell/unit1.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    QElapsedTimer timer;
    timer.start();
    const char *mode = argc > 1 ? argv[1] : "trainer";
    const bool bare = std::strcmp(mode, "bare") == 0 || std::strcmp(mode, "text") == 0;
    TrainerApplication app(argc, argv);
    QWidget *shown = nullptr;
    QWidget plain;
    if (bare) {
        if (std::strcmp(mode, "text") == 0) new QLabel(QStringLiteral("Тренажёр правописания"), &plain);
        plain.resize(685, 515);
        plain.show();
        shown = &plain;
    } else {
        installFontSubstitutes();
        createWindowSet();
        Form1->show();
        shown = Form1;
    }
    // The first frame: everything the pupil sees on the main page painted once.
    shown->grab();
    QCoreApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s %.2f ms, peak memory %ld KiB\n", mode, ms, usage.ru_maxrss);
    if (!bare) destroyWindowSet();
    return 0;
}
