// SPDX-License-Identifier: GPL-3.0-or-later
// The normal-level test window: question loads, answer checks, verdicts, leaving, and the
// look of the window.

#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "widgets/fonts.h"

#include "widgets/form.h"
#include "widgets/handover.h"
#include "practice/normal.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "wordbanks/blockforms.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

const QColor sand("#F4DD95");
const QColor lightBlue("#B7CEFF");
const QColor lightGreen("#80FF99");
const QColor lightRed("#FF8680");

const QString right = QStringLiteral("Молодец!");
const QString wrong = QStringLiteral("Неправильный ответ!");
const QString good = QStringLiteral("Молодец! Ты хорошо знаешь слова");
const QString poor = QStringLiteral("Ты сделал много ошибок. Повтори слова!");

QRadioButton *radio(int number)
{
    QRadioButton *buttons[] = {Norma->RadioButton1, Norma->RadioButton2, Norma->RadioButton3};
    return buttons[number - 1];
}

const char *radioName(int number)
{
    static const char *names[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    return names[number - 1];
}

int checkedNumber()
{
    for (int n = 1; n <= 3; ++n)
        if (radio(n)->isChecked()) return n;
    return 0;
}

// The number of the right spelling of a question group, read from the block's word list.
int rightNumber(int block, int group)
{
    return StrToInt(blockForm(block)->Norm[listlayout::group(group) + listlayout::numberLine]);
}

int questionCount(int block) { return normalQuestionCount(block); }

// Opens the window for a block the way a level button does: I first, then the hand-over.
void open(qint32 block)
{
    openLevel(Norma, block);
    QCOMPARE(shownWindow(), Norma);
}

// Selects the right spelling of the question shown (group `group` of `block`) or a wrong one,
// and has it judged.
void answer(int block, int group, bool isRight)
{
    const int number = rightNumber(block, group);
    click(Norma, radioName(isRight ? number : number % 3 + 1));
    click(Norma, "Button4");
}

// From Ready: "Начать", then right answers and "Далее" up to question group `group`.
void goToQuestion(int block, int group)
{
    click(Norma, "Button4");
    for (int g = 0; g < group; ++g) {
        answer(block, g, true);
        click(Norma, "Button4");
    }
    QCOMPARE(caption(Norma, "Button4"), QStringLiteral("Проверить"));
    QCOMPARE(caption(Norma, "Edit1"), blockForm(block)->Norm[listlayout::group(group)]);
}

// Label1 stands centred on Button4, its bottom on the button's top edge, inside the window
// and covered by nothing.
void verifyLabel1Placed()
{
    const QRect label = Norma->Label1->geometry();
    const QRect button = Norma->Button4->geometry();
    QCOMPARE(label.bottom() + 1, button.top());
    QVERIFY(Norma->rect().contains(label));
    if (label.width() < Norma->width()) QVERIFY(qAbs(label.center().x() - button.center().x()) <= 1);
    QCOMPARE(label.size(), Norma->Label1->sizeHint());
    const QObjectList stack = Norma->children();
    for (qsizetype k = stack.indexOf(Norma->Label1) + 1; k < stack.size(); ++k) {
        auto *above = qobject_cast<QWidget *>(stack[k]);
        if (above && above->isVisible())
            QVERIFY2(!above->geometry().intersects(label), qPrintable(above->objectName()));
    }
}

}  // namespace

class NormalTest : public TrainerTest {
    Q_OBJECT

private slots:
    // The window as a program run first shows it.
    void firstShowingIsSandThenLightBlue()
    {
        open(1);
        QCOMPARE(Norma->color(), sand);
        QCOMPARE(caption(Norma, "Button4"), QStringLiteral("Начать"));
        QVERIFY(shown(Norma, "Label2"));
        QVERIFY(shown(Norma, "Edit1"));
        QVERIFY(!shown(Norma, "Label1"));
        QVERIFY(!shown(Norma, "Image1"));
        for (int n = 1; n <= 3; ++n) QVERIFY(shown(Norma, radioName(n)) && caption(Norma, radioName(n)).isEmpty());

        click(Norma, "Button4");
        QCOMPARE(Norma->color(), lightBlue);
        QCOMPARE(caption(Norma, "Edit1"), blockForm(1)->Norm[0]);
        QVERIFY(shown(Norma, "Label2"));

        // Left and shown again: light blue from now on.
        click(Norma, "Button3");
        QCOMPARE(shownWindow(), Form2);
        QCOMPARE(Norma->color(), lightBlue);
        open(1);
        QCOMPARE(Norma->color(), lightBlue);
        QCOMPARE(caption(Norma, "Button4"), QStringLiteral("Начать"));
    }

