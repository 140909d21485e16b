// SPDX-License-Identifier: GPL-3.0-or-later
// Результат для учителя and Результаты учеников through the real windows: what a pupil
// plays of a teacher's list is offered at every level's end display, shown as the teacher
// will see it and as one link (its QR code too); the links of two pupils pasted among a
// chat's lines make the teacher's table, the class's hard words, a new list of them and a
// CSV file.

#include "support/ownwordsdriving.h"
#include "support/qrcodes.h"
#include "support/runplayer.h"
#include "support/sheetlists.h"
#include "support/speechrecorder.h"
#include "support/trainertest.h"

#include "practice/hard.h"
#include "shell/classresults.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "shell/resultforteacher.h"
#include "wordbanks/ownlist.h"
#include "wordbanks/pupilresult.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTemporaryDir>

namespace {

const QString weekList = QStringLiteral("# Неделя 5\ncat - кошка\nfootball - футбол\nrabbit - кролик");

const char *levelButton(Kind kind)
{
    const char *buttons[] = {"EasyButton", "NormalButton", "HardButton", "DictationButton"};
    return buttons[int(kind)];
}

// «Свои слова» with `list` in the box, and its level started.
void startOwnLevel(Kind kind, const QString &list = weekList)
{
    if (shownWindow() != OwnWords) openOwnWords();
    OwnWords->WordsEdit->setPlainText(list);
    click(OwnWords, levelButton(kind));
    QCOMPARE(shownWindow(), windowOf(kind));
}

// The pupil's result window reached from the end display, the name typed, the link copied.
QString sendResult(Kind kind, const QString &name)
{
    TForm *w = windowOf(kind);
    [&] { QVERIFY(shown(w, "ResultButton")); }();
    click(w, "ResultButton");
    [&] { QCOMPARE(shownWindow(), ResultForTeacher); }();
    ResultForTeacher->NameEdit->clear();
    typeInto(ResultForTeacher->NameEdit, name);
    click(ResultForTeacher, "CopyLinkButton");
    return QGuiApplication::clipboard()->text();
}

QStringList column(const QTableWidget *table, int c)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r) cells << table->item(r, c)->text();
    return cells;
}

}  // namespace

