// SPDX-License-Identifier: GPL-3.0-or-later
// The own-words window: a teacher's list typed or pasted, checked, saved and opened again,
// and played at the three levels through the real test windows.

#include "support/ownwordsdriving.h"
#include "support/speechrecorder.h"
#include "support/teacherfiles.h"
#include "support/trainertest.h"

#include "practice/easy.h"
#include "practice/hard.h"
#include "practice/normal.h"
#include "practice/speaking.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/ownlist.h"
#include "wordbanks/spokenwords.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

Q_DECLARE_METATYPE(TeacherFile)

namespace {

// Three pairs as two spreadsheet columns paste them.
const QString spreadsheetList = QStringLiteral("cat\tкошка\nfootball\tфутбол\nice cream\tмороженое\n");
const QStringList listWords = {QStringLiteral("cat"), QStringLiteral("football"), QStringLiteral("ice cream")};
const QStringList listMeanings = {QStringLiteral("кошка"), QStringLiteral("футбол"), QStringLiteral("мороженое")};

// The choice (1..3) of a radio button other than the right one.
int wrongChoice(int right) { return right == 1 ? 2 : 1; }

QRadioButton *choice(QWidget *window, int number)
{
    const QByteArray name = "RadioButton" + QByteArray::number(number);
    return control<QRadioButton>(window, name.constData());
}

// Opens the file at `path` through «Открыть…» and the file dialog.
void openThroughTheDialog(const QString &path)
{
    answerFileDialog(path);
    click(OwnWords, "OpenButton");
}

// A normal run of the box's list answered right throughout: the Russian side asked, the
// English side among the choices, pair by pair; back to the list at the end.
void playNormalRun(const QStringList &pairs)
{
    click(OwnWords, "NormalButton");
    QCOMPARE(shownWindow(), Norma);
    click(Norma, "Button4");
    for (const QString &pair : pairs) {
        const QStringList sides = pair.split(QLatin1Char('|'));
        QCOMPARE(Norma->Edit1->text(), sides[1]);
        QCOMPARE(choice(Norma, normal::TOTV)->text(), sides[0]);
        click(Norma, ("RadioButton" + QByteArray::number(normal::TOTV)).constData());
        click(Norma, "Button4");
        QCOMPARE(Norma->Label1->text(), QStringLiteral("Молодец!"));
        click(Norma, "Button4");
    }
    QCOMPARE(Norma->Label1->text(), QStringLiteral("Молодец! Ты хорошо знаешь слова"));
    click(Norma, "Button3");
    QCOMPARE(shownWindow(), OwnWords);
}

}  // namespace

class TestOwnWords : public TrainerTest {
    Q_OBJECT

private slots:
    void reachedFromTheModuleChooserAndBack()
    {
        openOwnWords();
        QCOMPARE(OwnWords->focusWidget(), OwnWords->WordsEdit);
        QVERIFY(!OwnWords->WordsEdit->placeholderText().isEmpty());
        // Links are made only where the program is a page.
        QVERIFY(!shown(OwnWords, "LinkButton"));
        click(OwnWords, "BackButton");
        QCOMPARE(shownWindow(), Form3);
    }

