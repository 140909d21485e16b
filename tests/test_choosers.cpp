// SPDX-License-Identifier: GPL-3.0-or-later
// The module chooser and the block and level chooser: choosing a module, its panel and
// colour, the 45 level buttons, the hover colours and the ways back.

#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "toolkit/colors.h"
#include "toolkit/form.h"
#include "toolkit/handover.h"
#include "toolkit/picture.h"
#include "practice/normal.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"

#include <QFrame>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

const char *const panelNames[] = {"Panel1", "module5", "module1", "module2", "module3"};

// The module panels of the block and level chooser that are visible now.
QStringList visiblePanels()
{
    QStringList names;
    for (const char *name : panelNames)
        if (shown(Form2, name)) names << QLatin1String(name);
    return names;
}

// Shows the block and level chooser for a module the way the pupil does: from the module
// chooser, by a click on the module's button there.
void chooseModule(const QString &moduleButton)
{
    goTo(Form3);
    click(Form3, qPrintable(moduleButton));
}

// Records the window colour each time it changes.
class ColourLog : public QObject {
public:
    explicit ColourLog(TForm *window) : m_window(window) { window->installEventFilter(this); }
    ~ColourLog() override { m_window->removeEventFilter(this); }
    QList<QColor> colours;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::PaletteChange) colours << m_window->color();
        return false;
    }

private:
    TForm *m_window;
};

// Whether the caption of a shown button fits inside its frame, with the fonts in use.
bool captionFits(const QPushButton *b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    return b->fontMetrics().horizontalAdvance(b->text()) <= room.width() && b->fontMetrics().height() <= room.height();
}

QPoint centreOf(const QWidget *w) { return w->rect().center(); }

// A point of the module chooser where no control stands.
const QPoint emptySpotOfForm3(20, 420);

}  // namespace

class ChoosersTest : public TrainerTest {
    Q_OBJECT

private slots:
    // At start nothing has been chosen, so the block and level chooser shows no panel
    // and keeps its stored colour.
    void nothingChosenAtStartShowsNoPanel()
    {
        QCOMPARE(unit6::MODULE, quint8(0));
        goTo(Form2);
        QCOMPARE(shownWindow(), Form2);
        QCOMPARE(visiblePanels(), QStringList());
        QCOMPARE(Form2->color(), QColor("#E1FFDD"));
        QCOMPARE(Form3->color(), clInfoBk());
    }

    // ---------------------------------------------------------------- module chooser

    void moduleChooserPromptAndBackButton()
    {
        goTo(Form3);
        auto *edit = control<QLineEdit>(Form3, "Edit1");
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->text(), QStringLiteral("Выберите модуль"));
        QCOMPARE(edit->geometry(), QRect(290, 40, 221, 35));
        QCOMPARE(edit->palette().color(QPalette::Text), clBlue);
        QCOMPARE(control(Form3, "Button1")->geometry(), QRect(302, 392, 187, 44));
        QCOMPARE(caption(Form3, "Button1"), QStringLiteral("На главную"));
        QVERIFY(captionFits(Form3->Button1));

