// SPDX-License-Identifier: GPL-3.0-or-later
// The main page and the About window.

#include "support/trainertest.h"

#include <QScopeGuard>

#include "widgets/handover.h"
#include "widgets/spacedlabel.h"
#include "widgets/windowscale.h"
#include "widgets/version.h"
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
        // The compiler joins adjacent literals, so TRAINER_VERSION has to be a macro that expands
        // to a string literal.
        QCOMPARE(caption(Form1, "Label3"), QStringLiteral("ver " TRAINER_VERSION "(Beta)"));
        QVERIFY(caption(Form1, "Label1").contains(QStringLiteral("2 класс")));
        QCOMPARE(caption(Form1, "Label2").count(QLatin1Char('\n')), 1);
        // The picture is cut at its box.
        QCOMPARE(control(Form1, "Image1")->size(), QSize(336, 211));
    }

    // The title's lines stand 29 px apart, drawn as a label of rich text with that fixed line
    // height draws them, at every window scale.
    void titleDrawsItsLinesAsRichTextDoes_data()
    {
        QTest::addColumn<qreal>("scale");
        // The cast is needed: a value streamed into a row must have its column's type, and a plain
        // 1 would be an int.
        QTest::newRow("designed size") << qreal(1);
        QTest::newRow("smaller window") << qreal(0.8);
        QTest::newRow("smallest window") << smallestWindowScale;
    }

    void titleDrawsItsLinesAsRichTextDoes()
    {
        QFETCH(qreal, scale);
        setWindowScale(scale);
        // QVERIFY and QCOMPARE return from the slot on failure, so a reset at its end could be
        // skipped. The guard runs on every return and keeps a scale of 0.8 from reaching later
        // tests.
        const auto backToOne = qScopeGuard([] { setWindowScale(1); });
        const auto *title = qobject_cast<TSpacedLabel *>(control(Form1, "Label1"));
        QVERIFY(title);
        // The label keeps its line height in design pixels at every scale, 29 also at 0.8. The
        // rich text below has no such scaling of its own and is given scaled(29).
        QCOMPARE(title->lineHeight(), 29);
        QVERIFY(title->text().contains(QLatin1Char('\n')));
        QFont font = title->font();
        font.setPixelSize(scaledFontSize(24));
        // The height of 116 is four lines of 29 px.
        const QSize box = scaled(QSize(298, 116));

        TSpacedLabel plain;
        plain.setText(title->text());
        plain.setLineHeight(title->lineHeight());
        QLabel rich;
        // Escaping comes before the line breaks are put in; the other way round, the <br/> tags
        // would be escaped too and show as text.
        QString lines = title->text().toHtmlEscaped();
        lines.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
        rich.setText(QStringLiteral("<p style=\"white-space:pre; line-height:%1px; -qt-line-height-type:fixed; "
                                    "margin:0\">%2</p>")
                         .arg(scaled(29))
                         .arg(lines));
        rich.setTextFormat(Qt::RichText);
        QImage drawn[2];
        QLabel *labels[2] = {&plain, &rich};
        for (int i = 0; i < 2; ++i) {
            // Font, box and background are the same for both labels, so a differing pixel can only
            // come from how the lines are laid out and drawn.
            labels[i]->setFont(font);
            labels[i]->setFixedSize(box);
            drawn[i] = QImage(box, QImage::Format_ARGB32_Premultiplied);
            drawn[i].fill(Qt::yellow);
            labels[i]->render(&drawn[i], QPoint(), QRegion(), QWidget::DrawChildren);
        }
        QVERIFY(drawn[0] != QImage(box, QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(drawn[0], drawn[1]);
        // Its letters stay inside its box.
        plain.setFixedSize(box);
        QVERIFY(plain.rect().contains(plain.inkRect()));
    }

    // START always leads to the module chooser, also when a module was chosen before.
    void startOpensTheModuleChooser_data()
    {
        QTest::addColumn<int>("module");
        QTest::newRow("nothing chosen yet") << 0;
        QTest::newRow("after Module 3") << 3;
    }

    void startOpensTheModuleChooser()
    {
        QFETCH(int, module);
        unit6::MODULE = quint8(module);
        click(Form1, "Button1");
        QCOMPARE(shownWindow(), Form3);
        QCOMPARE(unit6::MODULE, quint8(module));
    }

    void aboutAndBack()
    {
        click(Form1, "Button2");
        QCOMPARE(shownWindow(), fAbout);
        const QString text = caption(fAbout, "Label1");
        QVERIFY(text.contains(QStringLiteral("*Можно использовать как в школе, так и дома.")));
        QVERIFY(text.endsWith(QStringLiteral("*Версия программы " TRAINER_VERSION "(Beta)")));
        // Six starred paragraphs have five gaps between them. QString::count() counts overlapping
        // matches, so three newlines in a row would count as two gaps and fail the next check.
        QCOMPARE(text.count(QLatin1Char('*')), 6);
        QCOMPARE(text.count(QStringLiteral("\n\n")), 5);
        click(fAbout, "Button1");
        QCOMPARE(shownWindow(), Form1);
    }

    void clicksOnPictureTitleAndTextChangeNothing()
    {
        // Both values are other than zero, so a click that reset either number would be noticed as
        // well as one that set it.
        unit2::I = 5;
        unit6::MODULE = 2;
        const qint32 block = unit2::I;
        const quint8 module = unit6::MODULE;
        for (const char *name : {"Image1", "Label1", "Label2", "Label3"})
            QTest::mouseClick(control(Form1, name), Qt::LeftButton);
        QCOMPARE(shownWindow(), Form1);
        // Brings up fAbout without a click on Button2, so only the clicks under test could change
        // the numbers.
        handOver(Form1, fAbout);
        QTest::mouseClick(control(fAbout, "Label1"), Qt::LeftButton);
        QCOMPARE(shownWindow(), fAbout);
        QCOMPARE(unit2::I, block);
        QCOMPARE(unit6::MODULE, module);
    }
};

TRAINER_TEST_MAIN(MainPageTest)
#include "test_mainpage.moc"
