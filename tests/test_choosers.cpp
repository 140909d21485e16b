// SPDX-License-Identifier: GPL-3.0-or-later
// The module chooser and the block and level chooser: choosing a module, its panel and
// colour, the 45 level buttons, the hover colours and the ways back.

#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "widgets/colors.h"
#include "widgets/form.h"
#include "widgets/handover.h"
#include "widgets/picture.h"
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
    // Gathers all visible panels instead of stopping at the first, so that a comparison with a
    // list of one name fails both when the right panel is missing and when a second one shows
    // beside it.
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
    // The log keeps a plain pointer and does not own the window, so the window must outlive it.
    // Create it after the pointer has been parked, or the colour change of the parking lands in
    // the list as well.
    explicit ColourLog(TForm *window) : m_window(window) { window->installEventFilter(this); }
    ~ColourLog() override { m_window->removeEventFilter(this); }
    QList<QColor> colours;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The colour is read while the event is being delivered, so a colour that lasts only until
        // the next pointer move is still recorded.
        if (watched == m_window && event->type() == QEvent::PaletteChange) colours << m_window->color();
        // False lets the event go on to the window, which still has to react to its new palette;
        // the log only listens.
        return false;
    }

private:
    TForm *m_window;
};

// Whether the caption of a shown button fits inside its frame, with the fonts in use.
bool captionFits(const QPushButton *b)
{
    // initFrom copies the general state of the widget, such as its rectangle, font metrics and
    // palette, but not the caption, which is why the text is set separately. The style then
    // reports the area left for contents inside the frame, and both the width and the height of
    // the text must fit in it.
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    return b->fontMetrics().horizontalAdvance(b->text()) <= room.width() && b->fontMetrics().height() <= room.height();
}

// The point is in the widget's own coordinates, as QTest::mouseMove and QTest::mouseClick expect;
// for use with childAt of a window it must first go through mapTo.
QPoint centreOf(const QWidget *w) { return w->rect().center(); }

// A point of the module chooser where no control stands.
const QPoint emptySpotOfForm3(20, 420);

}  // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row of the slot with the same name plus _data. The column names there must match the QFETCH
// names, and the column types must match as well. Renaming one slot of a pair without the other
// breaks the link.
class ChoosersTest : public TrainerTest {
    Q_OBJECT

private slots:
    // At start nothing has been chosen, so the block and level chooser shows no panel
    // and keeps its stored colour.
    void nothingChosenAtStartShowsNoPanel()
    {
        // Holds only while no module has been chosen in this process. The slot is declared first
        // in the class for that reason: later tests write MODULE, so moving it down could make
        // this line fail.
        QCOMPARE(unit6::MODULE, quint8(0));
        goTo(Form2);
        QCOMPARE(shownWindow(), Form2);
        QCOMPARE(visiblePanels(), QStringList());
        // This is also the window colour of Module 3, so the colour alone cannot tell that nothing
        // was chosen; the empty panel list above does.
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
        QCOMPARE(edit->palette().color(QPalette::Text), clBlue);
        QCOMPARE(caption(Form3, "Button1"), QStringLiteral("На главную"));
        QVERIFY(captionFits(Form3->Button1));

        // The number is read here instead of being assumed, because the way back must keep
        // whatever module was chosen before.
        const quint8 module = unit6::MODULE;
        click(Form3, "Button1");
        QCOMPARE(shownWindow(), Form1);
        QCOMPARE(unit6::MODULE, module);
    }

    void moduleButtonWritesModuleAndOpensItsPanel_data()
    {
        // Button numbers run one ahead of module numbers, because Button1 of Form3 is the way
        // back: Module 1 is Button2 and Module 5 is Button6. The panel names follow the modules
        // except for Module 4, whose panel is Panel1.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("labelColour");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Module 1") << "Button2"
                                  << "Module 1" << 1 << "Label1"
                                  << "This is My House!" << QColor("#F446A6") << "module1";
        QTest::newRow("Module 2") << "Button3"
                                  << "Module 2" << 2 << "Label2"
                                  << "I Like Food!" << QColor("#72C8FC") << "module2";
        QTest::newRow("Module 3") << "Button4"
                                  << "Module 3" << 3 << "Label3"
                                  << "Animals in Action!" << QColor("#21A32B") << "module3";
        QTest::newRow("Module 4") << "Button5"
                                  << "Module 4" << 4 << "Label4"
                                  << "In My Toy Box!" << clNavy << "Panel1";
        QTest::newRow("Module 5") << "Button6"
                                  << "Module 5" << 5 << "Label5"
                                  << "We Love Summer" << clPurple << "module5";
    }