        const quint8 module = unit6::MODULE;
        click(Form3, "Button1");
        QCOMPARE(shownWindow(), Form1);
        QCOMPARE(unit6::MODULE, module);
    }

    void moduleButtonWritesModuleAndOpensItsPanel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("labelPlace");
        QTest::addColumn<QColor>("labelColour");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Module 1") << "Button2"
                                  << "Module 1" << QPoint(74, 148) << 1 << "Label1"
                                  << "This is My House!" << QPoint(58, 112) << QColor("#F446A6") << "module1";
        QTest::newRow("Module 2") << "Button3"
                                  << "Module 2" << QPoint(323, 148) << 2 << "Label2"
                                  << "I Like Food!" << QPoint(344, 112) << QColor("#72C8FC") << "module2";
        QTest::newRow("Module 3") << "Button4"
                                  << "Module 3" << QPoint(568, 148) << 3 << "Label3"
                                  << "Animals in Action!" << QPoint(549, 113) << QColor("#21A32B") << "module3";
        QTest::newRow("Module 4") << "Button5"
                                  << "Module 4" << QPoint(200, 268) << 4 << "Label4"
                                  << "In My Toy Box!" << QPoint(201, 229) << clNavy << "Panel1";
        QTest::newRow("Module 5") << "Button6"
                                  << "Module 5" << QPoint(446, 268) << 5 << "Label5"
                                  << "We Love Summer" << QPoint(434, 229) << clPurple << "module5";
    }

    void moduleButtonWritesModuleAndOpensItsPanel()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        QFETCH(int, module);
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QPoint, labelPlace);
        QFETCH(QColor, labelColour);
        QFETCH(QString, panel);

        goTo(Form3);
        auto *b = control<QPushButton>(Form3, qPrintable(button));
        QCOMPARE(b->text(), text);
        QCOMPARE(b->geometry(), QRect(place, QSize(152, 45)));
        QVERIFY(captionFits(b));
        auto *l = control<QLabel>(Form3, qPrintable(label));
        QCOMPARE(l->text(), title);
        QCOMPARE(l->pos(), labelPlace);
        QVERIFY2(l->geometry().bottom() < b->y(), "the title stands above its button");
        QCOMPARE(l->palette().color(QPalette::WindowText), labelColour);

        unit2::I = 11;
        click(Form3, qPrintable(button));
        QCOMPARE(unit6::MODULE, quint8(module));
        QCOMPARE(unit2::I, 11);
        QCOMPARE(shownWindow(), Form2);
        QCOMPARE(visiblePanels(), QStringList{panel});
    }

    // The window takes the hover colour of the module button under the pointer, and only
    // the module buttons change it.
    void hoverColoursFollowThePointer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("hover");
        QTest::newRow("Module 1") << "Button2" << QColor("#FDDBEE");
        QTest::newRow("Module 2") << "Button3" << QColor("#DDF3FF");
        QTest::newRow("Module 3") << "Button4" << QColor("#CAFFC6");
        QTest::newRow("Module 4") << "Button5" << QColor("#A7BDFE");
        QTest::newRow("Module 5") << "Button6" << QColor("#E0BEEB");
    }

    void hoverColoursFollowThePointer()
    {
        QFETCH(QString, button);
        QFETCH(QColor, hover);
        goTo(Form3);
        QTest::mouseMove(Form3, emptySpotOfForm3);
        QCOMPARE(Form3->color(), clInfoBk());

        ColourLog log(Form3);
        QWidget *b = control(Form3, qPrintable(button));
        QTest::mouseMove(b, centreOf(b));
        QCOMPARE(Form3->color(), hover);
        // The title labels are transparent: they show the hover colour around their text.
        const QImage picture = Form3->grab().toImage();
        const QLabel *title = control<QLabel>(Form3, "Label1");
        QCOMPARE(picture.pixelColor(title->geometry().topRight()), hover);

        QTest::mouseMove(Form3, emptySpotOfForm3);
        QCOMPARE(log.colours, QList<QColor>({hover, clInfoBk()}));
    }

    void movingStraightFromOneModuleButtonToTheNext()
    {
        goTo(Form3);
        QTest::mouseMove(Form3, emptySpotOfForm3);
        ColourLog log(Form3);
        QTest::mouseMove(Form3->Button2, centreOf(Form3->Button2));
        QTest::mouseMove(Form3->Button3, centreOf(Form3->Button3));
        QCOMPARE(Form3->color(), QColor("#DDF3FF"));
        // Leave of "Module 1" comes before enter of "Module 2".
        QCOMPARE(log.colours, QList<QColor>({QColor("#FDDBEE"), clInfoBk(), QColor("#DDF3FF")}));

        // Onto "На главную", a title label and the prompt: only the leave of "Module 2".
        log.colours.clear();
        QTest::mouseMove(Form3->Button1, centreOf(Form3->Button1));
        QTest::mouseMove(Form3->Label1, centreOf(Form3->Label1));
        QTest::mouseMove(Form3->Edit1, centreOf(Form3->Edit1));
        QTest::mouseMove(Form3, emptySpotOfForm3);
        QCOMPARE(log.colours, QList<QColor>({clInfoBk()}));
        QCOMPARE(Form3->color(), clInfoBk());
    }

    void clicksOnModuleChooserPromptAndTitlesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Edit1", "Label1", "Label2", "Label3", "Label4", "Label5"})
            QTest::newRow(name) << name;
        QTest::newRow("empty spot") << "";
    }

    void clicksOnModuleChooserPromptAndTitlesChangeNothing()
    {
        QFETCH(QString, name);
        goTo(Form3);
        unit6::MODULE = 3;
        const QWidget *target = name.isEmpty() ? static_cast<QWidget *>(Form3) : control(Form3, qPrintable(name));
        const QPoint at = name.isEmpty() ? emptySpotOfForm3 : centreOf(target);
        const QWidget *hit = Form3->childAt(target->mapTo(Form3, at));
        QCOMPARE(hit, name.isEmpty() ? nullptr : target);
        QTest::mouseClick(const_cast<QWidget *>(target), Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(Form3->Edit1, QStringLiteral("abc"));
        QCOMPARE(shownWindow(), Form3);
        QCOMPARE(unit6::MODULE, quint8(3));
        QCOMPARE(caption(Form3, "Edit1"), QStringLiteral("Выберите модуль"));
        QTest::mouseMove(Form3, emptySpotOfForm3);
        QCOMPARE(Form3->color(), clInfoBk());
    }

    // ---------------------------------------------------------------- block and level chooser

    void showHandlingFollowsModule_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QColor>("panelColour");
        QTest::addColumn<QString>("titleLabel");
        QTest::addColumn<QColor>("windowColour");  // invalid: the colour stays as it was
        QTest::newRow("none chosen") << 0 << "" << QColor() << "" << QColor();
        QTest::newRow("Module 1") << 1 << "module1" << QColor("#FDDBEE") << "Label9" << QColor("#FFEAFE");
        QTest::newRow("Module 2") << 2 << "module2" << QColor("#DDF3FF") << "Label13" << QColor("#EAF3FF");
        QTest::newRow("Module 3") << 3 << "module3" << QColor("#CAFFC6") << "Label17" << QColor("#E1FFDD");
        QTest::newRow("Module 4") << 4 << "Panel1" << QColor("#A7BDFE") << "Label4" << QColor("#D9E3FF");
        QTest::newRow("Module 5") << 5 << "module5" << QColor("#E7C5F5") << "Label6" << QColor("#FDE8FF");
        QTest::newRow("6") << 6 << "" << QColor() << "" << QColor();
        QTest::newRow("255") << 255 << "" << QColor() << "" << QColor();
    }

    void showHandlingFollowsModule()
    {
        QFETCH(int, module);
        QFETCH(QString, panel);
        QFETCH(QColor, panelColour);
        QFETCH(QString, titleLabel);
        QFETCH(QColor, windowColour);

        // Leave the chooser showing another module first, so that a stale panel would show.
        unit6::MODULE = module == 2 ? 3 : 2;
        goTo(Form2);
        goTo(Form1);
        for (const char *name : panelNames) QVERIFY2(control(Form2, name)->isHidden(), name);

        const QColor before("#123456");
        Form2->setColor(before);
        unit6::MODULE = quint8(module);
        handOver(Form1, Form2);
        QCOMPARE(shownWindow(), Form2);
        if (panel.isEmpty()) {
            QCOMPARE(visiblePanels(), QStringList());
            QCOMPARE(Form2->color(), before);
            return;
        }
        QCOMPARE(visiblePanels(), QStringList{panel});
        QFrame *p = control<QFrame>(Form2, qPrintable(panel));
        QCOMPARE(p->geometry(), QRect(8, 104, 912, 440));
        QVERIFY(p->autoFillBackground());
        QCOMPARE(p->palette().color(QPalette::Window), panelColour);
        QCOMPARE(Form2->color(), windowColour);
        auto *title = control<QLabel>(p, qPrintable(titleLabel));
        QCOMPARE(title->text(), QStringLiteral("Module %1").arg(module));
        QCOMPARE(title->y(), 7);
        QVERIFY(title->isVisible());
    }

    // The 45 level buttons: each writes its own block number and opens its level's test;
    // the test's back button brings the same module's panel back.
    void levelButtons_data()
    {
        QTest::addColumn<QString>("moduleButton");  // on the module chooser
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QColor>("windowColour");

        // Where each level button stands on its panel.
        const QMap<QString, QRect> places = {
            {"Button1", {104, 56, 142, 39}},   {"Button2", {104, 116, 142, 39}},  {"Button3", {104, 173, 142, 39}},
            {"Button4", {375, 256, 136, 39}},  {"Button5", {375, 316, 136, 39}},  {"Button6", {375, 372, 136, 39}},
            {"Button7", {656, 60, 136, 39}},   {"Button8", {656, 120, 136, 39}},  {"Button9", {656, 177, 136, 39}},
            {"Button11", {137, 250, 160, 39}}, {"Button12", {137, 302, 160, 39}}, {"Button13", {137, 358, 160, 39}},
            {"Button14", {387, 128, 160, 39}}, {"Button15", {387, 180, 160, 39}}, {"Button16", {387, 236, 160, 39}},
            {"Button17", {640, 250, 160, 39}}, {"Button18", {640, 302, 160, 39}}, {"Button19", {640, 358, 160, 39}},
            {"Button20", {96, 250, 160, 39}},  {"Button21", {96, 302, 160, 39}},  {"Button22", {96, 358, 160, 39}},
            {"Button23", {386, 128, 160, 39}}, {"Button24", {386, 180, 160, 39}}, {"Button25", {386, 236, 160, 39}},
            {"Button28", {640, 250, 160, 39}}, {"Button27", {640, 302, 160, 39}}, {"Button26", {640, 358, 160, 39}},
            {"Button29", {60, 104, 160, 39}},  {"Button30", {60, 156, 160, 39}},  {"Button31", {60, 212, 160, 39}},
            {"Button32", {379, 256, 160, 39}}, {"Button33", {379, 308, 160, 39}}, {"Button34", {379, 364, 160, 39}},
            {"Button37", {632, 104, 160, 39}}, {"Button36", {632, 156, 160, 39}}, {"Button35", {632, 212, 160, 39}},
            {"Button38", {137, 250, 160, 39}}, {"Button39", {137, 302, 160, 39}}, {"Button40", {137, 358, 160, 39}},
            {"Button41", {387, 128, 160, 39}}, {"Button42", {387, 180, 160, 39}}, {"Button43", {387, 236, 160, 39}},
            {"Button46", {640, 250, 160, 39}}, {"Button45", {640, 302, 160, 39}}, {"Button44", {640, 358, 160, 39}},
        };
        const QColor windowColours[] = {QColor("#FFEAFE"), QColor("#EAF3FF"), QColor("#E1FFDD"), QColor("#D9E3FF"),
                                        QColor("#FDE8FF")};
        const char *const targets[] = {"Easy", "Norma", "Hard"};
        for (const BlockInfo &b : blockTable) {
            const QString panel = QLatin1String(modulePanel(b.module));
            const bool module4 = b.module == 4;
            const QString texts[] = {module4 ? QStringLiteral("Легкий уровень") : QStringLiteral("Лёгкий уровень"),
                                     QStringLiteral("Средний уровень"), QStringLiteral("Сложный уровень")};
            for (int level = 0; level < 3; ++level) {
                const QString button = QLatin1String(b.levelButtons[level]);
                QVERIFY2(places.contains(button), qPrintable(button));
                QTest::addRow("%s block %d", b.levelButtons[level], b.number)
                    << QString::fromLatin1(moduleButton(b.module)) << panel << button << texts[level]
                    << places.value(button) << b.number << QString::fromLatin1(targets[level])
                    << windowColours[b.module - 1];
            }
        }
        QCOMPARE(places.size(), 45);
    }

    void levelButtons()
    {
        QFETCH(QString, moduleButton);
        QFETCH(QString, panel);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(int, block);
        QFETCH(QString, target);
        QFETCH(QColor, windowColour);
        TForm *testWindow = window(target);

        chooseModule(moduleButton);
        QCOMPARE(shownWindow(), Form2);
        const quint8 module = unit6::MODULE;
        auto *b = control<QPushButton>(Form2, qPrintable(button));
        QCOMPARE(b->parentWidget()->objectName(), panel);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->geometry(), place);
        QCOMPARE(b->font().pixelSize(), 16);
        // Only the easy button of " My Toys!" has red text.
        QCOMPARE(b->palette().color(QPalette::ButtonText) == clRed, button == QLatin1String("Button1"));
        QVERIFY2(captionFits(b), qPrintable(text));

        unit2::I = block == 7 ? 8 : 7;  // whatever it held before
        click(Form2, qPrintable(button));
        QCOMPARE(unit2::I, block);
        QCOMPARE(shownWindow(), testWindow);
        QCOMPARE(unit6::MODULE, module);
        for (const char *name : panelNames) QVERIFY2(control(Form2, name)->isHidden(), name);

        // The test window's way back.
        handOver(testWindow, Form2);
        QCOMPARE(shownWindow(), Form2);
        QCOMPARE(visiblePanels(), QStringList{panel});
        QCOMPARE(Form2->color(), windowColour);
        QCOMPARE(unit2::I, block);
    }

    void otherModuleKeepsTheBlockNumber()
    {
        chooseModule(QStringLiteral("Button5"));  // Module 4
        click(Form2, "Button4");                  // "She's got blue eyes!", easy
        QCOMPARE(shownWindow(), Easy);
        handOver(Easy, Form2);
        click(Form2, "Button10");
        QCOMPARE(shownWindow(), Form3);
        QCOMPARE(unit6::MODULE, quint8(4));
        QCOMPARE(unit2::I, 2);

        click(Form3, "Button2");  // Module 1
        QCOMPARE(shownWindow(), Form2);
        QCOMPARE(unit6::MODULE, quint8(1));
        QCOMPARE(unit2::I, 2);
        QCOMPARE(visiblePanels(), QStringList{"module1"});
        QCOMPARE(Form2->color(), QColor("#FFEAFE"));
    }

    void chooserButtonsOutsideThePanels_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("target");
        QTest::newRow("main page") << "bGeneralPage"
                                   << "На главную страницу" << QRect(120, 568, 216, 48) << "Form1";
        QTest::newRow("module choice") << "Button10"
                                       << "Выбор модуля" << QRect(544, 568, 197, 48) << "Form3";
    }

    void chooserButtonsOutsideThePanels()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(QString, target);
        chooseModule(QStringLiteral("Button6"));
        unit2::I = 5;
        QCOMPARE(caption(Form2, qPrintable(button)), text);
        QCOMPARE(control(Form2, qPrintable(button))->geometry(), place);
        QVERIFY(captionFits(control<QPushButton>(Form2, qPrintable(button))));
        click(Form2, qPrintable(button));
        QCOMPARE(shownWindow(), window(target));
        QCOMPARE(unit6::MODULE, quint8(5));
        QCOMPARE(unit2::I, 5);
        for (const char *name : panelNames) QVERIFY2(control(Form2, name)->isHidden(), name);
    }

    void blockChooserPrompt()
    {
        goTo(Form2);
        auto *edit = control<QLineEdit>(Form2, "Edit2");
        QVERIFY(edit->isReadOnly());
        QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
        QCOMPARE(edit->text(), QStringLiteral("Выбери раздел и пройди все уровни"));
        QCOMPARE(edit->geometry(), QRect(248, 56, 400, 37));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor("#286DB9"));
    }

    // Pictures, panels, titles and the prompt react to nothing.
    void clicksOnPicturesPanelsAndPromptChangeNothing_data()
    {
        QTest::addColumn<QString>("moduleButton");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("source");  // pictures only
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("stretched");
        struct Picture {
            const char *moduleButton, *name, *panel, *file;
            QRect place;
            bool stretched;
        };
        const Picture pictures[] = {
            {"Button5", "Image1", "Panel1", "m4_soldier", {32, 24, 64, 216}, false},
            {"Button5", "Image4", "Panel1", "m4_toybox", {392, 60, 104, 123}, true},
            {"Button5", "Image3", "Panel1", "m4_teddy", {184, 264, 80, 88}, true},
            {"Button5", "Image2", "Panel1", "m4_girl", {616, 248, 96, 112}, true},
            {"Button5", "Image6", "Panel1", "m4_jester", {792, 64, 91, 107}, true},
            {"Button6", "Image7", "module5", "m5_beach", {96, 16, 208, 181}, false},
            {"Button6", "Image5", "module5", "m5_rowing", {387, 257, 165, 191}, false},
            {"Button6", "Image8", "module5", "m5_girl_tongue", {667, 0, 192, 208}, false},
            {"Button3", "Image12", "module2", "m2_girl_hairband", {364, 40, 165, 191}, false},
            {"Button3", "Image13", "module2", "m2_clown", {130, 280, 175, 140}, false},
            {"Button3", "Image14", "module2", "m2_burgers", {672, 274, 192, 155}, false},
            {"Button4", "Image15", "module3", "m3_climbing", {88, 21, 165, 191}, false},
            {"Button4", "Image16", "module3", "m3_chimp", {400, 288, 136, 141}, false},
            {"Button4", "Image17", "module3", "m3_magician", {656, 21, 157, 171}, false},
            {"Button2", "Image10", "module1", "m1_bedroom", {40, 40, 208, 143}, false},
            {"Button2", "Image9", "module1", "m1_treehouse", {358, 281, 173, 140}, false},
            {"Button2", "Image11", "module1", "m1_bear_radio", {680, 32, 150, 167}, false},
        };
        for (const Picture &p : pictures)
            QTest::newRow(p.name) << p.moduleButton << p.name << p.panel
                                  << QStringLiteral(":/art/%1.svg").arg(QLatin1String(p.file)) << p.place
                                  << p.stretched;
        const char *const panels[][2] = {{"Button5", "Panel1"},
                                         {"Button6", "module5"},
                                         {"Button2", "module1"},
                                         {"Button3", "module2"},
                                         {"Button4", "module3"}};
        for (const auto &p : panels)
            QTest::newRow(p[1]) << p[0] << p[1] << "TForm2"
                                << "" << QRect(8, 104, 912, 440) << false;
        QTest::newRow("module title") << "Button2"
                                      << "Label9"
                                      << "module1"
                                      << "" << QRect() << false;
        QTest::newRow("block title") << "Button6"
                                     << "Label7"
                                     << "module5"
                                     << "" << QRect() << false;
        QTest::newRow("prompt") << "Button4"
                                << "Edit2"
                                << "TForm2"
                                << "" << QRect(248, 56, 400, 37) << false;
    }

    void clicksOnPicturesPanelsAndPromptChangeNothing()
    {
        QFETCH(QString, moduleButton);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, source);
        QFETCH(QRect, place);
        QFETCH(bool, stretched);

        chooseModule(moduleButton);
        QWidget *target = control(Form2, qPrintable(name));
        QCOMPARE(target->parentWidget()->objectName(), parent);
        if (!place.isNull()) QCOMPARE(target->geometry(), place);
        if (auto *picture = qobject_cast<TPicture *>(target)) {
            QCOMPARE(picture->source(), source);
            QVERIFY(picture->hasPicture());
            QCOMPARE(picture->stretch(), stretched);
        }
        // Aim at a spot of the control itself, not at a control standing on it.
        QPoint at = centreOf(target);
        if (qobject_cast<QFrame *>(target) && !qobject_cast<QLineEdit *>(target)) at = QPoint(4, target->height() - 4);
        const QWidget *hit = Form2->childAt(target->mapTo(Form2, at));
        QCOMPARE(hit, target);

        unit2::I = 9;
        const quint8 module = unit6::MODULE;
        const QStringList panels = visiblePanels();
        const QColor colour = Form2->color();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(Form2->Edit2, QStringLiteral("abc"));
        QCOMPARE(shownWindow(), Form2);
        QCOMPARE(unit2::I, 9);
        QCOMPARE(unit6::MODULE, module);
        QCOMPARE(visiblePanels(), panels);
        QCOMPARE(Form2->color(), colour);
        QCOMPARE(caption(Form2, "Edit2"), QStringLiteral("Выбери раздел и пройди все уровни"));
    }

    // Block titles, two of which begin with a blank.
    void blockTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("colour");
        // Where each title stands, its size and colour; its text is the block table's.
        struct Look {
            QPoint place;
            int pixels;
            QColor colour;
        };
        const QMap<QString, Look> looks = {
            {"Label10", {QPoint(119, 210), 24, QColor("#F446A6")}},
            {"Label11", {QPoint(351, 88), 24, QColor("#F446A6")}},
            {"Label12", {QPoint(648, 210), 24, QColor("#F446A6")}},
            {"Label14", {QPoint(60, 64), 24, QColor("#72C8FC")}},
            {"Label15", {QPoint(344, 216), 24, QColor("#72C8FC")}},
            {"Label16", {QPoint(595, 64), 24, QColor("#72C8FC")}},
            {"Label18", {QPoint(137, 210), 24, QColor("#21A32B")}},
            {"Label19", {QPoint(392, 88), 24, QColor("#21A32B")}},
            {"Label20", {QPoint(632, 210), 24, QColor("#21A32B")}},
            {"Label1", {QPoint(104, 24), 24, clNavy}},
            {"Label2", {QPoint(344, 208), 21, clNavy}},
            {"Label3", {QPoint(624, 16), 21, clNavy}},
            {"Label5", {QPoint(128, 209), 24, clPurple}},
            {"Label7", {QPoint(400, 88), 24, clPurple}},
            {"Label8", {QPoint(624, 210), 24, clPurple}},
        };
        for (const BlockInfo &b : blockTable) {
            const QString name = QLatin1String(b.titleLabel);
            QVERIFY2(looks.contains(name), b.titleLabel);
            const Look look = looks.value(name);
            QTest::newRow(b.titleLabel) << name << QString::fromLatin1(modulePanel(b.module))
                                        << QString::fromUtf8(b.title) << look.place << look.pixels << look.colour;
        }
    }

    void blockTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, panel);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        QFETCH(int, pixels);
        QFETCH(QColor, colour);
        auto *label = control<QLabel>(control(Form2, qPrintable(panel)), qPrintable(name));
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->font().pixelSize(), pixels);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // The label is as wide as its text, so none of it is cut off.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    }
};

TRAINER_TEST_MAIN(ChoosersTest)
#include "test_choosers.moc"