    // "Проверить" with no radio button selected is a wrong answer, also where the button
    // selected last holds the right number.
    void checkWithoutSelectionIsWrong_data()
    {
        QTest::addColumn<int>("prior");  // 0 nothing selected before, 1 a right answer, 2 a wrong one
        QTest::newRow("first question of the program") << 0;
        QTest::newRow("after a right answer with the same number") << 1;
        QTest::newRow("after a wrong answer with the next right number") << 2;
    }

    void checkWithoutSelectionIsWrong()
    {
        QFETCH(int, prior);
        // A question whose right number is the number selected at the question before it.
        int block = 1, group = 0;
        if (prior > 0) {
            block = 0;
            for (int b = 1; b <= blockCount && !block; ++b)
                for (int g = 1; g < questionCount(b) && !block; ++g)
                    if ((rightNumber(b, g) == rightNumber(b, g - 1)) == (prior == 1)) block = b, group = g;
            QVERIFY2(block, "no question fits in the lists");
        }
        open(block);
        if (prior > 0) {
            goToQuestion(block, group - 1);
            click(Norma, radioName(rightNumber(block, group)));
            click(Norma, "Button4");
            QCOMPARE(caption(Norma, "Label1"), prior == 1 ? right : wrong);
            click(Norma, "Button4");
        } else {
            goToQuestion(block, 0);
        }
        const bool lastIsRight = prior > 0;
        QCOMPARE(checkedNumber(), 0);
        QCOMPARE(normal::OTV == rightNumber(block, group), lastIsRight);
        const qint32 rightBefore = normal::A;

        click(Norma, "Button4");
        QCOMPARE(caption(Norma, "Label1"), wrong);
        QCOMPARE(Norma->color(), lightRed);
        QCOMPARE(caption(Norma, "Button4"), QStringLiteral("Далее"));
        QCOMPARE(normal::J, group + 1);
        QCOMPARE(normal::A, rightBefore);
    }

    void rightAndWrongAnswers_data()
    {
        QTest::addColumn<int>("shift");  // the choice: the right number moved on by 0, 1 or 2
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("right") << 0 << right << lightGreen;
        QTest::newRow("wrong, the one after") << 1 << wrong << lightRed;
        QTest::newRow("wrong, the one before") << 2 << wrong << lightRed;
    }

    void rightAndWrongAnswers()
    {
        QFETCH(int, shift);
        QFETCH(QString, verdict);
        QFETCH(QColor, colour);
        const bool isRight = verdict == right;
        const TWordList &list = blockForm(1)->Norm;
        const int choice = (rightNumber(1, 0) - 1 + shift) % 3 + 1;
        open(1);
        goToQuestion(1, 0);
        QCOMPARE(Norma->color(), lightBlue);
        QVERIFY(!shown(Norma, "Label1"));
        const QStringList spellings = {list[1], list[2], list[3]};
        for (int n = 1; n <= 3; ++n) QCOMPARE(caption(Norma, radioName(n)), spellings[n - 1]);

        // What the pupil types into the word box counts for nothing.
        QTest::keyClicks(Norma->Edit1, spellings[rightNumber(1, 0) - 1]);
        click(Norma, radioName(choice));
        QCOMPARE(normal::OTV, choice);
        click(Norma, "Button4");
        QCOMPARE(caption(Norma, "Label1"), verdict);
        QVERIFY(shown(Norma, "Label1"));
        verifyLabel1Placed();
        QCOMPARE(Norma->color(), colour);
        QCOMPARE(caption(Norma, "Button4"), QStringLiteral("Далее"));
        QCOMPARE(normal::J, 1);
        QCOMPARE(normal::A, isRight ? 1 : 0);
        // A right choice is cleared; a wrong one stays, and the right spelling is not shown.
        QCOMPARE(checkedNumber(), isRight ? 0 : choice);
        for (int n = 1; n <= 3; ++n) QCOMPARE(caption(Norma, radioName(n)), spellings[n - 1]);

        // Selecting now changes nothing but OTV.
        click(Norma, radioName(rightNumber(1, 0)));
        QCOMPARE(normal::A, isRight ? 1 : 0);
        QCOMPARE(normal::J, 1);
        QCOMPARE(caption(Norma, "Label1"), verdict);
        QCOMPARE(Norma->color(), colour);

        click(Norma, "Button4");
        QCOMPARE(caption(Norma, "Edit1"), list[5]);
        QCOMPARE(caption(Norma, "Button4"), QStringLiteral("Проверить"));
        QCOMPARE(Norma->color(), lightBlue);
        QVERIFY(!shown(Norma, "Label1"));
        QCOMPARE(checkedNumber(), 0);
        QCOMPARE(normal::TOTV, rightNumber(1, 1));
    }

