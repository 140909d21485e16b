// SPDX-License-Identifier: GPL-3.0-or-later
// Диктант: a block of the course taken into the own-words box, and a teacher's list played
// as a dictation through the real windows by keyboard; every word heard on showing and
// again on its key, judged as the hard level judges; a word nothing can say refused.

#include "support/ownwordsdriving.h"
#include "support/speechrecorder.h"
#include "support/trainertest.h"

#include "practice/hard.h"
#include "practice/speaking.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "wordbanks/blocktable.h"
#include "wordbanks/ownlist.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>

namespace {

const QColor LightRed = QColor(0xFC, 0x70, 0x70);
const QColor LightGreen = QColor(0x94, 0xFA, 0x72);

void setList(const QString &text)
{
    OwnWords->WordsEdit->setPlainText(text);
    OwnWords->WordsEdit->setFocus();
}

// Takes the block listed as `caption` into the box through the block list and «Взять».
void takeBlock(const QString &caption)
{
    const int index = OwnWords->BlockBox->findText(caption);
    QVERIFY2(index >= 0, qPrintable(caption));
    OwnWords->BlockBox->setCurrentIndex(index);
    click(OwnWords, "TakeBlockButton");
}

// A key pressed where the focus is, as the pupil presses it.
void press(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

void typeAnswer(const QString &word)
{
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Hard->Edit1));
    QTest::keyClick(Hard->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Hard->Edit1, Qt::Key_Delete);
    QTest::keyClicks(Hard->Edit1, word);
}

}  // namespace

class TestDictation : public TrainerTest {
    Q_OBJECT

private slots:
    void aTextbookBlockTakenIntoTheBox()
    {
        openOwnWords();
        setList(QStringLiteral("cat - кошка"));
        takeBlock(QStringLiteral("Module 1, My Home!"));

        // Module 1's first block, as its normal level asks it: the Russian word and the
        // right spelling, written as the pupil types it.
        const OwnList list = parseOwnList(OwnWords->WordsEdit->toPlainText());
        QVERIFY2(list.ok(), qPrintable(list.error));
        QStringList pairs;
        for (const OwnPair &pair : list.pairs) pairs << pair.english + QLatin1Char('|') + pair.russian;
        QCOMPARE(pairs, QStringList({QStringLiteral("tree house|домик на дереве"), QStringLiteral("radio|радио"),
                                     QStringLiteral("bed|кровать"), QStringLiteral("table|стол"),
                                     QStringLiteral("chair|стул")}));
        QVERIFY(shown(OwnWords, "MessageLabel"));
        QVERIFY2(OwnWords->MessageLabel->text().contains(QStringLiteral("Ctrl+Z")),
                 qPrintable(OwnWords->MessageLabel->text()));
        // The list that was in the box comes back with one undo.
        QCOMPARE(OwnWords->focusWidget(), OwnWords->WordsEdit);
        QTest::keyClick(OwnWords->WordsEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), QStringLiteral("cat - кошка"));

