// Start-up, the window set, the hand-over and the close rule.

#include "support/trainertest.h"

#include "app/colors.h"
#include "app/form.h"
#include "app/handover.h"
#include "practice/normal.h"
#include "practice/unit3.h"
#include "practice/unit4.h"
#include "shell/uabout.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit6.h"

#include <QScreen>
#include <QTimer>

namespace {

QPoint centredOn(const TForm *w)
{
    const QRect area = w->screen()->availableGeometry();
    const QSize outer = w->frameGeometry().size();
    return {area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2};
}

} // namespace

class WindowSetTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: the program as it starts, before anything is clicked.
    void startsWithTheMainPageAloneCentred()
    {
        Form1->show();
        QCOMPARE(shownWindow(), Form1);
        QCOMPARE(Form1->pos(), centredOn(Form1));
        QCOMPARE(unit6::MODULE, quint8(0));
        QCOMPARE(unit2::I, 0);
    }

    void windowsHaveTheirCaptionSizeAndColour_data()
    {
        QTest::addColumn<TForm *>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("main page") << static_cast<TForm *>(Form1) << "Главная страница" << QSize(685, 515) << clYellow;
        QTest::newRow("block and level") << static_cast<TForm *>(Form2) << "Выбор уровня" << QSize(930, 635) << QColor("#E1FFDD");
        QTest::newRow("easy") << static_cast<TForm *>(Easy) << "Лёгкий уровень" << QSize(800, 555) << QColor("#FFFF80");
        QTest::newRow("normal") << static_cast<TForm *>(Norma) << "Средняя сложность" << QSize(785, 540) << QColor("#F4DD95");
        QTest::newRow("hard") << static_cast<TForm *>(Hard) << "Сложный уровень" << QSize(615, 490) << QColor("#FFE280");
        QTest::newRow("about") << static_cast<TForm *>(fAbout) << "О проекте" << QSize(630, 490) << QColor("#FDFCC1");
        QTest::newRow("module") << static_cast<TForm *>(Form3) << "Выбор модуля" << QSize(790, 460) << clInfoBk();
    }

    void windowsHaveTheirCaptionSizeAndColour()
    {
        QFETCH(TForm *, window);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        QCOMPARE(window->color(), colour);
        QVERIFY(window->autoFillBackground());
        QVERIFY(!window->windowIcon().isNull());
    }

    void handOverCentresAMovedWindowAndTheNextOne()
    {
        Form1->show();
        Form1->move(3, 5);
        handOver(Form1, fAbout);
        QCOMPARE(shownWindow(), fAbout);
        QCOMPARE(fAbout->pos(), centredOn(fAbout));
        fAbout->move(40, 1);
        handOver(fAbout, Form1);
        QCOMPARE(shownWindow(), Form1);
        QCOMPARE(Form1->pos(), centredOn(Form1));
        QCOMPARE(Form1->position(), int(poDesktopCenter));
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

    // Closing any visible window ends the event loop at once.
    void closingAnyWindowEndsTheProgram_data()
    {
        QTest::addColumn<TForm *>("window");
        for (TForm *w : visibleWindows()) QTest::newRow(qPrintable(w->windowTitle())) << w;
    }

    void closingAnyWindowEndsTheProgram()
    {
        QFETCH(TForm *, window);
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
