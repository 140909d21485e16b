// SPDX-License-Identifier: GPL-3.0-or-later
// The easy-level test window: a word with gaps, three fillings, the verdict, whole runs
// through the block lists, and the resets between visits.

#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "widgets/colors.h"
#include "widgets/form.h"
#include "widgets/handover.h"
#include "widgets/picture.h"
#include "practice/easy.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "wordbanks/blockforms.h"

#include <QPushButton>
#include <QSet>

namespace {

const QColor lightYellow("#FFFF80");
const QColor lightGreen("#80FF99");
const QColor lightRed("#FF8680");

const QString start = QStringLiteral("Начать");
const QString check = QStringLiteral("Проверить");
const QString next = QStringLiteral("Далее");
const QString praise = QStringLiteral("Молодец!");
const QString tryAgain = QStringLiteral("Неправильный ответ! Попробуй ещё раз!");
const QString instruction = QStringLiteral("Выбери пропущенные буквы");

const char *const radioNames[] = {"RadioButton1", "RadioButton2", "RadioButton3"};

QRadioButton *radio(int number) { return control<QRadioButton>(Easy, radioNames[number - 1]); }

bool anyChecked() { return radio(1)->isChecked() || radio(2)->isChecked() || radio(3)->isChecked(); }

void enter(qint32 block) { openLevel(Easy, block); }

// The group of the block's easy list that the window shows now: for block 1 one of the
// two groups of pair `question`, matched by its pattern; for the others group `question`.
// Returns -1 (and fails) when the shown question is not the expected one.
int shownGroup(qint32 block, int question)
{
    const TWordList &list = blockForm(block)->Legk;
    const QString pattern = caption(Easy, "Edit1");
    int group = -1;
    if (listlayout::easyInPairs(block)) {
        for (int g : {2 * question, 2 * question + 1})
            if (list[listlayout::group(g)] == pattern) group = g;
    } else if (list[listlayout::group(question)] == pattern) {
        group = question;
    }
    if (group < 0) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected pattern \"%1\" at question %2").arg(pattern).arg(question)),
                     __FILE__, __LINE__);
        return -1;
    }
    for (int n = 1; n <= 3; ++n) {
        if (radio(n)->text() != list[listlayout::group(group) + n]) {
            QTest::qFail("choice captions do not belong to the shown pattern", __FILE__, __LINE__);
            return -1;
        }
    }
    return group;
}

int rightNumber(qint32 block, int group)
{
    return StrToInt(blockForm(block)->Legk[listlayout::group(group) + listlayout::numberLine]);
}

// The verdict label stands centred over the pattern, its bottom on the pattern's top edge,
// as wide as its text.
void verifyVerdictPlace()
{
    const QLabel *label = control<QLabel>(Easy, "Label1");
    const QWidget *edit = control(Easy, "Edit1");
    QCOMPARE(label->width(), label->sizeHint().width());
    QCOMPARE(label->y() + label->height(), edit->y());
    QVERIFY(qAbs((label->x() + label->width() / 2) - (edit->x() + edit->width() / 2)) <= 1);
}

void verifyEndDisplay()
{
    QVERIFY(!shown(Easy, "Edit1"));
    QVERIFY(!shown(Easy, "Button1"));
    for (const char *name : radioNames) QVERIFY(!shown(Easy, name));
    QVERIFY(shown(Easy, "Image1"));
    QVERIFY(shown(Easy, "Image2"));
    QVERIFY(shown(Easy, "Image3"));
    QVERIFY(shown(Easy, "Button2"));
    QVERIFY(shown(Easy, "Button3"));
    QVERIFY(shown(Easy, "Label1"));
    QCOMPARE(caption(Easy, "Label1"), praise);
    verifyVerdictPlace();
    QVERIFY(!shown(Easy, "Label2"));
    QCOMPARE(caption(Easy, "Button1"), check);
    QCOMPARE(Easy->color(), lightYellow);
    QCOMPARE(unit3::TOTV, 0);
}

}  // namespace