    void moduleButtonWritesModuleAndOpensItsPanel()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, module);
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QColor, labelColour);
        QFETCH(QString, panel);

        goTo(Form3);
        auto *b = control<QPushButton>(Form3, qPrintable(button));
        QCOMPARE(b->text(), text);
        QVERIFY(captionFits(b));
        auto *l = control<QLabel>(Form3, qPrintable(label));
        QCOMPARE(l->text(), title);
        // Both positions count from the parent of the control, so the comparison needs label and
        // button to share a parent. QRect::bottom is the last row inside the label: one at y 10
        // with height 20 ends at 29, and a button at y 30 passes.
        QVERIFY2(l->geometry().bottom() < b->y(), "the title stands above its button");
        QCOMPARE(l->palette().color(QPalette::WindowText), labelColour);

        // A marker for the block number: choosing a module must leave it alone, so 11 has to be
        // there after the click.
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
        // Parks the pointer away from the buttons, since an enter event comes only when the
        // pointer was elsewhere before. Without it, a pointer left on the button by an earlier row
        // would cause no change.
        QTest::mouseMove(Form3, emptySpotOfForm3);
        QCOMPARE(Form3->color(), clInfoBk());

        ColourLog log(Form3);
        QWidget *b = control(Form3, qPrintable(button));
        QTest::mouseMove(b, centreOf(b));
        QCOMPARE(Form3->color(), hover);
        // The title labels are transparent: they show the hover colour around their text.
        const QImage picture = Form3->grab().toImage();
        // The top right corner is still inside the label but clear of its letters, so the pixel
        // there is the window showing through. A label that filled its own background would give
        // another colour.
        const QLabel *title = control<QLabel>(Form3, "Label1");
        QCOMPARE(picture.pixelColor(title->geometry().topRight()), hover);

        QTest::mouseMove(Form3, emptySpotOfForm3);
        // The whole list is compared, not just the last colour, so a second change on entering or
        // a flicker on leaving fails too.
        QCOMPARE(log.colours, QList<QColor>({hover, clInfoBk()}));
    }

    void movingStraightFromOneModuleButtonToTheNext()
    {
        goTo(Form3);
        QTest::mouseMove(Form3, emptySpotOfForm3);
        // The log starts after the pointer is parked, so its first entry is the enter of Module 1.
        ColourLog log(Form3);
        QTest::mouseMove(Form3->Button2, centreOf(Form3->Button2));
        QTest::mouseMove(Form3->Button3, centreOf(Form3->Button3));
        QCOMPARE(Form3->color(), QColor("#DDF3FF"));
        // Leave of "Module 1" comes before enter of "Module 2".
        QCOMPARE(log.colours, QList<QColor>({QColor("#FDDBEE"), clInfoBk(), QColor("#DDF3FF")}));

        // Onto "На главную", a title label and the prompt: only the leave of "Module 2".
        log.colours.clear();
        // The pointer still stands on Module 2, so this first move causes its leave and the one
        // expected entry. The moves after it run over controls without a hover colour and must add
        // nothing.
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
        // An empty name stands for the window itself, clicked at emptySpotOfForm3, where childAt
        // must find no control.
        QTest::newRow("empty spot") << "";
    }

    void clicksOnModuleChooserPromptAndTitlesChangeNothing()
    {
        QFETCH(QString, name);
        goTo(Form3);
        // A known module other than zero, set after the window is shown, so that a click which
        // cleared or rewrote it would be noticed.
        unit6::MODULE = 3;
        const QWidget *target = name.isEmpty() ? static_cast<QWidget *>(Form3) : control(Form3, qPrintable(name));
        const QPoint at = name.isEmpty() ? emptySpotOfForm3 : centreOf(target);
        // QTest::mouseClick delivers to the widget it is given even if another one covers it.
        // Asking the window what lies at that point makes sure a real pupil's click would land
        // there as well.
        const QWidget *hit = Form3->childAt(target->mapTo(Form3, at));
        QCOMPARE(hit, name.isEmpty() ? nullptr : target);
        QTest::mouseClick(const_cast<QWidget *>(target), Qt::LeftButton, Qt::NoModifier, at);
        // The keys are sent straight to the prompt, whether or not it has the focus; as it is
        // read-only, its text must stay the same.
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
        // The rows 0, 6 and 255 are numbers without a module: the start value, the first one past
        // Module 5 and the largest a quint8 can hold. For them no panel may show and the window
        // must keep its colour.
        QTest::newRow("none chosen") << 0 << "" << QColor() << "" << QColor();
        QTest::newRow("Module 1") << 1 << "module1" << QColor("#FDDBEE") << "Label9" << QColor("#FFEAFE");
        QTest::newRow("Module 2") << 2 << "module2" << QColor("#DDF3FF") << "Label13" << QColor("#EAF3FF");
        QTest::newRow("Module 3") << 3 << "module3" << QColor("#CAFFC6") << "Label17" << QColor("#E1FFDD");
        QTest::newRow("Module 4") << 4 << "Panel1" << QColor("#A7BDFE") << "Label4" << QColor("#D9E3FF");
        // The panels of Modules 1 to 4 have the hover colour of their button in the module
        // chooser, but this one does not: the panel is #E7C5F5 and the hover colour #E0BEEB.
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
        // isHidden tells whether the panel itself was hidden. isVisible would be false for every
        // panel as soon as the window is closed, and so would not notice one left switched on for
        // the next show.
        for (const char *name : panelNames) QVERIFY2(control(Form2, name)->isHidden(), name);

        // A colour that belongs to no module, so it shows both that a valid module replaces it and
        // that an invalid number leaves it alone.
        const QColor before("#123456");
        Form2->setColor(before);
        // Must be written before the window is handed over, because Form2 picks its panel and
        // colour from MODULE when it is shown.
        unit6::MODULE = quint8(module);
        handOver(Form1, Form2);
        QCOMPARE(shownWindow(), Form2);
        if (panel.isEmpty()) {
            QCOMPARE(visiblePanels(), QStringList());
            QCOMPARE(Form2->color(), before);
            // The other columns are blank or invalid in these rows, so nothing remains to compare.
            return;
        }
        QCOMPARE(visiblePanels(), QStringList{panel});
        QFrame *p = control<QFrame>(Form2, qPrintable(panel));
        // All five panels share one place, x 8 to 920 and y 104 to 544, so two visible at once
        // would cover each other.
        QCOMPARE(p->geometry(), QRect(8, 104, 912, 440));
        // A child widget does not paint its palette's window colour by itself; without this flag
        // the colour checked next would be set but never seen.
        QVERIFY(p->autoFillBackground());
        QCOMPARE(p->palette().color(QPalette::Window), panelColour);
        QCOMPARE(Form2->color(), windowColour);
        // The label is looked up inside the panel, not in the whole window, which also proves that
        // it belongs to this module.
        auto *title = control<QLabel>(p, qPrintable(titleLabel));
        QCOMPARE(title->text(), QStringLiteral("Module %1").arg(module));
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
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QColor>("windowColour");

        const QColor windowColours[] = {QColor("#FFEAFE"), QColor("#EAF3FF"), QColor("#E1FFDD"), QColor("#D9E3FF"),
                                        QColor("#FDE8FF")};
        const char *const targets[] = {"Easy", "Norma", "Hard"};
        for (const BlockInfo &b : blockTable) {
            const QString panel = QLatin1String(modulePanel(b.module));
            const BlockControls &controls = controlsOf(b.number);
            const bool module4 = b.module == 4;
            const QString texts[] = {module4 ? QStringLiteral("Легкий уровень") : QStringLiteral("Лёгкий уровень"),
                                     QStringLiteral("Средний уровень"), QStringLiteral("Сложный уровень")};
            for (int level = 0; level < 3; ++level) {
                const QString button = QLatin1String(controls.levelButtons[std::size_t(level)]);
                QTest::addRow("%s block %d", controls.levelButtons[std::size_t(level)], b.number)
                    << QString::fromLatin1(moduleButton(b.module)) << panel << button << texts[level] << b.number
                    << QString::fromLatin1(targets[level]) << windowColours[b.module - 1];
            }
        }
    }

    void levelButtons()
    {
        QFETCH(QString, moduleButton);
        QFETCH(QString, panel);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, block);
        QFETCH(QString, target);
        QFETCH(QColor, windowColour);
        TForm *testWindow = window(target);

        chooseModule(moduleButton);
        QCOMPARE(shownWindow(), Form2);
        // Taken after the choice, so that opening a test and coming back can be shown to keep the
        // module.
        const quint8 module = unit6::MODULE;
        auto *b = control<QPushButton>(Form2, qPrintable(button));
        QCOMPARE(b->parentWidget()->objectName(), panel);
        QCOMPARE(b->text(), text);
        // Only the easy button of " My Toys!" has red text.
        QCOMPARE(b->palette().color(QPalette::ButtonText) == clRed, button == QLatin1String("Button1"));
        QVERIFY2(captionFits(b), qPrintable(text));

        // The start value has to differ from the expected one, or a button that writes nothing
        // would pass: block 7 starts from 8, the other blocks from 7.
        unit2::I = block == 7 ? 8 : 7;  // whatever it held before
        click(Form2, qPrintable(button));
        QCOMPARE(unit2::I, block);
        QCOMPARE(shownWindow(), testWindow);
        QCOMPARE(unit6::MODULE, module);
        // Leaving must switch the panels off, or the old one would still be on when the chooser
        // opens for another module.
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
        QTest::addColumn<QString>("target");
        QTest::newRow("main page") << "bGeneralPage"
                                   << "На главную страницу"
                                   << "Form1";
        QTest::newRow("module choice") << "Button10"
                                       << "Выбор модуля"
                                       << "Form3";
    }

    void chooserButtonsOutsideThePanels()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, target);
        chooseModule(QStringLiteral("Button6"));
        // Set after chooseModule, and expected unchanged: neither of these buttons chooses a
        // block.
        unit2::I = 5;
        QCOMPARE(caption(Form2, qPrintable(button)), text);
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
        // A QLineEdit takes the focus by Tab unless told otherwise. Here that bit must be off, so
        // that the Tab key passes over a prompt nobody can type in.
        QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
        QCOMPARE(edit->text(), QStringLiteral("Выбери раздел и пройди все уровни"));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor("#286DB9"));
    }

    // Pictures, panels, titles and the prompt react to nothing.
    void clicksOnPicturesPanelsAndPromptChangeNothing_data()
    {
        QTest::addColumn<QString>("moduleButton");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("source");  // pictures only
        QTest::addColumn<bool>("stretched");
        struct Picture {
            const char *moduleButton, *name, *panel, *file;
            bool stretched;
        };
        // Each picture names the module button that brings its panel up, since a control on a
        // hidden panel could not be hit. In Panel1 all pictures but Image1 are stretched; on the
        // other panels none is.
        const Picture pictures[] = {
            {"Button5", "Image1", "Panel1", "m4_soldier", false},
            {"Button5", "Image4", "Panel1", "m4_toybox", true},
            {"Button5", "Image3", "Panel1", "m4_teddy", true},
            {"Button5", "Image2", "Panel1", "m4_girl", true},
            {"Button5", "Image6", "Panel1", "m4_jester", true},
            {"Button6", "Image7", "module5", "m5_beach", false},
            {"Button6", "Image5", "module5", "m5_rowing", false},
            {"Button6", "Image8", "module5", "m5_girl_tongue", false},
            {"Button3", "Image12", "module2", "m2_girl_hairband", false},
            {"Button3", "Image13", "module2", "m2_clown", false},
            {"Button3", "Image14", "module2", "m2_burgers", false},
            {"Button4", "Image15", "module3", "m3_climbing", false},
            {"Button4", "Image16", "module3", "m3_chimp", false},
            {"Button4", "Image17", "module3", "m3_magician", false},
            {"Button2", "Image10", "module1", "m1_bedroom", false},
            {"Button2", "Image9", "module1", "m1_treehouse", false},
            {"Button2", "Image11", "module1", "m1_bear_radio", false},
        };
        for (const Picture &p : pictures)
            QTest::newRow(p.name) << p.moduleButton << p.name << p.panel
                                  << QStringLiteral(":/art/%1.svg").arg(QLatin1String(p.file)) << p.stretched;
        const char *const panels[][2] = {{"Button5", "Panel1"},
                                         {"Button6", "module5"},
                                         {"Button2", "module1"},
                                         {"Button3", "module2"},
                                         {"Button4", "module3"}};
        // The panels stand directly on the window, whose object name is TForm2, not the name of
        // the variable Form2.
        for (const auto &p : panels)
            QTest::newRow(p[1]) << p[0] << p[1] << "TForm2"
                                << "" << false;
        QTest::newRow("module title") << "Button2"
                                      << "Label9"
                                      << "module1"
                                      << "" << false;
        QTest::newRow("block title") << "Button6"
                                     << "Label7"
                                     << "module5"
                                     << "" << false;
        QTest::newRow("prompt") << "Button4"
                                << "Edit2"
                                << "TForm2"
                                << "" << false;
    }

    void clicksOnPicturesPanelsAndPromptChangeNothing()
    {
        QFETCH(QString, moduleButton);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, source);
        QFETCH(bool, stretched);

        chooseModule(moduleButton);
        QWidget *target = control(Form2, qPrintable(name));
        QCOMPARE(target->parentWidget()->objectName(), parent);
        // The cast gives null for panels, titles and the prompt, so the picture columns are read
        // only in the rows that fill them.
        if (auto *picture = qobject_cast<TPicture *>(target)) {
            QCOMPARE(picture->source(), source);
            QVERIFY(picture->hasPicture());
            QCOMPARE(picture->stretch(), stretched);
        }
        // Aim at a spot of the control itself, not at a control standing on it.
        QPoint at = centreOf(target);
        // The middle of a panel may be covered by a picture or title, so a QFrame is clicked 4
        // pixels in from its left edge and 4 up from its height: (4, 436) on a panel 440 high.
        // QLabel is a QFrame too, so titles are aimed at this way; the prompt keeps its centre.
        if (qobject_cast<QFrame *>(target) && !qobject_cast<QLineEdit *>(target)) at = QPoint(4, target->height() - 4);
        // childAt returns the innermost visible child at the point, so this fails if some other
        // control lies over the spot.
        const QWidget *hit = Form2->childAt(target->mapTo(Form2, at));
        QCOMPARE(hit, target);

        // Markers and copies are taken after the module is chosen and before the first click, so
        // that only the clicks and keys below could change them.
        unit2::I = 9;
        const quint8 module = unit6::MODULE;
        const QStringList panels = visiblePanels();
        const QColor colour = Form2->color();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        // A double click arrives as an event of its own kind, which a handler could answer
        // separately from a single click.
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
        QTest::addColumn<QColor>("colour");
        // The colour of each module's titles; the text is the block table's.
        const QColor colours[] = {QColor("#F446A6"), QColor("#72C8FC"), QColor("#21A32B"), clNavy, clPurple};
        for (const BlockInfo &b : blockTable)
            QTest::newRow(controlsOf(b.number).titleLabel)
                << QString::fromLatin1(controlsOf(b.number).titleLabel) << QString::fromLatin1(modulePanel(b.module))
                << QString::fromUtf8(b.title) << colours[b.module - 1];
    }

    void blockTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, panel);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        // Searching within the panel makes the test fail if a title stands on the panel of another
        // module.
        auto *label = control<QLabel>(control(Form2, qPrintable(panel)), qPrintable(name));
        QCOMPARE(label->text(), text);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // The label is as wide as its text, so none of it is cut off.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    }
};

// The class is declared in a .cpp file, so the code moc makes for its Q_OBJECT is included after
// it; without that include the program would not link.
TRAINER_TEST_MAIN(ChoosersTest)
#include "test_choosers.moc"