        // Nothing is taken before a block is chosen.
        OwnWords->BlockBox->setCurrentIndex(-1);
        click(OwnWords, "TakeBlockButton");
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), QStringLiteral("cat - кошка"));
        QVERIFY(shown(OwnWords, "MessageLabel"));
    }

    void everyBlockIsListedAndCanBeDictatedFromItsRecordings()
    {
        SpeechRecorder recorder;
        openOwnWords();
        QComboBox *blocks = OwnWords->BlockBox;
        QCOMPARE(blocks->count(), blockCount);
        int lastModule = 0;
        for (int i = 0; i < blocks->count(); ++i) {
            const BlockInfo *block = blockInfo(blocks->itemData(i).toInt());
            QVERIFY(block);
            // By module, with the title the chooser shows.
            QVERIFY(block->module >= lastModule);
            lastModule = block->module;
            QCOMPARE(blocks->itemText(i),
                     QStringLiteral("Module %1, %2").arg(block->module).arg(QString::fromUtf8(block->title).trimmed()));

            takeBlock(blocks->itemText(i));
            const OwnList list = parseOwnList(OwnWords->WordsEdit->toPlainText());
            QVERIFY2(list.ok() && !list.pairs.empty(), qPrintable(blocks->itemText(i) + list.error));
            click(OwnWords, "DictationButton");
            QVERIFY2(shownWindow() == Hard, qPrintable(blocks->itemText(i) + OwnWords->MessageLabel->text()));
            recorder.words.clear();
            click(Hard, "Button1");
            QCOMPARE(recorder.words, QStringList({list.pairs.front().english}));
            click(Hard, "Button3");
            QCOMPARE(shownWindow(), OwnWords);
        }
    }

    void aWholeDictationByKeyboard()
    {
        SpeechRecorder recorder;
        openOwnWords();
        takeBlock(QStringLiteral("Module 1, My Home!"));
        click(OwnWords, "DictationButton");
        QCOMPARE(shownWindow(), Hard);
        QCOMPARE(Hard->windowTitle(), QStringLiteral("Диктант"));
        QCOMPARE(Hard->Label3->text(), QStringLiteral("Послушай и напиши по-английски!"));
        QVERIFY(Hard->Label4->text().contains(QStringLiteral("F2")));
        QVERIFY(shown(Hard, "SayAgainLabel"));
        QVERIFY(recorder.words.isEmpty());

        // The pupil stays in the answer box: Return there starts, checks and goes on.
        QApplication::setActiveWindow(Hard);
        QVERIFY(QTest::qWaitForWindowActive(Hard));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Hard->Edit1));
        press(Qt::Key_Return);
        const QStringList words = {QStringLiteral("tree house"), QStringLiteral("radio"), QStringLiteral("bed"),
                                   QStringLiteral("table"), QStringLiteral("chair")};
        const QStringList meanings = {QStringLiteral("домик на дереве"), QStringLiteral("радио"),
                                      QStringLiteral("кровать"), QStringLiteral("стол"), QStringLiteral("стул")};
        for (int k = 0; k < words.size(); ++k) {
            const QString &word = words[k];
            // Heard once the moment it is shown, with its meaning as the hint.
            QCOMPARE(recorder.words, QStringList({word}));
            QCOMPARE(Hard->Label1->text(), meanings[k]);
            QVERIFY(shown(Hard, "SpeakerButton"));
            // Screen readers hear the question only once the word has been said.
            const QString question = QStringLiteral("Перевод: ") + meanings[k];
            QVERIFY(!announcements(Hard).contains(question));
            QTRY_VERIFY_WITH_TIMEOUT(announcements(Hard).contains(question), 4000);

            // Again on the key, once.
            press(Qt::Key_F2);
            QCOMPARE(recorder.words, QStringList({word, word}));

            typeAnswer(word.toUpper());
            press(Qt::Key_Return);
            QVERIFY(shown(Hard, "Label2"));
            QCOMPARE(Hard->color(), LightRed);
            QCOMPARE(Hard->Label1->text(), meanings[k]);

            typeAnswer(word);
            press(Qt::Key_Return);
            QVERIFY(shown(Hard, "Label5"));
            QVERIFY(!shown(Hard, "Label2"));
            QCOMPARE(Hard->color(), LightGreen);
            QCOMPARE(Hard->Label1->text(), word);
            QCOMPARE(Hard->Button1->text(), QStringLiteral("Дальше"));
            // The right answer says the word as in the hard level.
            QCOMPARE(recorder.words.size(), 3);
            recorder.words.clear();
            press(Qt::Key_Return);
        }
        QVERIFY(shown(Hard, "Image1"));
        QCOMPARE(Hard->Label3->text(), QStringLiteral("Молодец!"));
        QVERIFY(recorder.words.isEmpty());
        // Nothing is left to say on the end display.
        press(Qt::Key_F2);
        QVERIFY(recorder.words.isEmpty());

        click(Hard, "Button3");
        QCOMPARE(shownWindow(), OwnWords);
    }

    void theHardLevelOfTheCourseStaysAsItWas()
    {
        SpeechRecorder recorder;
        openOwnWords();
        takeBlock(QStringLiteral("Module 1, My Home!"));
        click(OwnWords, "DictationButton");
        click(Hard, "Button1");
        click(Hard, "Button2");

        openLevel(Hard, 7);
        QCOMPARE(Hard->windowTitle(), QStringLiteral("Сложный уровень"));
        QCOMPARE(Hard->Label3->text(), QStringLiteral("Составь верное слово из данных букв!"));
        QCOMPARE(Hard->Label4->text(),
                 QStringLiteral("                 Будь внимателен!\r\nВсе слова пиши строчными буквами"));
        QVERIFY(!shown(Hard, "SayAgainLabel"));
        click(Hard, "Button1");
        recorder.words.clear();
        QCOMPARE(Hard->Label1->text(), QStringLiteral("acihr"));
        // Neither the dictation's key nor Return in the answer box does anything here.
        Hard->Edit1->setFocus();
        QTest::keyClicks(Hard->Edit1, QStringLiteral("chair"));
        QTest::keyClick(Hard->Edit1, Qt::Key_F2);
        QTest::keyClick(Hard->Edit1, Qt::Key_Return);
        QVERIFY(recorder.words.isEmpty());
        QCOMPARE(Hard->Button1->text(), QStringLiteral("Проверить"));
        QVERIFY(!shown(Hard, "Label5"));
    }

    void wordsWithoutRecordingsAreDictatedByTheVoice()
    {
        // "doll" has a recording; "sparrow" has none, and the program's own voice says it:
        // no system's voice is asked whether it can.
        SpeechRecorder recorder;
        openOwnWords();
        setList(QStringLiteral("doll - кукла\nsparrow - воробей"));
        click(OwnWords, "DictationButton");
        QCOMPARE(shownWindow(), Hard);
        QVERIFY(Hard->dictation());
        QStringList heard;
        for (int question = 0; question < 2; ++question) {
            click(Hard, "Button1");
            QVERIFY(shown(Hard, "SpeakerButton"));
            heard << Hard->SpeakerButton->word();
            QCOMPARE(recorder.words.last(), Hard->SpeakerButton->word());
            QTest::keyClicks(Hard->Edit1, Hard->SpeakerButton->word());
            click(Hard, "Button1");
        }
        heard.sort();
        QCOMPARE(heard, QStringList({QStringLiteral("doll"), QStringLiteral("sparrow")}));
    }
};

TRAINER_TEST_MAIN(TestDictation)
#include "test_dictation.moc"
