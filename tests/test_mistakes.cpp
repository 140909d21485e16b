// SPDX-License-Identifier: GPL-3.0-or-later
// Работа над ошибками: at the end of a run of every level, of the course and of a teacher's
// list, the questions missed at the first judgement are offered and asked again in a round
// of their own, in the order and the form they were first asked; a round with mistakes
// offers those again, and a run or round without mistakes offers nothing.

#include "support/runplayer.h"
#include "support/speechrecorder.h"
#include "support/wordlistfacts.h"
#include "support/trainertest.h"

#include "practice/easy.h"
#include "practice/hard.h"
#include "practice/normal.h"
#include "practice/speaking.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"

#include <QAccessible>
#include <QApplication>
#include <QWindow>

namespace {

const QString ownList =
    QStringLiteral("cat - кошка\nfootball - футбол\nice cream - мороженое\nrabbit - кролик\nbutterfly - бабочка");

// Opens the level: a block of the course through the level buttons' way in, or the teacher's
// list (block 0) through the own-words window's button of the level.
void openRun(Kind kind, qint32 block)
{
    if (block > 0) {
        openLevel(windowOf(kind), block);
    } else {
        goTo(Form3);
        click(Form3, "OwnWordsButton");
        OwnWords->WordsEdit->setPlainText(ownList);
        const char *buttons[] = {"EasyButton", "NormalButton", "HardButton", "DictationButton"};
        click(OwnWords, buttons[int(kind)]);
    }
    QCOMPARE(shownWindow(), windowOf(kind));
}

// The end display offers nothing, or the line of right first tries and the button.
void checkOffer(Kind kind, const QString &line)
{
    TForm *w = windowOf(kind);
    QVERIFY(!shown(w, mainButtonOf(kind)));
    QCOMPARE(shown(w, "FirstTryLabel"), !line.isEmpty());
    QCOMPARE(shown(w, "MistakesButton"), !line.isEmpty());
    if (!line.isEmpty()) {
        QCOMPARE(caption(w, "FirstTryLabel"), line);
        QCOMPARE(caption(w, "MistakesButton"), QStringLiteral("Работа над ошибками"));
    }
}

QStringList picked(const QStringList &asked, const QList<int> &places)
{
    QStringList questions;
    for (int p : places) questions << asked.value(p);
    return questions;
}

}  // namespace

