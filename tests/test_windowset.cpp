// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the window set, the hand-over and the close rule.

#include "support/trainertest.h"

#include "app/windowset.h"

#include "widgets/colors.h"
#include "widgets/form.h"
#include "widgets/handover.h"
#include "practice/normal.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/about.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"

#include <QScreen>
#include <QWindow>
#include <QTimer>

namespace {

QPoint centredOn(const TForm *w)
{
    const QRect area = w->screen()->availableGeometry();
    const QSize outer = w->frameGeometry().size();
    return {area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2};
}

}  // namespace

class WindowSetTest : public TrainerTest {
    Q_OBJECT

private slots:
    // The program as it starts, before anything is clicked.
    void startsWithTheMainPageAloneCentred()
    {
        QCOMPARE(shownWindow(), Form1);
        QCOMPARE(Form1->pos(), centredOn(Form1));
        QCOMPARE(unit6::MODULE, quint8(0));
        QCOMPARE(unit2::I, 0);
    }

    void windowsHaveTheirCaptionSizeAndColour_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("main page") << "Form1"
                                   << "Главная страница" << QSize(685, 515) << clYellow;
        QTest::newRow("block and level") << "Form2"
                                         << "Выбор уровня" << QSize(930, 635) << QColor("#E1FFDD");
        QTest::newRow("easy") << "Easy"
                              << "Лёгкий уровень" << QSize(800, 555) << QColor("#FFFF80");
        QTest::newRow("normal") << "Norma"
                                << "Средняя сложность" << QSize(785, 540) << QColor("#F4DD95");
        QTest::newRow("hard") << "Hard"
                              << "Сложный уровень" << QSize(615, 490) << QColor("#FFE280");
        QTest::newRow("about") << "fAbout"
                               << "О проекте" << QSize(630, 490) << QColor("#FDFCC1");
        QTest::newRow("module") << "Form3"
                                << "Выбор модуля" << QSize(790, 460) << clInfoBk();
    }

    void windowsHaveTheirCaptionSizeAndColour()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        const TForm *w = ::window(window);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->size(), size);
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
        QCOMPARE(w->color(), colour);
        QVERIFY(w->autoFillBackground());
        QVERIFY(!w->windowIcon().isNull());
    }

    // A start after a run in which every piece of state was moved gives each its start value
    // again, and shows the main page alone.
    void startingAgainResetsEveryState()
    {
        unit6::MODULE = 3;
        unit2::I = 14;
        unit3::J = unit3::L = unit3::B = unit3::A = unit3::TOTV = unit3::OTV = 2;
        normal::J = normal::A = normal::OTV = normal::TOTV = 3;
        unit4::A = 4;
        unit4::OTV = unit4::TOTV = QStringLiteral("word");
        goTo(Hard);
        startProgram();
        QCOMPARE(shownWindow(), Form1);
        QCOMPARE(unit6::MODULE, quint8(0));
        QCOMPARE(unit2::I, 0);
        for (qint32 value : {unit3::J, unit3::L, unit3::B, unit3::A, unit3::TOTV, unit3::OTV, normal::J, normal::A,
                             normal::OTV, normal::TOTV, unit4::A})
            QCOMPARE(value, 0);
        QCOMPARE(unit4::OTV, QString());
        QCOMPARE(unit4::TOTV, QString());
    }

    // Where the windows keep their designed size (the browser), the program shows the main page
    // before it builds the other windows. A click that comes before that idle moment (queued
    // while the page started) lands where it would have: every window exists when it is handled.
    void aClickQueuedDuringStartUpLandsWhereItWould()
    {
        destroyWindowSet();
        createFirstWindows();
        for (const WindowEntry &w : windowTable()) QCOMPARE(w.window() != nullptr, w.id == WindowId::MainPage);
        showMainPage();
        QStringList builtAtPress;
        struct PressWatch : QObject {
            QStringList *built;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    for (const WindowEntry &w : windowTable())
                        if (w.window()) *built << QLatin1String(w.instance);
                return false;
            }
        } watch;
        watch.built = &builtAtPress;
        control(Form1, "Button1")->installEventFilter(&watch);
        postClick(Form1, "Button1");
        QTRY_COMPARE(shownWindow(), static_cast<TForm *>(Form3));
        QCOMPARE(builtAtPress.size(), qsizetype(windowTable().size()));
        QVERIFY(Form1->isHidden());
        // The windows built late are whole: the module chooser shows its five modules.
        for (const char *button : {"Button1", "Button2", "Button3", "Button4", "Button5"})
            QVERIFY2(control(Form3, button)->isVisible(), button);
        startProgram();
    }

    void handOverCentresAMovedWindowAndTheNextOne()
    {
        Form1->move(3, 5);
        handOver(Form1, fAbout);
        QCOMPARE(shownWindow(), fAbout);
        QCOMPARE(fAbout->pos(), centredOn(fAbout));
        fAbout->move(40, 1);
        handOver(fAbout, Form1);
        QCOMPARE(shownWindow(), Form1);
        QCOMPARE(Form1->pos(), centredOn(Form1));
        QCOMPARE(Form1->position(), poDesktopCenter);
    }

    void handOverRunsHideThenShowHandling()
    {
        struct Probe : TForm {
            QStringList *log;
            QString name;
            Probe(QStringList *l, QString n) : log(l), name(std::move(n)) { resize(100, 100); }
            void FormShow() override { *log << name + QStringLiteral(" shown"); }
            void FormHide() override { *log << name + QStringLiteral(" hidden"); }
        };
        QStringList log;
        Probe first(&log, QStringLiteral("first")), second(&log, QStringLiteral("second"));
        first.show();
        log.clear();
        handOver(&first, &second);
        QCOMPARE(log, QStringList({"first hidden", "second shown"}));
        QVERIFY(!first.isVisible());
        QVERIFY(second.isVisible());
        second.hide();
    }

    // A test window's run ends when the window is hidden, whichever window it is and however
    // it is left: a window left mid-run by a hand-over of its own comes back ready to start.
    void testWindowsEndTheirRunWhenHidden_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mainButton");
        QTest::addColumn<QString>("question");  // the control that shows the question
        QTest::newRow("easy") << "Easy"
                              << "Button1"
                              << "Edit1";
        QTest::newRow("normal") << "Norma"
                                << "Button4"
                                << "Edit1";
        QTest::newRow("hard") << "Hard"
                              << "Button1"
                              << "Label1";
    }

    void testWindowsEndTheirRunWhenHidden()
    {
        QFETCH(QString, window);
        QFETCH(QString, mainButton);
        QFETCH(QString, question);
        TForm *test = windowNamed(window);
        openLevel(test, 2);
        click(test, qPrintable(mainButton));
        QCOMPARE(caption(test, qPrintable(mainButton)), QStringLiteral("Проверить"));
        QVERIFY(!caption(test, qPrintable(question)).isEmpty());

        handOver(test, Form1);
        QCOMPARE(caption(test, qPrintable(mainButton)), QStringLiteral("Начать"));
        QCOMPARE(caption(test, qPrintable(question)), QString());
        handOver(Form1, test);
        QCOMPARE(caption(test, qPrintable(mainButton)), QStringLiteral("Начать"));
    }

    // Two clicks queued before either is handled: the first one's hand-over hides its
    // window, and the second, which reaches that hidden window, does nothing.
    void clicksQueuedOnAWindowJustHiddenDoNothing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("to");
        QTest::newRow("About, then START") << "Form1"
                                           << "Button2"
                                           << "Button1"
                                           << "fAbout";
        QTest::newRow("START, then About") << "Form1"
                                           << "Button1"
                                           << "Button2"
                                           << "Form3";
        QTest::newRow("Module 1, then to the main page") << "Form3"
                                                         << "Button2"
                                                         << "Button1"
                                                         << "Form2";
        QTest::newRow("a level button, then to the main page") << "Form2"
                                                               << "Button3"
                                                               << "bGeneralPage"
                                                               << "Hard";
        QTest::newRow("to the main page from a test, then its start") << "Easy"
                                                                      << "Button3"
                                                                      << "Button1"
                                                                      << "Form1";
    }

    void clicksQueuedOnAWindowJustHiddenDoNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, to);
        unit6::MODULE = 4;
        unit2::I = 1;
        goTo(window(from));
        postClick(window(from), qPrintable(first));
        postClick(window(from), qPrintable(second));
        QCoreApplication::processEvents();
        QCOMPARE(shownWindow(), window(to));
        const quint8 module = unit6::MODULE;
        // Nor does a key press or a click sent to it later.
        QTest::keyClick(control(window(from), qPrintable(second)), Qt::Key_Space);
        QTest::mouseClick(control(window(from), qPrintable(second)), Qt::LeftButton);
        QCOMPARE(shownWindow(), window(to));
        QCOMPARE(unit6::MODULE, module);
    }

    // A window manager that brings back a window the program has hidden (restored from the
    // task bar after a minimise during a hand-over) finds no native window to show: it is
    // taken away, and built anew when the program shows the window again.
    void aHiddenWindowBroughtBackLosesItsNativeWindow_data()
    {
        QTest::addColumn<bool>("byStateChange");
        QTest::newRow("exposed") << false;
        QTest::newRow("restored from minimised") << true;
    }

    void aHiddenWindowBroughtBackLosesItsNativeWindow()
    {
        QFETCH(bool, byStateChange);
        QWindow *native = Form1->windowHandle();
        QVERIFY(native);
        handOver(Form1, fAbout);
        if (byStateChange) {
            QWindowStateChangeEvent restored(Qt::WindowMinimized);
            QCoreApplication::sendEvent(Form1, &restored);
        } else {
            QExposeEvent exposed(QRegion(Form1->rect()));
            QCoreApplication::sendEvent(native, &exposed);
        }
        QCoreApplication::processEvents();
        QVERIFY(!Form1->testAttribute(Qt::WA_WState_Created));
        QCOMPARE(shownWindow(), fAbout);
        click(fAbout, "Button1");
        QCOMPARE(shownWindow(), Form1);
        QVERIFY(Form1->windowHandle());
        QCOMPARE(Form1->pos(), centredOn(Form1));
    }

    // A control a test asks for that is not there fails that test, and the test goes on to
    // its end on a stand-in instead of crashing the whole program.
    void missingControlFailsTheTest()
    {
        QEXPECT_FAIL("", "no such control, on purpose", Continue);
        QLabel *missing = control<QLabel>(Form1, "NoSuchLabel");
        QVERIFY(missing);
        QCOMPARE(missing->text(), QString());
        QVERIFY(!missing->isVisible());
        QEXPECT_FAIL("", "no such button, on purpose", Continue);
        QVERIFY(!shown(Form1, "NoSuchButton"));
    }

    // Closing any visible window ends the event loop at once.
    void closingAnyWindowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("name");
        for (const WindowEntry &w : windowTable()) QTest::newRow(w.instance) << QString::fromLatin1(w.instance);
    }

    void closingAnyWindowEndsTheProgram()
    {
        QFETCH(QString, name);
        TForm *window = ::window(name);
        Form1->hide();
        window->show();
        QTimer::singleShot(0, window, [window] { window->close(); });
        // A fallback so that a broken close rule fails instead of hanging.
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        fallback.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!window->isVisible());
        QCOMPARE(shownWindow(), nullptr);
    }
};

TRAINER_TEST_MAIN(WindowSetTest)
#include "test_windowset.moc"
