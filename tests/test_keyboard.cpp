// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run of each level with the keyboard alone, as a pupil without a mouse does it:
// every key goes to the control that has the focus, and the test checks where the focus
// is at each step, so that no key press is lost.

#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "practice/normal.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "widgets/focusring.h"

#include <QApplication>
#include <QPushButton>

namespace {

// The control that has the focus once the window system has caught up (a window shown by a
// hand-over is activated a moment later, as on a desktop).
QWidget *focus()
{
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// Presses a key on the control that has the focus, which must be a control of the window
// shown now.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focus();
    QVERIFY2(target, "no control has the focus: the key would be lost");
    QCOMPARE(target->window(), static_cast<QWidget *>(shownWindow()));
    QTest::keyClick(target, key, modifiers);
}

// Tabs forward until `wanted` has the focus (at most `limit` presses).
void tabTo(QWidget *wanted, int limit = 20)
{
    for (int n = 0; n < limit && focus() != wanted; ++n) {
        press(Qt::Key_Tab);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(focus(), wanted);
}

// Chooses answer `number` of three radio buttons with the keys: the arrows move between
// the answers and choose the one moved to; space chooses the focused one.
void chooseByKeys(QRadioButton *const radios[3], int number)
{
    QCOMPARE(focus(), static_cast<QWidget *>(radios[0]));
    if (number == 1) {
        press(Qt::Key_Space);
    } else {
        for (int n = 1; n < number; ++n) press(Qt::Key_Down);
    }
    QCOMPARE(focus(), static_cast<QWidget *>(radios[number - 1]));
    QVERIFY(radios[number - 1]->isChecked());
}

// From the main page to the test window of a block's level, by keys only.
void walkToLevel(int block, Level level, TForm *testWindow)
{
    QCOMPARE(shownWindow(), Form1);
    QCOMPARE(focus(), static_cast<QWidget *>(Form1->Button1));
    press(Qt::Key_Return);  // START
    QCOMPARE(shownWindow(), Form3);
    QCOMPARE(focus(), static_cast<QWidget *>(Form3->Button2));
    tabTo(control(Form3, moduleButton(blockInfo(block)->module).constData()));
    press(Qt::Key_Space);
    QCOMPARE(shownWindow(), Form2);
    tabTo(control(Form2, levelButton(block, level).constData()), 60);
    press(Qt::Key_Return);
    QCOMPARE(unit2::I, block);
    QCOMPARE(shownWindow(), testWindow);
}

}  // namespace

class KeyboardTest : public TrainerTest {
    Q_OBJECT

private slots:
    void easyRunByKeys_data()
    {
        QTest::addColumn<int>("block");
        QTest::newRow("block 2") << 2;
        QTest::newRow("block 9") << 9;
    }

    void easyRunByKeys()
    {
        QFETCH(int, block);
        walkToLevel(block, Level::Easy, Easy);
        QRadioButton *const radios[3] = {Easy->RadioButton1, Easy->RadioButton2, Easy->RadioButton3};
        QCOMPARE(focus(), static_cast<QWidget *>(Easy->Button1));
        press(Qt::Key_Return);  // Начать
        int questions = 0;
        while (Easy->Button1->isVisible()) {
            QVERIFY(questions < easyQuestionCount(block));
            chooseByKeys(radios, unit3::TOTV);
            press(Qt::Key_Return);  // Проверить
            QCOMPARE(Easy->Button1->text(), QStringLiteral("Далее"));
            QCOMPARE(focus(), static_cast<QWidget *>(Easy->Button1));
            ++questions;
            press(Qt::Key_Space);  // Далее
        }
        QCOMPARE(questions, easyQuestionCount(block));
        // The end display: the focus is on the praise, where a key leaves nothing.
        QCOMPARE(focus(), static_cast<QWidget *>(Easy->Label1));
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QCOMPARE(shownWindow(), Easy);
        tabTo(Easy->Button3);
        press(Qt::Key_Space);
        QCOMPARE(shownWindow(), Form1);
    }