class MistakesTest : public TrainerTest {
    Q_OBJECT

private slots:
    // A run with chosen mistakes gets the offer; its round asks exactly the questions missed,
    // in order and in the same form; a mistake in the round is offered again, alone; a round
    // without mistakes, and a run without any, end with no offer.
    void missedQuestionsAreAskedAgain_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<qint32>("block");
        QTest::addColumn<QList<int>>("misses");
        QTest::newRow("easy, block 2") << Kind::Easy << 2 << QList<int>{0, 3};
        QTest::newRow("easy, block 1's variants") << Kind::Easy << 1 << QList<int>{1, 2, 6};
        QTest::newRow("easy, block 15, the last word") << Kind::Easy << 15 << QList<int>{3};
        QTest::newRow("easy, no mistakes") << Kind::Easy << 7 << QList<int>{};
        QTest::newRow("normal, block 1") << Kind::Normal << 1 << QList<int>{0, 2};
        QTest::newRow("normal, block 9, all") << Kind::Normal << 9 << QList<int>{0, 1, 2};
        QTest::newRow("normal, no mistakes") << Kind::Normal << 4 << QList<int>{};
        QTest::newRow("hard, block 9") << Kind::Hard << 9 << QList<int>{0, 2};
        QTest::newRow("hard, block 13") << Kind::Hard << 13 << QList<int>{6};
        QTest::newRow("hard, no mistakes") << Kind::Hard << 3 << QList<int>{};
        QTest::newRow("own list, easy") << Kind::Easy << 0 << QList<int>{1, 4};
        QTest::newRow("own list, normal") << Kind::Normal << 0 << QList<int>{0};
        QTest::newRow("own list, hard") << Kind::Hard << 0 << QList<int>{2, 3};
        QTest::newRow("own list, dictation") << Kind::Dictation << 0 << QList<int>{0, 4};
        QTest::newRow("own list, dictation, no mistakes") << Kind::Dictation << 0 << QList<int>{};
    }

    void missedQuestionsAreAskedAgain()
    {
        QFETCH(Kind, kind);
        QFETCH(qint32, block);
        QFETCH(QList<int>, misses);
        SpeechRecorder said;
        openRun(kind, block);

        const QStringList asked = playToTheEnd(kind, misses, said);
        QVERIFY(asked.size() >= 3);
        if (misses.isEmpty()) {
            checkOffer(kind, QString());
            return;
        }
        const auto n = asked.size();
        checkOffer(kind, QStringLiteral("С первого раза: %1 из %2").arg(n - misses.size()).arg(n));

        // The round misses its last question again; the next round asks that one alone.
        const QList<int> again{int(misses.size()) - 1};
        QCOMPARE(playRound(kind, again, said), picked(asked, misses));
        checkOffer(kind, QStringLiteral("С первого раза: %1 из %2").arg(misses.size() - 1).arg(misses.size()));
        QCOMPARE(playRound(kind, {}, said), QStringList{asked.value(misses.last())});
        checkOffer(kind, QString());
    }

    // The normal level's verdict at a round's end is the level's rule over the round's answers:
    // all three answered wrong are a poor run; in the round two of three right are good.
    void normalVerdictCountsTheRoundAlone()
    {
        SpeechRecorder said;
        openRun(Kind::Normal, 9);
        playToTheEnd(Kind::Normal, {0, 1, 2}, said);
        QCOMPARE(caption(Norma, "Label1"), QStringLiteral("Ты сделал много ошибок. Повтори слова!"));
        QVERIFY(!shown(Norma, "Image1"));
        playRound(Kind::Normal, {2}, said);
        QCOMPARE(caption(Norma, "Label1"), QStringLiteral("Молодец! Ты хорошо знаешь слова"));
        QVERIFY(shown(Norma, "Image1"));
        checkOffer(Kind::Normal, QStringLiteral("С первого раза: 2 из 3"));
        QCOMPARE(Norma->color(), QColor(0xB7, 0xCE, 0xFF));
        // The instruction, hidden by the first end of a run, stays hidden in the round.
        QVERIFY(!shown(Norma, "Label2"));
    }

    // Leaving from the offer, or from the middle of a round, and coming back starts the level
    // afresh: its first question, no offer, nothing of the mistakes kept.
    void leavingForgetsTheMistakes_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("back");
        QTest::addColumn<bool>("inRound");
        QTest::newRow("easy, from the offer") << Kind::Easy << QByteArray("Button2") << false;
        QTest::newRow("normal, from the round") << Kind::Normal << QByteArray("Button3") << true;
        QTest::newRow("hard, from the round") << Kind::Hard << QByteArray("Button2") << true;
    }

    void leavingForgetsTheMistakes()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, back);
        QFETCH(bool, inRound);
        SpeechRecorder said;
        TForm *w = windowOf(kind);
        openRun(kind, 8);
        const QStringList asked = playToTheEnd(kind, {1}, said);
        if (inRound) click(w, "MistakesButton");
        click(w, back.constData());
        QVERIFY(!w->isVisible());
        QVERIFY(!shown(w, "MistakesButton"));
        openRun(kind, 8);
        QCOMPARE(caption(w, mainButtonOf(kind)), QStringLiteral("Начать"));
        QCOMPARE(playToTheEnd(kind, {}, said), asked);
        checkOffer(kind, QString());
    }

    // By keyboard: at the end display Tab reaches the button, Space starts the round; a screen
    // reader hears the line and the offer once, after the praise.
    void theOfferByKeyboardAndScreenReader()
    {
        SpeechRecorder said;
        openRun(Kind::Hard, 9);
        const auto asked = playToTheEnd(Kind::Hard, {1}, said).size();
        QCOMPARE(asked, hardPairs(9).size());
        // The end display's three are the last heard, each once.
        const QStringList all = announcements(Hard);
        QVERIFY2(all.size() >= 3, qPrintable(all.join(u'/')));
        const QStringList heard = all.mid(all.size() - 3);
        QCOMPARE(all.filter(QStringLiteral("Работа над ошибками")).size(), 1);
        QCOMPARE(all.filter(QStringLiteral("С первого раза")).size(), 1);
        QVERIFY2(heard[0].contains(QStringLiteral("Молодец!")), qPrintable(heard.join(u'/')));
        const QString firstTries = QStringLiteral("С первого раза: %1 из %2").arg(asked - 1).arg(asked);
        QVERIFY2(heard[1].contains(firstTries), qPrintable(heard[1]));
        QVERIFY2(heard[2].contains(QStringLiteral("Работа над ошибками")), qPrintable(heard[2]));

        // The window shown by the hand-over is activated once the events are handled.
        QCoreApplication::processEvents();
        QWidget *offer = control(Hard, "MistakesButton");
        for (int k = 0; k < 8 && QApplication::focusWidget() != offer; ++k) {
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), offer);
        QTest::keyClick(offer, Qt::Key_Space);
        QVERIFY(shown(Hard, "Edit1"));
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Проверить"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Hard->Edit1));
    }

    // The offer comes up where the main button was: a double click on the last "Далее"
    // shows the end display and does not start the round.
    void aDoubleClickOnTheLastNextStaysAtTheEnd()
    {
        SpeechRecorder said;
        openRun(Kind::Easy, 9);
        const QStringList asked = playToTheEnd(Kind::Easy, {0}, said);
        // Back to the last question: leave, and replay it to its "Далее".
        click(Easy, "Button2");
        openRun(Kind::Easy, 9);
        for (qsizetype q = 0; q < asked.size(); ++q) {
            click(Easy, "Button1");
            answer(Kind::Easy, q == 0);
        }
        QCOMPARE(caption(Easy, "Button1"), QStringLiteral("Далее"));
        QWindow *native = Easy->windowHandle();
        QVERIFY(native);
        const QPoint at = Easy->Button1->geometry().center();
        QVERIFY(Easy->MistakesButton->geometry().contains(at));
        // Through the window, as the system delivers a double click.
        QTest::mouseDClick(native, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        checkOffer(Kind::Easy, QStringLiteral("С первого раза: %1 из %2").arg(asked.size() - 1).arg(asked.size()));
    }
};

TRAINER_TEST_MAIN(MistakesTest)
#include "test_mistakes.moc"
