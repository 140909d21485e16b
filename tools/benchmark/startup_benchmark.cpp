// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, inside the process: from the start of main() until the first window has been
// painted once, and the peak memory then.
//   startup_benchmark bare     a bare QWidget of the main page's size
//   startup_benchmark text     the same with one line of text, so the font system starts too
//   startup_benchmark trainer  the whole window set, as the program starts
//   startup_benchmark trainer-idle   the same, until the work the program leaves for the
//                                    idle moment after the first frame is done too
//   startup_benchmark bare-run a bare window that stays open (for whole-process timing)
//   startup_benchmark text-run the window with one line of text, staying open
// scripts/benchmark.sh runs them in alternation and compares them.

#include "app/windowset.h"
#include "shell/mainpage.h"
#include "widgets/fonts.h"
#include "widgets/trainerapplication.h"
#include "widgets/version.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

QElapsedTimer timer;
double firstFrameMs = 0;
long firstFramePeak = 0;
QByteArray firstFrameSplit;

long peakKiB();
QByteArray residentSplit();

// Notes the time and memory once `window` has been painted for the first time, and ends
// the event loop.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the paint event has been handled.
            QTimer::singleShot(0, [] {
                firstFrameMs = double(timer.nsecsElapsed()) / 1e6;
                firstFramePeak = peakKiB();
                firstFrameSplit = residentSplit();
                // For a closer look: the memory map with each mapping's resident size.
                if (const char *copy = std::getenv("STARTUP_BENCHMARK_SMAPS")) {
                    QFile smaps(QStringLiteral("/proc/self/smaps")), out(QString::fromLocal8Bit(copy));
                    if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) out.write(smaps.readAll());
                }
                // For counting instructions up to the first frame (valgrind --tool=callgrind):
                // nothing after it runs, not even the work left for the idle moment.
                if (std::getenv("STARTUP_BENCHMARK_END_AT_FRAME")) std::_Exit(0);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The resident memory now, split as the kernel counts it: heap and other private memory,
// and pages of files (the program, the libraries, font files and caches).
QByteArray residentSplit()
{
    QByteArray split;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "RssAnon:", 8) == 0 || std::strncmp(line, "RssFile:", 8) == 0)
                split += QByteArray(line).simplified().replace(": ", " ").replace(" kB", "") + ' ';
        std::fclose(status);
    }
    return split.trimmed();
}

}  // namespace

int main(int argc, char **argv)
{
    timer.start();
    const char *mode = argc > 1 ? argv[1] : "trainer";
    const bool text = std::strncmp(mode, "text", 4) == 0;
    const bool bare = std::strncmp(mode, "bare", 4) == 0 || text;
    const bool stays = std::strstr(mode, "-run") != nullptr;
    TrainerApplication app(argc, argv);
    QWidget plain;
    QWidget *shown = nullptr;
    if (bare) {
        if (text) new QLabel(QStringLiteral(TRAINER_NAME_RU), &plain);
        plain.resize(685, 515);
        shown = &plain;
    } else {
        installFontSubstitutes();
        createWindowSet();
        shown = Form1;
    }
    if (stays) {
        plain.show();
        return QCoreApplication::exec();
    }
    if (bare)
        shown->show();
    else
        showMainPage();  // as the program body does
    // Installed last, so it sees the first paint before anything the program waits for.
    FirstFrame firstFrame(shown);
    QCoreApplication::exec();
    if (std::strcmp(mode, "trainer-idle") == 0) {
        // What is left for the idle moment runs now, as the event loop would run it.
        finishWindowSet();
        firstFrameMs = double(timer.nsecsElapsed()) / 1e6;
        firstFramePeak = peakKiB();
        firstFrameSplit = residentSplit();
    }
    std::printf("%s %.2f ms, peak memory %ld KiB, resident KiB %s\n", mode, firstFrameMs, firstFramePeak,
                firstFrameSplit.constData());
    if (!bare) destroyWindowSet();
    return 0;
}