class EasyTest : public TrainerTest {
    Q_OBJECT

private slots:
    void windowAsDesigned()
    {
        enter(2);
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(radio(n)->isVisible());
            QVERIFY(!radio(n)->isChecked());
            QCOMPARE(radio(n)->text(), QString());
            QVERIFY(radio(n)->autoExclusive());
        }

        QCOMPARE(caption(Easy, "Button1"), start);
        QCOMPARE(caption(Easy, "Button2"), QStringLiteral("Уровень сложности"));
        QCOMPARE(caption(Easy, "Button3"), QStringLiteral("На главную"));
        QCOMPARE(caption(Easy, "Label2"), instruction);
        QVERIFY(shown(Easy, "Label2"));
        QVERIFY(!shown(Easy, "Label1"));
        QVERIFY(!shown(Easy, "Image1"));
        QCOMPARE(caption(Easy, "Edit1"), QString());

        const auto *edit = control<QLineEdit>(Easy, "Edit1");
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->focusPolicy(), Qt::NoFocus);

        QLabel *verdict = control<QLabel>(Easy, "Label1");
        QLabel *help = control<QLabel>(Easy, "Label2");
        verdict->ensurePolished();
        help->ensurePolished();
        QCOMPARE(verdict->palette().color(QPalette::WindowText), QColor("#B72F1C"));
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor("#000040"));

        struct Picture {
            const char *name;
            const char *source;
            bool stretch;
        };
        for (const Picture &p :
             {Picture{"Image1", ":/art/easy_puppets.svg", true}, Picture{"Image2", ":/art/easy_girl.svg", false},
              Picture{"Image3", ":/art/easy_boy.svg", false}}) {
            auto *picture = control<TPicture>(Easy, p.name);
            QCOMPARE(picture->source(), QString::fromLatin1(p.source));
            QCOMPARE(picture->stretch(), p.stretch);
            QVERIFY(picture->hasPicture());
        }

        // Tab order: the three choices, then the three buttons.
        const char *order[] = {"RadioButton1", "RadioButton2", "RadioButton3", "Button1", "Button2", "Button3"};
        for (int k = 0; k + 1 < 6; ++k)
            QCOMPARE(control(Easy, order[k])->nextInFocusChain(), control(Easy, order[k + 1]));

        // The first question after program start, checked without a choice, is wrong.
        QCOMPARE(unit3::OTV, 0);
        click(Easy, "Button1");
        QCOMPARE(caption(Easy, "Edit1"), blockForm(2)->Legk[0]);
        click(Easy, "Button1");
        QCOMPARE(Easy->color(), lightRed);
        QCOMPARE(caption(Easy, "Label1"), tryAgain);
        QCOMPARE(caption(Easy, "Button1"), check);

        // Only the third choice keeps its own light yellow on the red window: look at the
        // top right corner of each choice, beside its caption.
        const QImage seen = Easy->grab().toImage();
        const QColor expected[] = {lightRed, lightRed, lightYellow};
        for (int n = 1; n <= 3; ++n) {
            const QRect r = radio(n)->geometry();
            QCOMPARE(seen.pixelColor(r.right() - 1, r.top() + 1), expected[n - 1]);
        }
    }

    // A whole run answered right, question by question, up to the end display.
    void wholeRun_data()
    {
        QTest::addColumn<int>("block");
        for (const BlockInfo &b : blockTable) QTest::addRow("block %d", b.number) << b.number;
    }

    void wholeRun()
    {
        QFETCH(int, block);
        const int questions = easyQuestionCount(block);
        enter(block);
        QCOMPARE(unit3::L, 0);
        QCOMPARE(unit3::J, 0);
        click(Easy, "Button1");
        int asked = 0;
        while (shown(Easy, "Button1")) {
            QVERIFY2(asked < questions, "the run does not end");
            QCOMPARE(caption(Easy, "Button1"), check);
            QCOMPARE(Easy->color(), lightYellow);
            QVERIFY(!shown(Easy, "Label1"));
            QVERIFY(shown(Easy, "Edit1"));
            const int group = shownGroup(block, asked);
            QVERIFY(group >= 0);
            if (listlayout::easyInPairs(block)) {
                QCOMPARE(unit3::A, listlayout::group(unit3::B));
                QCOMPARE(group, 2 * asked + unit3::B);
                QCOMPARE(unit3::L, 2 * asked + 2);
            }
            for (int n = 1; n <= 3; ++n) {
                QCOMPARE(radio(n)->size(), radio(n)->sizeHint());
                QVERIFY(!radio(n)->isChecked());
            }
            const int right = rightNumber(block, group);
            QCOMPARE(unit3::TOTV, right);
            click(Easy, radioNames[right - 1]);
            QVERIFY(radio(right)->isChecked());
            QCOMPARE(unit3::OTV, right);
            click(Easy, "Button1");
            ++asked;
            QCOMPARE(Easy->color(), lightGreen);
            QCOMPARE(caption(Easy, "Label1"), praise);
            QCOMPARE(caption(Easy, "Button1"), next);
            QCOMPARE(unit3::J, asked);
            QVERIFY(!anyChecked());
            click(Easy, "Button1");
        }
        QCOMPARE(asked, questions);
        // The end comes in light yellow, not the green of the last right answer.
        verifyEndDisplay();
        Easy->Button2Click();
    }

    // Each block-1 question shows the first or the second group of its pair; over five runs
    // (35 draws) both must have come up.
    void blockOneDrawsBothGroups()
    {
        QSet<int> draws;
        for (int run = 0; run < 5; ++run) {
            enter(1);
            click(Easy, "Button1");
            for (int question = 0; shown(Easy, "Button1"); ++question) {
                QVERIFY(question < easyQuestionCount(1));
                const int group = shownGroup(1, question);
                QVERIFY(group >= 0);
                draws << group % 2;
                click(Easy, radioNames[rightNumber(1, group) - 1]);
                click(Easy, "Button1");
                click(Easy, "Button1");
            }
            verifyEndDisplay();
        }
        QCOMPARE(draws, QSet<int>({0, 1}));
        Easy->Button3Click();
    }

    // A wrong choice turns the window red and keeps the question; the right one after it
    // turns it green, clears the choice, and "Далее" shows the next group.
    void wrongThenRight_data()
    {
        QTest::addColumn<int>("shift");  // the wrong choice: the right number moved on by 1 or 2
        QTest::newRow("the choice after the right one") << 1;
        QTest::newRow("the choice before the right one") << 2;
    }

    void wrongThenRight()
    {
        QFETCH(int, shift);
        const TWordList &list = blockForm(2)->Legk;
        const int right = rightNumber(2, 0);
        const int wrong = (right - 1 + shift) % 3 + 1;
        enter(2);
        click(Easy, "Button1");
        QCOMPARE(caption(Easy, "Edit1"), list[0]);
        click(Easy, radioNames[wrong - 1]);
        click(Easy, "Button1");
        QCOMPARE(Easy->color(), lightRed);
        QVERIFY(shown(Easy, "Label1"));
        QCOMPARE(caption(Easy, "Label1"), tryAgain);
        verifyVerdictPlace();
        QCOMPARE(caption(Easy, "Button1"), check);
        QCOMPARE(caption(Easy, "Edit1"), list[0]);
        QVERIFY(radio(wrong)->isChecked());
        QCOMPARE(unit3::J, 0);

        click(Easy, radioNames[right - 1]);
        click(Easy, "Button1");
        QCOMPARE(Easy->color(), lightGreen);
        QCOMPARE(caption(Easy, "Label1"), praise);
        verifyVerdictPlace();
        QCOMPARE(caption(Easy, "Button1"), next);
        QVERIFY(!anyChecked());
        QCOMPARE(unit3::J, 1);

        click(Easy, "Button1");
        QCOMPARE(caption(Easy, "Edit1"), list[5]);
        for (int n = 1; n <= 3; ++n) QCOMPARE(radio(n)->text(), list[5 + n]);
        QCOMPARE(Easy->color(), lightYellow);
        QVERIFY(!shown(Easy, "Label1"));
        QCOMPARE(caption(Easy, "Button1"), check);
    }

    // A check with nothing chosen is wrong even when the number chosen last is the right
    // one: two questions in a row with the same right number show it.
    void checkWithoutChoiceIsWrong()
    {
        int block = 0, group = 0;
        for (int b = 2; b <= blockCount && !block; ++b)
            for (int g = 1; g < easyQuestionCount(b) && !block; ++g)
                if (rightNumber(b, g) == rightNumber(b, g - 1)) block = b, group = g;
        QVERIFY2(block, "no two questions in a row share their right number");
        const int right = rightNumber(block, group);
        enter(block);
        click(Easy, "Button1");
        for (int g = 0; g < group; ++g) {
            click(Easy, radioNames[rightNumber(block, g) - 1]);
            click(Easy, "Button1");
            QCOMPARE(caption(Easy, "Button1"), next);
            click(Easy, "Button1");
        }
        QCOMPARE(caption(Easy, "Edit1"), blockForm(block)->Legk[listlayout::group(group)]);
        QCOMPARE(unit3::TOTV, right);
        QCOMPARE(unit3::OTV, right);
        QVERIFY(!anyChecked());
        click(Easy, "Button1");
        QCOMPARE(Easy->color(), lightRed);
        QCOMPARE(caption(Easy, "Label1"), tryAgain);
        QCOMPARE(caption(Easy, "Button1"), check);
        QCOMPARE(unit3::J, group);
        // Choosing it now makes it right.
        click(Easy, radioNames[right - 1]);
        click(Easy, "Button1");
        QCOMPARE(Easy->color(), lightGreen);
        QCOMPARE(caption(Easy, "Button1"), next);
    }

    // Without a chosen block "Начать" changes nothing.
    void startWithoutBlockDoesNothing_data()
    {
        QTest::addColumn<int>("block");
        QTest::newRow("0, nothing chosen yet") << 0;
        QTest::newRow("16") << 16;
        QTest::newRow("-1") << -1;
    }

    void startWithoutBlockDoesNothing()
    {
        QFETCH(int, block);
        enter(block);
        const qint32 L = unit3::L, J = unit3::J, TOTV = unit3::TOTV, B = unit3::B;
        click(Easy, "Button1");
        QCOMPARE(caption(Easy, "Button1"), start);
        QCOMPARE(caption(Easy, "Edit1"), QString());
        for (int n = 1; n <= 3; ++n) QCOMPARE(radio(n)->text(), QString());
        QVERIFY(!shown(Easy, "Label1"));
        QCOMPARE(Easy->color(), lightYellow);
        QCOMPARE(unit3::L, L);
        QCOMPARE(unit3::J, J);
        QCOMPARE(unit3::TOTV, TOTV);
        QCOMPARE(unit3::B, B);
    }

    // Leaving mid-run resets the window; on return the run starts again at the first
    // question, and the radio button left checked is still the pupil's choice.
    void leaveMidRunAndComeBack_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("kept choice right for the first question") << true;
        QTest::newRow("kept choice wrong for the first question") << false;
    }

    void leaveMidRunAndComeBack()
    {
        QFETCH(bool, right);
        const TWordList &list = blockForm(2)->Legk;
        const int kept = right ? rightNumber(2, 0) : rightNumber(2, 0) % 3 + 1;
        enter(2);
        click(Easy, "Button1");
        click(Easy, radioNames[rightNumber(2, 0) - 1]);
        click(Easy, "Button1");
        click(Easy, "Button1");
        QCOMPARE(caption(Easy, "Edit1"), list[5]);
        click(Easy, radioNames[rightNumber(2, 1) % 3]);
        click(Easy, "Button1");  // wrong: the window turns red
        click(Easy, radioNames[kept - 1]);
        QCOMPARE(Easy->color(), lightRed);

        click(Easy, "Button2");
        QCOMPARE(shownWindow(), static_cast<TForm *>(Form2));
        QCOMPARE(Easy->color(), lightYellow);
        QCOMPARE(caption(Easy, "Button1"), start);
        QCOMPARE(caption(Easy, "Edit1"), QString());
        for (int n = 1; n <= 3; ++n) QCOMPARE(radio(n)->text(), QString());
        QVERIFY(!control(Easy, "Label1")->isVisibleTo(Easy));
        QCOMPARE(unit3::J, 0);

        unit2::I = 2;
        handOver(Form2, Easy);
        QVERIFY(radio(kept)->isChecked());
        QCOMPARE(radio(kept)->text(), QString());
        click(Easy, "Button1");
        QCOMPARE(caption(Easy, "Edit1"), list[0]);
        QVERIFY(radio(kept)->isChecked());
        click(Easy, "Button1");
        QCOMPARE(Easy->color(), right ? lightGreen : lightRed);
        QCOMPARE(caption(Easy, "Button1"), right ? next : check);
    }

    // After an end of run the next visit shows the question controls again without the
    // picture, but the instruction stays hidden.
    void leaveAfterEndOfRun_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("to the block and level chooser") << "Button2";
        QTest::newRow("to the main page") << "Button3";
    }

    void leaveAfterEndOfRun()
    {
        QFETCH(QString, way);
        enter(9);
        click(Easy, "Button1");
        for (int question = 0; shown(Easy, "Button1"); ++question) {
            QVERIFY(question < easyQuestionCount(9));
            click(Easy, radioNames[rightNumber(9, question) - 1]);
            click(Easy, "Button1");
            click(Easy, "Button1");
        }
        verifyEndDisplay();

        click(Easy, qPrintable(way));
        QCOMPARE(shownWindow(),
                 way == QLatin1String("Button2") ? static_cast<TForm *>(Form2) : static_cast<TForm *>(Form1));
        QVERIFY(!control(Easy, "Image1")->isVisibleTo(Easy));

        handOver(shownWindow(), Easy);
        QVERIFY(!shown(Easy, "Image1"));
        QVERIFY(shown(Easy, "Edit1"));
        QVERIFY(shown(Easy, "Button1"));
        for (const char *name : radioNames) QVERIFY(shown(Easy, name));
        QVERIFY(!shown(Easy, "Label1"));
        QVERIFY(!shown(Easy, "Label2"));
        QCOMPARE(caption(Easy, "Button1"), start);
        QCOMPARE(Easy->color(), lightYellow);
        click(Easy, "Button1");
        QCOMPARE(caption(Easy, "Edit1"), blockForm(9)->Legk[0]);
    }

    // A read past the end of the list goes to the error report and skips the rest of the
    // click: the caption stays "Далее" and the question is not replaced.
    void failedReadIsReported()
    {
        enter(2);
        click(Easy, "Button1");
        click(Easy, radioNames[rightNumber(2, 0) - 1]);
        click(Easy, "Button1");
        QCOMPARE(caption(Easy, "Button1"), next);
        const TWordList &list = blockForm(2)->Legk;
        unit3::J = list.count() / 5;  // the group after the last one
        {
            ReportRecorder reports;
            click(Easy, "Button1");
            QCOMPARE(reports.messages,
                     QStringList({QStringLiteral("List index exceeds bounds (%1)").arg(list.count())}));
        }
        QCOMPARE(caption(Easy, "Button1"), next);
        QCOMPARE(caption(Easy, "Edit1"), list[0]);
        QVERIFY(shown(Easy, "Button1"));
        QCOMPARE(shownWindow(), static_cast<TForm *>(Easy));
        Easy->Button3Click();
        QCOMPARE(unit3::J, 0);
    }
};

TRAINER_TEST_MAIN(EasyTest)
#include "test_easy.moc"