    void easyRunOfAPastedList()
    {
        openOwnWords();
        pasteList(spreadsheetList);
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), spreadsheetList);
        click(OwnWords, "EasyButton");
        QCOMPARE(shownWindow(), Easy);

        click(Easy, "Button1");
        for (int question = 0; question < listWords.size(); ++question) {
            QCOMPARE(Easy->Button1->text(), QStringLiteral("Проверить"));
            const int right = unit3::TOTV;
            QVERIFY(right >= 1 && right <= 3);
            // The gap filled with the right letters gives the word of the list, in list order.
            QCOMPARE(fillPattern(Easy->Edit1->text(), choice(Easy, right)->text()), listWords[question]);

            click(Easy, ("RadioButton" + QByteArray::number(wrongChoice(right))).constData());
            click(Easy, "Button1");
            QCOMPARE(Easy->Label1->text(), QStringLiteral("Неправильный ответ! Попробуй ещё раз!"));
            QCOMPARE(Easy->Button1->text(), QStringLiteral("Проверить"));

            click(Easy, ("RadioButton" + QByteArray::number(right)).constData());
            click(Easy, "Button1");
            QCOMPARE(Easy->Label1->text(), QStringLiteral("Молодец!"));
            QCOMPARE(Easy->Button1->text(), QStringLiteral("Далее"));
            click(Easy, "Button1");
        }
        // The end display after the last pair.
        QVERIFY(shown(Easy, "Image1"));
        QVERIFY(!shown(Easy, "Button1"));
        QCOMPARE(Easy->Label1->text(), QStringLiteral("Молодец!"));

        // Choosing the level again leads back to the list, which is still there.
        click(Easy, "Button2");
        QCOMPARE(shownWindow(), OwnWords);
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), spreadsheetList);
    }

    void normalRunOfATypedList()
    {
        openOwnWords();
        typeInto(OwnWords->WordsEdit, QStringLiteral("cat - кошка\nfootball — футбол\nice cream; мороженое"));
        click(OwnWords, "NormalButton");
        QCOMPARE(shownWindow(), Norma);

        click(Norma, "Button4");
        for (int question = 0; question < listWords.size(); ++question) {
            QCOMPARE(Norma->Edit1->text(), listMeanings[question]);
            const int right = normal::TOTV;
            QCOMPARE(choice(Norma, right)->text(), listWords[question]);
            for (int other = 1; other <= 3; ++other)
                if (other != right) QVERIFY(choice(Norma, other)->text() != listWords[question]);
            // One wrong answer of three still leaves the run good.
            click(Norma, ("RadioButton" + QByteArray::number(question == 0 ? wrongChoice(right) : right)).constData());
            click(Norma, "Button4");
            QCOMPARE(Norma->Label1->text(),
                     question == 0 ? QStringLiteral("Неправильный ответ!") : QStringLiteral("Молодец!"));
            click(Norma, "Button4");
        }
        QCOMPARE(Norma->Label1->text(), QStringLiteral("Молодец! Ты хорошо знаешь слова"));

        click(Norma, "Button3");
        QCOMPARE(shownWindow(), OwnWords);
    }

    void hardRunOfAList()
    {
        openOwnWords();
        pasteList(spreadsheetList);
        click(OwnWords, "HardButton");
        QCOMPARE(shownWindow(), Hard);

        click(Hard, "Button1");
        for (const QString &word : listWords) {
            const QString shuffled = Hard->Label1->text();
            QVERIFY2(shuffled != word, qPrintable(shuffled));
            QString sortedShown = shuffled, sortedWord = word;
            std::sort(sortedShown.begin(), sortedShown.end());
            std::sort(sortedWord.begin(), sortedWord.end());
            QCOMPARE(sortedShown, sortedWord);
            // Blanks stand where the phrase has them.
            QCOMPARE(shuffled.indexOf(QLatin1Char(' ')), word.indexOf(QLatin1Char(' ')));

            QTest::keyClicks(Hard->Edit1, word.toUpper());
            click(Hard, "Button1");
            QVERIFY(shown(Hard, "Label2"));  // wrong: the word is written in small letters
            Hard->Edit1->clear();
            QTest::keyClicks(Hard->Edit1, word);
            click(Hard, "Button1");
            QVERIFY(shown(Hard, "Label5"));
            click(Hard, "Button1");
        }
        QVERIFY(shown(Hard, "Image1"));
        QCOMPARE(Hard->Label3->text(), QStringLiteral("Молодец!"));

        click(Hard, "Button3");
        QCOMPARE(shownWindow(), OwnWords);
    }

    void aListThatCannotBePlayed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("names");

        QTest::newRow("no separator on line 3")
            << QStringLiteral("cat - кошка\n\ndog собака\nsun - солнце") << 3 << QStringLiteral("Строка 3:");
        QTest::newRow("Russian letters on the English side")
            << QStringLiteral("# животные\ncat - кошка\nсобака - пёс") << 3 << QStringLiteral("Строка 3:");
        QTest::newRow("markup stays text") << QStringLiteral("<b>cat</b> - кошка") << 1 << QStringLiteral("<");
        QTest::newRow("half a character pasted") << QStringLiteral("cat - кошка\ndog - собака ") + QChar(0xD83D) << 2
                                                 << QStringLiteral("Строка 2: повреждённый знак U+D83D");
        QTest::newRow("nothing to play") << QStringLiteral("# пока пусто\n\n") << 0
                                         << QStringLiteral("нет ни одной пары");
    }

    void aListThatCannotBePlayed()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, names);

        openOwnWords();
        pasteList(text);
        // The cursor starts at the end of the text, away from the faulty line.
        OwnWords->WordsEdit->moveCursor(QTextCursor::End);
        click(OwnWords, "EasyButton");

        QCOMPARE(shownWindow(), OwnWords);
        QVERIFY(shown(OwnWords, "MessageLabel"));
        QCOMPARE(OwnWords->MessageLabel->textFormat(), Qt::PlainText);
        QVERIFY2(OwnWords->MessageLabel->text().contains(names), qPrintable(OwnWords->MessageLabel->text()));
        // Nothing the user typed is lost, and the cursor waits on the line the message names.
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), text);
        if (line > 0) {
            QCOMPARE(OwnWords->WordsEdit->textCursor().blockNumber(), line - 1);
            QCOMPARE(OwnWords->focusWidget(), OwnWords->WordsEdit);
        }
        // Mending the text takes the message away.
        QTest::keyClick(OwnWords->WordsEdit, Qt::Key_Space);
        QVERIFY(!shown(OwnWords, "MessageLabel"));
    }

    void savedAndOpenedAgain()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("слова.txt"));
        const QString list = QStringLiteral("# Неделя 5\ncat - кошка\nice cream\tмороженое\n");

        openOwnWords();
        pasteList(list);
        answerFileDialog(path);
        click(OwnWords, "SaveButton");
        // As Notepad since Windows 7 and Excel read it: a byte order mark, CR LF.
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(),
                 "\xEF\xBB\xBF" + QStringLiteral("# Неделя 5\r\ncat - кошка\r\nice cream\tмороженое\r\n").toUtf8());

        pasteList(QStringLiteral("dog - собака"));
        answerFileDialog(path);
        click(OwnWords, "OpenButton");
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), list);
        QVERIFY(!shown(OwnWords, "MessageLabel"));
    }

    void aFileThatIsNoListLeavesTheBoxAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("names");
        QTest::newRow("binary") << QByteArray("cat - \0\x01\x02", 9) << QStringLiteral("не текстовый");
        QTest::newRow("a spreadsheet") << teacherFileBytes(QStringLiteral("words.xlsx"))
                                       << QStringLiteral("а не текст.");
        QTest::newRow("too large") << QByteArray(ownlist::maxFileBytes + 1, 'a') << QStringLiteral("64 КБ");
    }

    void aFileThatIsNoListLeavesTheBoxAsItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, names);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("words.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        openOwnWords();
        const QString typed = QStringLiteral("cat - кошка\ndog - соб");
        pasteList(typed);
        answerFileDialog(path);
        click(OwnWords, "OpenButton");
        QVERIFY(shown(OwnWords, "MessageLabel"));
        QVERIFY2(OwnWords->MessageLabel->text().startsWith(QStringLiteral("Файл «words.txt»")),
                 qPrintable(OwnWords->MessageLabel->text()));
        QVERIFY2(OwnWords->MessageLabel->text().contains(names), qPrintable(OwnWords->MessageLabel->text()));
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), typed);
    }

    // Each file as a teacher's computer wrote it, opened through the dialog: its list plays
    // with every word intact, or the message says what the file is and the box keeps its text.
    void teacherFilesOpenAndPlay_data()
    {
        QTest::addColumn<TeacherFile>("file");
        for (const TeacherFile &file : teacherFiles()) QTest::newRow(qPrintable(file.name)) << file;
    }

    void teacherFilesOpenAndPlay()
    {
        QFETCH(TeacherFile, file);
        openOwnWords();
        const QString typed = QStringLiteral("cat - кошка\ndog - соб");
        pasteList(typed);
        openThroughTheDialog(teacherFilePath(file.name));
        const QString message = shown(OwnWords, "MessageLabel") ? OwnWords->MessageLabel->text() : QString();
        if (file.pairs.isEmpty()) {
            QVERIFY2(message.contains(file.message), qPrintable(message));
            QCOMPARE(OwnWords->WordsEdit->toPlainText(), typed);
            return;
        }
        QVERIFY2(OwnWords->WordsEdit->toPlainText().contains(QStringLiteral("Ёлка")),
                 qPrintable(OwnWords->WordsEdit->toPlainText()));
        QCOMPARE(message.isEmpty(), file.message.isEmpty());
        QVERIFY2(message.contains(file.message), qPrintable(message));
        playNormalRun(file.pairs);
    }

    // Columns copied in a spreadsheet or a Word table arrive as tab-separated text.
    void columnsPastedFromSpreadsheetsPlay_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Excel") << QStringLiteral("hedgehog\tёжик\r\nT-shirt\t\"футболка, майка\"\r\n");
        QTest::newRow("LibreOffice Calc") << QStringLiteral("hedgehog\tёжик\nT-shirt\tфутболка, майка\n");
        QTest::newRow("Word table") << QStringLiteral("hedgehog\tёжик\r\nT-shirt\tфутболка, майка\r\n");
    }

    void columnsPastedFromSpreadsheetsPlay()
    {
        QFETCH(QString, clipboard);
        openOwnWords();
        pasteList(clipboard);
        playNormalRun({QStringLiteral("hedgehog|ёжик"), QStringLiteral("T-shirt|футболка, майка")});
    }

    // A file dragged from the desktop opens as «Открыть…» opens it; dragged text goes into
    // the box where it is dropped.
    void droppedFilesOpen()
    {
        openOwnWords();
        const QString typed = QStringLiteral("cat - кошка\n");
        pasteList(typed);

        QMimeData spreadsheet;
        spreadsheet.setUrls({QUrl::fromLocalFile(teacherFilePath(QStringLiteral("words.xlsx")))});
        dropOnTheBox(&spreadsheet);
        QVERIFY2(OwnWords->MessageLabel->text().startsWith(QStringLiteral("Файл «words.xlsx»: это таблица Excel")),
                 qPrintable(OwnWords->MessageLabel->text()));
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), typed);

        QMimeData list;
        list.setUrls({QUrl::fromLocalFile(teacherFilePath(QStringLiteral("notepad-ansi.txt")))});
        dropOnTheBox(&list);
        QVERIFY(!shown(OwnWords, "MessageLabel"));
        QVERIFY(
            OwnWords->WordsEdit->toPlainText().startsWith(QStringLiteral("hedgehog\tёжик\nice cream\tмороженое\n")));

        QMimeData text;
        text.setText(QStringLiteral("dog - собака\n"));
        OwnWords->WordsEdit->moveCursor(QTextCursor::Start);
        dropOnTheBox(&text);
        QVERIFY2(OwnWords->WordsEdit->toPlainText().contains(QStringLiteral("dog - собака")),
                 qPrintable(OwnWords->WordsEdit->toPlainText()));
        QVERIFY(OwnWords->WordsEdit->toPlainText().contains(QStringLiteral("hedgehog\tёжик")));
    }

    void ownWordsAreSpoken()
    {
        // "doll" has a recording; "sparrow" is no word of the built-in lists, and the
        // program's own voice says it.
        SpeechRecorder recorder;
        openOwnWords();
        pasteList(QStringLiteral("doll - кукла\nsparrow - воробей"));
        click(OwnWords, "HardButton");
        click(Hard, "Button1");
        for (const QString &word : {QStringLiteral("doll"), QStringLiteral("sparrow")}) {
            QVERIFY(shown(Hard, "SpeakerButton"));
            QTest::keyClicks(Hard->Edit1, word);
            click(Hard, "Button1");
            QCOMPARE(recorder.words.last(), word);
            click(Hard, "Button1");
        }
    }
};

TRAINER_TEST_MAIN(TestOwnWords)
#include "test_ownwords.moc"
