// SPDX-License-Identifier: GPL-3.0-or-later
// The main page and the About window.

#include "support/trainertest.h"

#include "toolkit/handover.h"
#include "toolkit/version.h"
#include "shell/about.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"

class MainPageTest : public TrainerTest {
    Q_OBJECT

private slots:
    void mainPageShowsItsTexts()
    {
        QCOMPARE(caption(Form1, "Button1"), QStringLiteral("START"));
        QCOMPARE(caption(Form1, "Button2"), QStringLiteral("О проекте"));
        // The version is joined by literal concatenation, so TRAINER_VERSION must stay a string
        // literal.
        QCOMPARE(caption(Form1, "Label3"), QStringLiteral("ver " TRAINER_VERSION "(Beta)"));
        QVERIFY(caption(Form1, "Label1").contains(QStringLiteral("2 класс")));
        // One line break means exactly two lines.
        QCOMPARE(caption(Form1, "Label2").count(QLatin1Char('\n')), 1);
        // The picture is cut at its box.
        QCOMPARE(control(Form1, "Image1")->size(), QSize(336, 211));
    }

    // START always leads to the module chooser, also when a module was chosen before.
    void startOpensTheModuleChooser_data()
    {
        QTest::addColumn<int>("module");
        // 0 stands for no module; the test slot runs once per row.
        QTest::newRow("nothing chosen yet") << 0;
        QTest::newRow("after Module 3") << 3;
    }

    void startOpensTheModuleChooser()
    {
        QFETCH(int, module);
        unit6::MODULE = quint8(module);
        click(Form1, "Button1");
        QCOMPARE(shownWindow(), Form3);
        // START must not reset the choice: with 3 set before the click, 3 is still there in Form3.
        // The cast gives QCOMPARE two operands of one type.
        QCOMPARE(unit6::MODULE, quint8(module));
    }

    void aboutAndBack()
    {
        click(Form1, "Button2");
        QCOMPARE(shownWindow(), fAbout);
        const QString text = caption(fAbout, "Label1");
        QVERIFY(text.contains(QStringLiteral("*Можно использовать как в школе, так и дома.")));
        QVERIFY(text.endsWith(QStringLiteral("*Версия программы " TRAINER_VERSION "(Beta)")));
        // Six starred items with a blank line between neighbours give 6 - 1 = 5 gaps, so adding an
        // item changes both counts.
        QCOMPARE(text.count(QLatin1Char('*')), 6);
        QCOMPARE(text.count(QStringLiteral("\n\n")), 5);
        click(fAbout, "Button1");
        QCOMPARE(shownWindow(), Form1);
    }

    void clicksOnPictureTitleAndTextChangeNothing()
    {
        // Non-zero values, so that a click which cleared them would be noticed.
        unit2::I = 5;
        unit6::MODULE = 2;
        const qint32 block = unit2::I;
        const quint8 module = unit6::MODULE;
        for (const char *name : {"Image1", "Label1", "Label2", "Label3"})
            QTest::mouseClick(control(Form1, name), Qt::LeftButton);
        QCOMPARE(shownWindow(), Form1);
        handOver(Form1, fAbout);
        QTest::mouseClick(control(fAbout, "Label1"), Qt::LeftButton);
        QCOMPARE(shownWindow(), fAbout);
        QCOMPARE(unit2::I, block);
        QCOMPARE(unit6::MODULE, module);
    }
};

TRAINER_TEST_MAIN(MainPageTest)
#include "test_mainpage.moc"