    // Good verdict with at least half the answers right, half rounded down.
    void verdictAtTheEndOfARun_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("fromHalf");  // right answers: half the questions (rounded down) and this
        QTest::addColumn<bool>("isGood");
        for (int block : {1, 2, 3, 9}) {
            const int questions = questionCount(block);
            QTest::addRow("block %d, %d questions, %d right", block, questions, questions / 2) << block << 0 << true;
            if (questions / 2 > 0)
                QTest::addRow("block %d, %d questions, %d right", block, questions, questions / 2 - 1)
                    << block << -1 << false;
        }
        QTest::newRow("block 4, all right") << 4 << 1000 << true;
        QTest::newRow("block 4, none right") << 4 << -1000 << false;
    }

    void verdictAtTheEndOfARun()
    {
        QFETCH(int, block);
        QFETCH(int, fromHalf);
        QFETCH(bool, isGood);
        const int questions = questionCount(block);
        const int rightAnswers = qBound(0, questions / 2 + fromHalf, questions);
        open(block);
        click(Norma, "Button4");
        // The right answers come last, so that the verdict cannot lean on the first ones.
        for (int g = 0; g < questions; ++g) {
            QCOMPARE(caption(Norma, "Edit1"), blockForm(block)->Norm[listlayout::group(g)]);
            answer(block, g, g >= questions - rightAnswers);
            click(Norma, "Button4");
        }

        QCOMPARE(normal::J, questions);
        QCOMPARE(normal::A, rightAnswers);
        QCOMPARE(normal::TOTV, 0);
        QCOMPARE(caption(Norma, "Label1"), isGood ? good : poor);
        QVERIFY(shown(Norma, "Label1"));
        QCOMPARE(shown(Norma, "Image1"), isGood);
        for (const char *name : {"Label2", "Edit1", "Button4", "RadioButton1", "RadioButton2", "RadioButton3"})
            QVERIFY2(!shown(Norma, name), name);
        QCOMPARE(Norma->color(), lightBlue);
        verifyLabel1Placed();
        click(Norma, "Button2");
    }

    void leavingResetsTheWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("finished");
        QTest::newRow("main page, mid-run") << "Button2"
                                            << "Form1" << false;
        QTest::newRow("level chooser, mid-run") << "Button3"
                                                << "Form2" << false;
        QTest::newRow("main page, finished") << "Button2"
                                             << "Form1" << true;
        QTest::newRow("level chooser, finished") << "Button3"
                                                 << "Form2" << true;
    }

    void leavingResetsTheWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(bool, finished);
        open(1);
        if (finished) {
            click(Norma, "Button4");
            for (int g = 0; g < questionCount(1); ++g) {
                answer(1, g, true);
                click(Norma, "Button4");
            }
            QCOMPARE(caption(Norma, "Label1"), good);
            QVERIFY(shown(Norma, "Image1"));
        } else {
            // One right answer, then leave during the next question with a choice selected.
            goToQuestion(1, 1);
            click(Norma, radioName(3));
        }
        const qint32 rightAnswers = normal::A;

        click(Norma, qPrintable(button));
        QCOMPARE(shownWindow(), window(target));
        QVERIFY(!Norma->Button4->isHidden());
        QCOMPARE(Norma->Button4->text(), QStringLiteral("Начать"));
        QVERIFY(Norma->Label1->isHidden());
        QVERIFY(Norma->Image1->isHidden());
        QVERIFY(!Norma->Edit1->isHidden());
        QVERIFY(Norma->Edit1->text().isEmpty());
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(!radio(n)->isHidden());
            QVERIFY(radio(n)->text().isEmpty());
        }
        // The selection stays, without caption, until the next load.
        QCOMPARE(checkedNumber(), finished ? 0 : 3);
        QCOMPARE(Norma->color(), lightBlue);
        QCOMPARE(normal::J, 0);
        QCOMPARE(normal::A, rightAnswers);
        // The instruction does not come back after a finished run.
        if (finished) QVERIFY(Norma->Label2->isHidden());

        open(1);
        QCOMPARE(normal::A, 0);
        QCOMPARE(normal::J, 0);
        QCOMPARE(Norma->color(), lightBlue);
        if (finished) QVERIFY(!shown(Norma, "Label2"));
        click(Norma, "Button4");
        QCOMPARE(caption(Norma, "Edit1"), blockForm(1)->Norm[0]);
        QCOMPARE(checkedNumber(), 0);
    }

    // Lines with runs of blanks or a trailing blank reach the screen exactly as stored. The
    // lines are looked up in the lists; the content test pins that the lists have them.
    void textsReachTheScreenExactly_data()
    {
        QTest::addColumn<QString>("pattern");  // what one line of the question group must match
        QTest::newRow("four blanks in a row") << "    ";
        QTest::newRow("three blanks in a row") << "\\S   \\S";
        QTest::newRow("trailing blank") << "\\S $";
    }

    void textsReachTheScreenExactly()
    {
        QFETCH(QString, pattern);
        const QRegularExpression match(pattern);
        int block = 0, group = 0;
        for (int b = 1; b <= blockCount && !block; ++b)
            for (int g = 0; g < questionCount(b) && !block; ++g)
                for (int k = 0; k < 4; ++k)
                    if (match.match(blockForm(b)->Norm[listlayout::group(g) + k]).hasMatch()) block = b, group = g;
        if (!block) QSKIP("no question of the lists has such a line");
        const TWordList &list = blockForm(block)->Norm;
        open(block);
        goToQuestion(block, group);
        QCOMPARE(caption(Norma, "Edit1"), list[listlayout::group(group)]);
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(caption(Norma, radioName(n)), list[listlayout::group(group) + n]);
            // Each radio button fits its whole caption.
            QCOMPARE(radio(n)->size(), radio(n)->sizeHint());
        }
    }

    // A whole run ends at the group whose number line is "0"; the lines of that end group
    // were read into the hidden controls.
    void runEndsAtTheEndGroup_data()
    {
        QTest::addColumn<int>("block");
        for (const BlockInfo &b : blockTable) QTest::addRow("block %d", b.number) << b.number;
    }

    void runEndsAtTheEndGroup()
    {
        QFETCH(int, block);
        const int questions = questionCount(block);
        const TWordList &list = blockForm(block)->Norm;
        open(block);
        click(Norma, "Button4");
        for (int g = 0; g < questions; ++g) {
            answer(block, g, true);
            click(Norma, "Button4");
        }
        QCOMPARE(normal::J, questions);
        QCOMPARE(normal::TOTV, 0);
        QCOMPARE(caption(Norma, "Label1"), good);
        QVERIFY(!shown(Norma, "Button4"));
        QCOMPARE(Norma->Edit1->text(), list[listlayout::group(questions)]);
        for (int n = 1; n <= 3; ++n) QCOMPARE(radio(n)->text(), list[listlayout::group(questions) + n]);
    }

    void startDoesNothingWithoutABlock_data()
    {
        QTest::addColumn<qint32>("block");
        QTest::newRow("0") << 0;
        QTest::newRow("16") << 16;
        QTest::newRow("-1") << -1;
    }

    void startDoesNothingWithoutABlock()
    {
        QFETCH(qint32, block);
        open(block);
        const QColor before = Norma->color();
        click(Norma, "Button4");
        QCOMPARE(caption(Norma, "Button4"), QStringLiteral("Начать"));
        QVERIFY(caption(Norma, "Edit1").isEmpty());
        QCOMPARE(Norma->color(), before);
        QCOMPARE(normal::J, 0);
    }

    void controlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");  // width and height 0: sized to the caption
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Button2") << "Button2" << QRect(16, 483, 149, 45) << "Sitka Text" << 16 << false;
        QTest::newRow("Button3") << "Button3" << QRect(611, 483, 149, 45) << "Sitka Text" << 16 << false;
        QTest::newRow("Button4") << "Button4" << QRect(224, 408, 316, 71) << "Sitka Text" << 37 << false;
        QTest::newRow("Edit1") << "Edit1" << QRect(128, 72, 512, 65) << "AR CARTER" << 35 << false;
        QTest::newRow("RadioButton1") << "RadioButton1" << QRect(280, 176, 0, 0) << "Calibri Light" << 32 << false;
        QTest::newRow("RadioButton2") << "RadioButton2" << QRect(280, 233, 0, 0) << "Calibri Light" << 32 << false;
        QTest::newRow("RadioButton3") << "RadioButton3" << QRect(280, 287, 0, 0) << "Calibri Light" << 32 << false;
        QTest::newRow("Label1") << "Label1" << QRect() << "Century" << 35 << false;
        QTest::newRow("Label2") << "Label2" << QRect(73, 32, 638, 38) << "Century" << 32 << true;
        QTest::newRow("Image1") << "Image1" << QRect(280, 128, 336, 247) << QString() << 0 << false;
    }

    void controlsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QWidget *w = control(Norma, qPrintable(name));
        w->ensurePolished();
        if (name == QLatin1String("Label2")) {
            // Grown to its text where the substitute font runs wider, about the same centre.
            QCOMPARE(w->y(), place.y());
            QCOMPARE(w->height(), place.height());
            QVERIFY(w->width() >= place.width() && w->width() >= w->sizeHint().width());
            QVERIFY(qAbs(w->geometry().center().x() - place.center().x()) <= 1);
            QVERIFY(Norma->rect().contains(w->geometry()));
        } else if (place.isValid()) {
            QCOMPARE(w->geometry(), place);
        } else if (!place.isNull()) {
            QCOMPARE(w->pos(), place.topLeft());
        }
        if (!family.isEmpty()) {
            QCOMPARE(w->font().family(), installedFamily(family));
            QCOMPARE(w->font().pixelSize(), pixels);
            QCOMPARE(w->font().bold(), bold);
        }
    }

    void labelColoursAndPicture()
    {
        Norma->Label1->ensurePolished();
        Norma->Label2->ensurePolished();
        QCOMPARE(Norma->Label1->palette().color(QPalette::WindowText), QColor("#43357B"));
        QCOMPARE(Norma->Label2->palette().color(QPalette::WindowText), QColor("#422C70"));
        QCOMPARE(Norma->Image1->property("source").toString(), QStringLiteral(":/art/normal_praise_boy.svg"));
        QCOMPARE(Norma->Image1->property("stretch").toBool(), false);
    }

    void tabOrder()
    {
        QStringList order;
        QWidget *w = Norma->Button2;
        do {
            if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != Norma->Button2 && order.size() < 20);
        // The speaker button comes after the window's own controls, and the offers of the end
        // display last: the mistakes, then a teacher's list's result.
        QCOMPARE(order, QStringList({"Button2", "Button3", "Button4", "Edit1", "RadioButton1", "RadioButton2",
                                     "RadioButton3", "SpeakerButton", "MistakesButton", "ResultButton"}));
    }
};

TRAINER_TEST_MAIN(NormalTest)
#include "test_normal.moc"