    void normalRunByKeys()
    {
        const int block = 12;
        walkToLevel(block, Level::Normal, Norma);
        QRadioButton *const radios[3] = {Norma->RadioButton1, Norma->RadioButton2, Norma->RadioButton3};
        // The main button, not the way out, has the focus when the window opens.
        QCOMPARE(focus(), static_cast<QWidget *>(Norma->Button4));
        press(Qt::Key_Space);  // Начать
        int questions = 0;
        while (Norma->Button4->isVisible()) {
            QVERIFY(questions < normalQuestionCount(block));
            chooseByKeys(radios, normal::TOTV);
            press(Qt::Key_Return);  // Проверить
            QCOMPARE(Norma->Label1->text(), QStringLiteral("Молодец!"));
            QCOMPARE(focus(), static_cast<QWidget *>(Norma->Button4));
            ++questions;
            press(Qt::Key_Return);  // Далее
        }
        QCOMPARE(questions, normalQuestionCount(block));
        QCOMPARE(normal::A, questions);
        QCOMPARE(focus(), static_cast<QWidget *>(Norma->Label1));
        press(Qt::Key_Space);
        QCOMPARE(shownWindow(), Norma);
        tabTo(Norma->Button3);
        press(Qt::Key_Return);
        QCOMPARE(shownWindow(), Form2);
    }

    void hardRunByKeys()
    {
        const int block = 9;
        walkToLevel(block, Level::Hard, Hard);
        const QList<QStringList> pairs = hardPairs(block);
        QCOMPARE(focus(), static_cast<QWidget *>(Hard->Button1));
        press(Qt::Key_Space);  // Начать
        for (const QStringList &pair : pairs) {
            // The letters typed next go into the answer box.
            QCOMPARE(focus(), static_cast<QWidget *>(Hard->Edit1));
            QCOMPARE(Hard->Label1->text(), pair[0]);
            QTest::keyClicks(focus(), pair[1]);
            QCOMPARE(unit4::OTV, pair[1]);
            // Return in the answer box presses no button; Tab reaches the main button.
            press(Qt::Key_Return);
            QCOMPARE(Hard->Button1->text(), QStringLiteral("Проверить"));
            press(Qt::Key_Tab);
            QCOMPARE(focus(), static_cast<QWidget *>(Hard->Button1));
            press(Qt::Key_Space);  // Проверить
            QCOMPARE(Hard->Button1->text(), QStringLiteral("Дальше"));
            QCOMPARE(focus(), static_cast<QWidget *>(Hard->Button1));
            press(Qt::Key_Return);  // Дальше
        }
        QCOMPARE(unit4::A, qint32(pairs.size()));
        QVERIFY(!Hard->Button1->isVisible());
        QCOMPARE(focus(), static_cast<QWidget *>(Hard->Label3));
        press(Qt::Key_Space);
        QCOMPARE(shownWindow(), Hard);
        tabTo(Hard->Button2);
        press(Qt::Key_Space);
        QCOMPARE(shownWindow(), Form1);
    }

    // A wrong answer by keys: the focus goes to the main button, and the answers are
    // reached again with Shift+Tab.
    void wrongAnswerByKeys()
    {
        walkToLevel(2, Level::Easy, Easy);
        press(Qt::Key_Return);
        QRadioButton *const radios[3] = {Easy->RadioButton1, Easy->RadioButton2, Easy->RadioButton3};
        const int wrong = unit3::TOTV % 3 + 1;
        chooseByKeys(radios, wrong);
        press(Qt::Key_Return);
        QCOMPARE(Easy->Label1->text(), QStringLiteral("Неправильный ответ! Попробуй ещё раз!"));
        QCOMPARE(focus(), static_cast<QWidget *>(Easy->Button1));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(qobject_cast<QRadioButton *>(focus()));
        // Tab only moves the focus: the choice stays where it was.
        QVERIFY(radios[wrong - 1]->isChecked());
    }

    // The focus frame is there from the moment a window opens, on the control that has the
    // focus, in every window of the road.
    void focusFrameFromTheStart()
    {
        QCOMPARE(focus(), static_cast<QWidget *>(Form1->Button1));
        QCOMPARE(focusRingTarget(), static_cast<QWidget *>(Form1->Button1));
        press(Qt::Key_Return);
        QCOMPARE(focus(), static_cast<QWidget *>(Form3->Button2));
        QCOMPARE(focusRingTarget(), static_cast<QWidget *>(Form3->Button2));
        press(Qt::Key_Space);
        QCOMPARE(focusRingTarget(), focus());
        QVERIFY(focus() && focus()->window() == Form2);
        // The frame is drawn: the control's edge shows the frame's colour.
        const QImage seen = Form2->grab().toImage();
        const QPoint corner = focus()->mapTo(Form2, QPoint(1, focus()->height() / 2));
        QCOMPARE(seen.pixelColor(corner), focusRingColour());
    }
};

TRAINER_TEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