class ResultsTest : public TrainerTest {
    Q_OBJECT

private slots:
    // The offer stands at the end display of a teacher's list at every level, never of a
    // block of the course; it leads to the result and back to «Свои слова», which offers it too.
    void theOfferAtTheEndOfEveryLevel_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("ownList");
        QTest::newRow("easy, course") << Kind::Easy << false;
        QTest::newRow("normal, course") << Kind::Normal << false;
        QTest::newRow("hard, course") << Kind::Hard << false;
        QTest::newRow("easy, own list") << Kind::Easy << true;
        QTest::newRow("normal, own list") << Kind::Normal << true;
        QTest::newRow("hard, own list") << Kind::Hard << true;
        QTest::newRow("dictation") << Kind::Dictation << true;
    }
    void theOfferAtTheEndOfEveryLevel()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, ownList);
        SpeechRecorder said;
        if (ownList)
            startOwnLevel(kind);
        else
            openLevel(windowOf(kind), 9);
        TForm *w = windowOf(kind);
        playToTheEnd(kind, {0}, said);
        QCOMPARE(shown(w, "ResultButton"), ownList);
        if (!ownList) return;
        // Beside the offer of the round, clear of every other control shown.
        const QRect offer = control(w, "ResultButton")->geometry();
        for (QWidget *other : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other->isVisible() && other->objectName() != QLatin1String("ResultButton")
                && other->objectName() != QLatin1String("announcer"))
                QVERIFY2(!other->geometry().intersects(offer), qPrintable(other->objectName()));
        QVERIFY(w->rect().contains(offer));

        click(w, "ResultButton");
        QCOMPARE(shownWindow(), ResultForTeacher);
        QVERIFY(ResultForTeacher->SummaryEdit->toPlainText().contains(QStringLiteral("С первого раза: 2 из 3")));
        click(ResultForTeacher, "BackButton");
        QCOMPARE(shownWindow(), OwnWords);
        QVERIFY(shown(OwnWords, "ResultButton"));
    }

    // Every run of the list is counted, a run left before its end as not finished, a round
    // of mistakes with its run; another list starts the count afresh.
    void theRunsOfOneListAreCounted()
    {
        SpeechRecorder said;
        openOwnWords();
        QVERIFY(!shown(OwnWords, "ResultButton"));
        startOwnLevel(Kind::Hard);
        playToTheEnd(Kind::Hard, {1}, said);
        playRound(Kind::Hard, {}, said);
        click(Hard, "Button3");
        startOwnLevel(Kind::Easy);
        click(windowOf(Kind::Easy), mainButtonOf(Kind::Easy));
        answer(Kind::Easy, true);
        click(windowOf(Kind::Easy), "Button2");  // left after one question
        QCOMPARE(shownWindow(), OwnWords);
        click(OwnWords, "ResultButton");

        ReadResult back = resultFromFragment(ResultForTeacher->link());
        QVERIFY2(back.ok(), qPrintable(back.error));
        QCOMPARE(back.result.title, QStringLiteral("Неделя 5"));
        QCOMPARE(back.result.runs.size(), 2u);
        const RunResult &hard = back.result.runs[0];
        QCOMPARE(hard.level, RunLevel::Hard);
        QVERIFY(hard.finished);
        QCOMPARE(hard.questions, 3);
        QCOMPARE(hard.right, 2);
        QCOMPARE(hard.missed, (std::vector<MissedWord>{{QStringLiteral("football"), QStringLiteral("футбол")}}));
        QCOMPARE(hard.rounds, (std::vector<RoundResult>{{1, 1, true}}));
        QVERIFY(qAbs(hard.started.secsTo(QDateTime::currentDateTimeUtc())) < 120);
        const RunResult &easy = back.result.runs[1];
        QCOMPARE(easy.level, RunLevel::Easy);
        QVERIFY(!easy.finished);
        QCOMPARE(easy.questions, 1);
        QCOMPARE(easy.right, 0);
        QCOMPARE(easy.missed, (std::vector<MissedWord>{{QStringLiteral("cat"), QStringLiteral("кошка")}}));

        // One more pair is another list.
        click(ResultForTeacher, "BackButton");
        startOwnLevel(Kind::Normal, weekList + QStringLiteral("\ndog - собака"));
        playToTheEnd(Kind::Normal, {}, said);
        click(windowOf(Kind::Normal), "ResultButton");
        back = resultFromFragment(ResultForTeacher->link());
        QCOMPARE(back.result.runs.size(), 1u);
        QCOMPARE(back.result.runs[0].level, RunLevel::Normal);
        QCOMPARE(back.result.runs[0].questions, 4);
        QVERIFY(ResultForTeacher->SummaryEdit->toPlainText().contains(QStringLiteral("С первого раза: 4 из 4")));
    }

#if TRAINER_HOST_READERS
    // A week of thirty words all missed at the first try still fits a QR code that a camera
    // reads off the screen at the window's own size, and the code is the whole link.
    void thirtyWordsMissedStillMakeACode()
    {
        SpeechRecorder said;
        // Its pairs without its title line.
        QStringList pairs = fortyTextbookPairs().split(u'\n', Qt::SkipEmptyParts).mid(1, 30);
        startOwnLevel(Kind::Hard, QStringLiteral("# Неделя 12\n") + pairs.join(u'\n'));
        QList<int> all;
        for (int k = 0; k < 30; ++k) all << k;
        playToTheEnd(Kind::Hard, all, said);
        const QString link = sendResult(Kind::Hard, QStringLiteral("Маша Иванова"));
        QCOMPARE(resultFromFragment(link).result.runs.at(0).missed.size(), 30u);
        QVERIFY(ResultForTeacher->QrCode->isVisible());
        QTemporaryDir shots;
        const QString shot = shots.filePath(QStringLiteral("result.png"));
        QVERIFY(ResultForTeacher->grab().save(shot));
        QCOMPARE(qrCodesIn(shot), QStringList{link});
    }
