// SPDX-License-Identifier: GPL-3.0-or-later
// Every step the pupil takes, timed inside the process: each hand-over of the road (a click
// on a button until the next window is painted), one check and one next question of each
// test, a run through all 45 lists answering every question right, and a keystroke and a
// check in the answer box at its bound, and a worksheet of forty pairs made as PDF. Prints
// medians and worst cases; asserts nothing.

#include "app/windowset.h"
#include "practice/normal.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/about.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "shell/worksheetpdf.h"
#include "widgets/fonts.h"
#include "widgets/trainerapplication.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/blocktable.h"
#include "wordbanks/textbookwords.h"
#include "wordbanks/worksheet.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::vector<double>> samples;

double nowMs(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Clicks `button` and paints the window shown afterwards; records the time under `what`.
void timedClick(const std::string &what, QAbstractButton *button, QWidget *next)
{
    QElapsedTimer t;
    t.start();
    button->click();
    // The window system shows the window (offscreen too), then it is painted.
    QCoreApplication::processEvents();
    next->repaint();
    samples[what].push_back(nowMs(t));
}

QAbstractButton *buttonOf(QWidget *window, const char *name)
{
    return window->findChild<QAbstractButton *>(QLatin1String(name));
}

QRadioButton *radioOf(QWidget *window, int number)
{
    return window->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(number));
}

// One whole run of a test window, every answer right; checks and next questions timed.
void runTest(TForm *window, Level level)
{
    if (level == Level::Hard) {
        timedClick("hard: start", Hard->Button1, Hard);
        while (Hard->Button1->isVisible()) {
            Hard->Edit1->setText(unit4::TOTV);
            timedClick("hard: check", Hard->Button1, Hard);
            timedClick("hard: next word", Hard->Button1, Hard);
        }
        return;
    }
    QAbstractButton *main = buttonOf(window, level == Level::Easy ? "Button1" : "Button4");
    const std::string name = level == Level::Easy ? "easy" : "normal";
    timedClick(name + ": start", main, window);
    while (main->isVisible()) {
        const qint32 right = level == Level::Easy ? unit3::TOTV : normal::TOTV;
        radioOf(window, right)->click();
        timedClick(name + ": check", main, window);
        timedClick(name + ": next question", main, window);
    }
}

void report(const std::string &what, const std::vector<double> &v, const char *goal)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    const double median = s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
    // Which time the worst case was: the first showing of a window pays for what it draws
    // for the first time (fonts, pictures).
    const auto worst = std::max_element(v.begin(), v.end()) - v.begin() + 1;
    std::printf("%-34s %6zu  %9.3f  %9.3f  %5td  %s\n", what.c_str(), s.size(), median, s.back(), worst, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TrainerApplication app(argc, argv);
    installFontSubstitutes();
    createWindowSet();
    showMainPage();
    // The first frame, and the idle moment after it: a fifth of a second of events, as a
    // pupil takes at least that long to reach for the mouse.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 200) QCoreApplication::processEvents();

    double wholeRuns = 0;
    for (int round = 0; round < rounds; ++round) {
        timedClick("main page -> About", Form1->Button2, fAbout);
        timedClick("About -> main page", fAbout->Button1, Form1);
        QElapsedTimer all;
        all.start();
        for (const BlockInfo &block : blockTable) {
            for (Level level : {Level::Easy, Level::Normal, Level::Hard}) {
                timedClick("main page -> module chooser", Form1->Button1, Form3);
                timedClick("module chooser -> block and level",
                           buttonOf(Form3, QByteArray("Button") + QByteArray::number(block.module + 1)), Form2);
                TForm *test = level == Level::Easy     ? static_cast<TForm *>(Easy)
                              : level == Level::Normal ? static_cast<TForm *>(Norma)
                                                       : Hard;
                timedClick("block and level -> test window",
                           buttonOf(Form2, controlsOf(block.number).levelButtons[std::size_t(level)]), test);
                runTest(test, level);
                const bool toChooser = block.number % 2;
                const char *back =
                    level == Level::Easy ? (toChooser ? "Button2" : "Button3") : (toChooser ? "Button3" : "Button2");
                timedClick(toChooser ? "test window -> block and level" : "test window -> main page",
                           buttonOf(test, back), toChooser ? static_cast<QWidget *>(Form2) : Form1);
                if (toChooser) {
                    timedClick("block and level -> module chooser", Form2->Button10, Form3);
                    timedClick("module chooser -> main page", Form3->Button1, Form1);
                }
            }
        }
        wholeRuns += nowMs(all);
    }
    std::printf("%-34s %6d  %9.3f  %9s  %s\n", "all 45 lists, every answer right", rounds, wholeRuns / rounds, "",
                "goal < 1000 ms a run");

    // The answer box at its bound, with text of mixed scripts.
    TForm *from = Form1;
    unit2::I = 1;
    from->hide();
    Hard->show();
    Hard->Button1->click();
    const QString mixed = QStringLiteral("аб😀c\u0301 ي").repeated(64).left(Hard->Edit1->maxLength() - 1);
    for (int n = 0; n < 50; ++n) {
        Hard->Edit1->setText(mixed);
        Hard->Edit1->setFocus();
        Hard->Edit1->end(false);
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QCoreApplication::sendEvent(Hard->Edit1, &press);
        Hard->repaint();
        samples["answer box at the bound: keystroke"].push_back(nowMs(t));
        timedClick("answer box at the bound: check", Hard->Button1, Hard);
    }

    // A worksheet of forty pairs of the course, as «Листок для печати» makes it: the sheet's
    // draw, its layout measured at the scales tried, and the PDF with and without a QR code.
    std::vector<OwnPair> forty;
    for (const int block : blocksByModule())
        for (const OwnPair &pair : textbookPairs(block))
            if (forty.size() < 40) forty.push_back(pair);
    OwnList list;
    list.pairs = forty;
    const QString link = QStringLiteral("https://example.org/trainer/#") + QString(900, u'w');
    for (int n = 0; n < 5 * rounds; ++n) {
        for (const bool withCode : {false, true}) {
            QElapsedTimer t;
            t.start();
            const WorksheetPdf pdf = worksheetPdf(makeWorksheet(list, n + 1), withCode ? link : QString());
            samples[withCode ? "worksheet of 40 pairs, QR code" : "worksheet of 40 pairs"].push_back(nowMs(t));
            if (pdf.bytes.isEmpty()) std::printf("no worksheet made\n");
        }
    }

    std::printf("\n%-34s %6s  %9s  %9s  %5s  %s\n", "step (ms)", "runs", "median", "worst", "at", "goal");
    for (const auto &[what, v] : samples) {
        const bool handOver = what.find("->") != std::string::npos;
        const bool bound = what.find("bound") != std::string::npos;
        const bool sheet = what.find("worksheet") != std::string::npos;
        report(what, v,
               handOver ? "median <= 2, worst <= 10"
               : bound  ? "<= 5 each"
               : sheet  ? "median <= 100"
                        : "median <= 1");
    }
    destroyWindowSet();
    return 0;
}
