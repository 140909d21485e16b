// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road with real clicks: main page, module, block and level, a whole run to its
// end display, and back; the chosen module and block carry over between runs.

#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "practice/normal.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "wordbanks/blockforms.h"

namespace {

// The number of the right choice for the group whose first line is shown in Edit1.
int rightChoice(const TWordList &list, const QString &shownLine)
{
    for (int g = 0; listlayout::group(g) + listlayout::numberLine < list.count(); ++g)
        if (list[listlayout::group(g)] == shownLine) return list[listlayout::group(g) + listlayout::numberLine].toInt();
    return -1;
}

// Answers every question of an easy or normal test right: the word shown in Edit1 finds its
// group, whose number line names the radio button to choose. Returns the number of questions.
int runChoiceTest(TForm *window, const char *mainButton, const TWordList &list)
{
    int questions = 0;
    click(window, mainButton);  // Начать
    while (shown(window, mainButton)) {
        const int n = rightChoice(list, caption(window, "Edit1"));
        if (n < 1) return -1;
        click(window, QByteArray("RadioButton" + QByteArray::number(n)).constData());
        click(window, mainButton);  // Проверить
        if (caption(window, mainButton) != QStringLiteral("Далее")) return -1;
        ++questions;
        click(window, mainButton);  // Далее
    }
    return questions;
}

int runHard(const TBlockForm &bank)
{
    int questions = 0;
    click(Hard, "Button1");  // Начать
    while (shown(Hard, "Button1")) {
        QString answer;
        for (int k = 0; listlayout::pair(k) + listlayout::rightWordLine < bank.Slojn.count(); ++k)
            if (bank.Slojn[listlayout::pair(k)] == caption(Hard, "Label1"))
                answer = bank.Slojn[listlayout::pair(k) + listlayout::rightWordLine];
        if (answer.isEmpty()) return -1;
        QTest::keyClicks(control(Hard, "Edit1"), answer);
        click(Hard, "Button1");  // Проверить
        if (caption(Hard, "Button1") != QStringLiteral("Дальше")) return -1;
        ++questions;
        click(Hard, "Button1");  // Дальше
    }
    return questions;
}

}  // namespace

class EndToEndTest : public TrainerTest {
    Q_OBJECT

private slots:
    void wholeRoad_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<char>("level");
        QTest::addColumn<bool>("backToChooser");
        QTest::newRow("easy, My Toys!, back to the chooser") << 1 << 'e' << true;
        QTest::newRow("easy, In the Bath!, to the main page") << 9 << 'e' << false;
        QTest::newRow("normal, My Favourite Food!, back") << 12 << 'n' << true;
        QTest::newRow("normal, A Magic Island!, main page") << 6 << 'n' << false;
        QTest::newRow("hard, At the Circus!, back") << 15 << 'h' << true;
        QTest::newRow("hard, She's got blue eyes!, main page") << 2 << 'h' << false;
    }

    void wholeRoad()
    {
        QFETCH(int, block);
        QFETCH(char, level);
        QFETCH(bool, backToChooser);
        const int module = blockInfo(block)->module;
        const Level chosen = level == 'e' ? Level::Easy : level == 'n' ? Level::Normal : Level::Hard;
        const int questions = level == 'e'   ? easyQuestionCount(block)
                              : level == 'n' ? normalQuestionCount(block)
                                             : int(hardPairs(block).size());

        QCOMPARE(shownWindow(), Form1);
        click(Form1, "Button1");  // START
        QCOMPARE(shownWindow(), Form3);
        click(Form3, moduleButton(module).constData());
        QCOMPARE(shownWindow(), Form2);
        QCOMPARE(unit6::MODULE, quint8(module));
        click(Form2, levelButton(block, chosen).constData());
        QCOMPARE(unit2::I, block);

        TForm *test = level == 'e' ? static_cast<TForm *>(Easy) : level == 'n' ? static_cast<TForm *>(Norma) : Hard;
        QCOMPARE(shownWindow(), test);
        const TBlockForm &bank = *blockForm(block);
        const int asked = level == 'e'   ? runChoiceTest(Easy, "Button1", bank.Legk)
                          : level == 'n' ? runChoiceTest(Norma, "Button4", bank.Norm)
                                         : runHard(bank);
        QCOMPARE(asked, questions);

        // The end display, then back by one of the two ways out.
        const char *toChooser = level == 'e' ? "Button2" : "Button3";
        const char *toMain = level == 'e' ? "Button3" : "Button2";
        if (level == 'n')
            QCOMPARE(caption(Norma, "Label1"), QStringLiteral("Молодец! Ты хорошо знаешь слова"));
        else
            QCOMPARE(caption(test, level == 'e' ? "Label1" : "Label3"), QStringLiteral("Молодец!"));
        QVERIFY(shown(test, "Image1"));
        click(test, backToChooser ? toChooser : toMain);
        if (backToChooser) {
            QCOMPARE(shownWindow(), Form2);
            click(Form2, "bGeneralPage");
        }
        QCOMPARE(shownWindow(), Form1);
        QCOMPARE(unit6::MODULE, quint8(module));
        QCOMPARE(unit2::I, block);
    }

    // A second visit to the chooser through "Выбор модуля" changes the module but not the
    // block until a level button is pressed; the test window then reads the new block.
    void moduleAndBlockCarryOver()
    {
        click(Form1, "Button1");
        click(Form3, "Button5");  // Module 4
        click(Form2, "Button3");  // hard, block 1
        QCOMPARE(shownWindow(), Hard);
        click(Hard, "Button3");  // back to the chooser
        QCOMPARE(shownWindow(), Form2);
        QVERIFY(control(Form2, "Panel1")->isVisible());
        click(Form2, "Button10");  // Выбор модуля
        click(Form3, "Button4");   // Module 3
        QCOMPARE(unit6::MODULE, quint8(3));
        QCOMPARE(unit2::I, 1);
        QVERIFY(control(Form2, "module3")->isVisible());
        QVERIFY(!control(Form2, "Panel1")->isVisible());
        click(Form2, "Button39");  // normal, block 13
        QCOMPARE(unit2::I, 13);
        click(Norma, "Button4");
        QCOMPARE(caption(Norma, "Edit1"), blockForm(13)->Norm[0]);
        click(Norma, "Button2");
        QCOMPARE(shownWindow(), Form1);
    }
};

TRAINER_TEST_MAIN(EndToEndTest)
#include "test_endtoend.moc"