#endif

    // Links damaged on their way, pasted with a whole one: the whole one is read, each of the
    // others named with why, and the box keeps the text for the teacher to ask again.
    void damagedLinksBesideAWholeOne()
    {
        SpeechRecorder said;
        startOwnLevel(Kind::Normal);
        playToTheEnd(Kind::Normal, {2}, said);
        const QString whole = sendResult(Kind::Normal, QStringLiteral("Петя Смирнов"));
        QString changed = whole;
        const qsizetype middle = changed.size() / 2;
        changed[middle] = changed[middle] == u'A' ? u'B' : u'A';
        const QString pasted = QStringLiteral("Петя: %1\nПетя: ещё раз %2\nМаша: %3\nОля: result=%4\n")
                                   .arg(whole, whole.chopped(10), changed, QString(7000, u'A'));

        startProgram();
        openOwnWords();
        click(OwnWords, "ClassResultsButton");
        ClassResults->PasteEdit->setPlainText(pasted);
        click(ClassResults, "AddButton");
        QCOMPARE(ClassResults->ResultsTable->rowCount(), 1);
        QCOMPARE(ClassResults->ResultsTable->item(0, 0)->text(), QStringLiteral("Петя Смирнов"));
        const QString message = ClassResults->MessageLabel->text();
        QVERIFY2(message.startsWith(QStringLiteral("Прочитано ссылок: 1, новых строк в таблице: 1. Не прочитано: 3.")),
                 qPrintable(message));
        // The first two of those named, each with why: a link cut short, and one changed.
        const QStringList lines = message.split(u'\n');
        QCOMPARE(lines.size(), 3);
        for (const QString &line : lines.mid(1))
            QVERIFY2(line.contains(QStringLiteral("Ссылка повреждена или обрезана")), qPrintable(line));
        // Named by their ends too: the two start alike, as a pupil's links do.
        QVERIFY2(lines[1].section(u'»', 0, 0) != lines[2].section(u'»', 0, 0), qPrintable(message));
        QCOMPARE(ClassResults->MessageLabel->palette().color(QPalette::WindowText), QColor(0xB7, 0x2F, 0x1C));
        QCOMPARE(ClassResults->PasteEdit->toPlainText(), pasted);
    }

    // Two pupils at home, each on a computer of their own; the teacher pastes the chat.
    void twoPupilsResultsInTheTeachersTable()
    {
        SpeechRecorder said;
        startOwnLevel(Kind::Dictation);
        playToTheEnd(Kind::Dictation, {1}, said);
        const QString masha = sendResult(Kind::Dictation, QStringLiteral("Маша Иванова"));
        const QString summary = ResultForTeacher->SummaryEdit->toPlainText();
        for (const QString &seen :
             {QStringLiteral("Неделя 5"), QStringLiteral("Маша Иванова"), QStringLiteral("Диктант"),
              QStringLiteral("С первого раза: 2 из 3"), QStringLiteral("football — футбол")})
            QVERIFY2(summary.contains(seen), qPrintable(summary));
        QVERIFY(masha.contains(pupilresult::fragmentKey));

#if TRAINER_HOST_READERS
        // The code on the pupil's screen, as a teacher's phone reads it, is the link.
        QTemporaryDir shots;
        const QString shot = shots.filePath(QStringLiteral("result.png"));
        QVERIFY(ResultForTeacher->grab().save(shot));
        QCOMPARE(qrCodesIn(shot), QStringList{masha});
#endif

        startProgram();
        startOwnLevel(Kind::Easy);
        playToTheEnd(Kind::Easy, {0, 1}, said);
        playRound(Kind::Easy, {}, said);
        const QString petya = sendResult(Kind::Easy, QStringLiteral("Петя Смирнов"));

        // The teacher's computer: the chat copied whole, Маша's link twice, a list's link too.
        startProgram();
        openOwnWords();
        OwnWords->WordsEdit->setPlainText(weekList);
        const QString listLink = ownListFragment(weekList);
        click(OwnWords, "ClassResultsButton");
        QCOMPARE(shownWindow(), ClassResults);
        ClassResults->PasteEdit->setPlainText(QStringLiteral("Учитель: задание %1\nМаша Иванова: готово! %2\n"
                                                             "Петя: вот %3 спасибо\nМаша Иванова: %2\n")
                                                  .arg(listLink, masha, petya));
        click(ClassResults, "AddButton");
        const QTableWidget *table = ClassResults->ResultsTable;
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(column(table, 0), (QStringList{QStringLiteral("Маша Иванова"), QStringLiteral("Петя Смирнов")}));
        QCOMPARE(column(table, 1), (QStringList{QStringLiteral("Неделя 5"), QStringLiteral("Неделя 5")}));
        QCOMPARE(column(table, 2), (QStringList{QStringLiteral("Диктант"), QStringLiteral("Лёгкий уровень")}));
        QCOMPARE(column(table, 4), (QStringList{QStringLiteral("2 из 3"), QStringLiteral("1 из 3")}));
        QCOMPARE(column(table, 5),
                 (QStringList{QStringLiteral("football — футбол"), QStringLiteral("cat — кошка, football — футбол")}));
        // The list's link is named as what it is, and stays in the box with the rest.
        QVERIFY(ClassResults->MessageLabel->isVisible());
        QVERIFY2(ClassResults->MessageLabel->text().contains(QStringLiteral("ссылка на список")),
                 qPrintable(ClassResults->MessageLabel->text()));
        QVERIFY(ClassResults->PasteEdit->toPlainText().contains(masha));

        // Sorted by the first tries, the weaker run first.
        ClassResults->ResultsTable->sortByColumn(4, Qt::AscendingOrder);
        QCOMPARE(column(table, 0), (QStringList{QStringLiteral("Петя Смирнов"), QStringLiteral("Маша Иванова")}));

        // The hard words: «football», missed by both, first.
        const QTableWidget *hard = ClassResults->HardWordsTable;
        QCOMPARE(hard->rowCount(), 2);
        QCOMPARE(column(hard, 0), (QStringList{QStringLiteral("football"), QStringLiteral("cat")}));
        QCOMPARE(column(hard, 2), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));

        // The table as a spreadsheet reads it.
        QTemporaryDir folder;
        const QString csvPath = folder.filePath(QStringLiteral("Результаты.csv"));
        answerFileDialog(csvPath);
        click(ClassResults, "SaveTableButton");
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Ученик;")), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("Маша Иванова;Неделя 5;Диктант;")), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith(QStringLiteral("Петя Смирнов;Неделя 5;Лёгкий уровень;")), qPrintable(lines[2]));

        // The words to practise, as a new list not saved yet.
        click(ClassResults, "RepeatButton");
        QCOMPARE(shownWindow(), OwnWords);
        const OwnList repeat = parseOwnList(OwnWords->WordsEdit->toPlainText());
        QVERIFY2(repeat.ok(), qPrintable(repeat.error));
        QCOMPARE(repeat.pairs.size(), 2u);
        QCOMPARE(repeat.pairs[0].english, QStringLiteral("football"));
        QCOMPARE(repeat.pairs[0].russian, QStringLiteral("футбол"));
        QVERIFY(OwnWords->hasUnsavedList());
        QVERIFY(OwnWords->MessageLabel->isVisible());

        // Nothing of the table outlives its window.
        click(OwnWords, "ClassResultsButton");
        QCOMPARE(ClassResults->ResultsTable->rowCount(), 0);
    }
};

TRAINER_TEST_MAIN(ResultsTest)
#include "test_results.moc"
