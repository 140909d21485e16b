// The hard-level test window: the letters of a word shown mixed up, the pupil types the
// word, and the answer is judged by exact comparison.

#include "support/trainertest.h"

#include "app/fonts.h"

#include "app/colors.h"
#include "app/form.h"
#include "app/handover.h"
#include "app/picture.h"
#include "practice/unit4.h"
#include "shell/unit1.h"
#include "shell/unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

using unit4::A;
using unit4::OTV;
using unit4::TOTV;

namespace {

const QColor LightOrange = tkColor(0x80E2FF);
const QColor LightGreen = tkColor(0x72FA94);
const QColor LightRed = tkColor(0x7070FC);

const QString TaskLine = QStringLiteral("Составь верное слово из данных букв!");

// The hard-level lists of block 1 (" My Toys!") and block 9 ("In the Bath!"): shuffled
// line, right word.
const QList<QStringList> Block1 = {
    {"blalrinae", "ballerina"}, {"tdeyd brea", "teddy bear"}, {"odll", "doll"},
    {"tyo xbo", "toy box"},     {"shfel", "shelf"},           {"tyo sldireo", "toy soldier"},
    {"pnki", "pink"},
};
const QList<QStringList> Block9 = {{"ahtoobrm", "bathroom"}, {"thab", "bath"}, {"iivgln   oomr", "living room"}};

QLineEdit *edit() { return Hard->Edit1; }

// Types text into Edit1 key by key, as a keyboard does: Latin-1 letters through
// QTest::keyClicks, any other character (Cyrillic, a surrogate pair, a combining mark) as
// one key event carrying that character's text, the way a keyboard layout or input method
// delivers it.
void typeText(const QString &text)
{
    edit()->setFocus();
    bool latin = true;
    for (QChar c : text) latin = latin && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (latin) {
        QTest::keyClicks(edit(), text);
        return;
    }
    for (int i = 0; i < text.size(); ++i) {
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

// Pastes text into Edit1 through the clipboard and Ctrl+V.
void pasteText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    edit()->setFocus();
    QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
}

void replaceText(const QString &text)
{
    edit()->setFocus();
    QTest::keyClick(edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit(), Qt::Key_Delete);
    typeText(text);
}

// Opens the window from the window shown now, as a hard-level button does.
void openHard(qint32 block)
{
    TForm *current = shownWindow();
    if (!current) {
        Form1->show();
        current = Form1;
    }
    unit2::I = block;
    if (current != Hard) handOver(current, Hard);
}

// Label1 is sized to its caption and centred on top of Edit1.
void checkLabel1Placement()
{
    const QLabel *label = Hard->Label1;
    const QLineEdit *e = Hard->Edit1;
    QCOMPARE(label->geometry().bottom() + 1, e->y());
    QVERIFY2(qAbs((label->x() + label->width() / 2) - (e->x() + e->width() / 2)) <= 1, "Label1 not centred on Edit1");
    QCOMPARE(label->size(), label->sizeHint());
}

// Ready: what every showing of the window starts with.
void checkReady()
{
    QCOMPARE(shownWindow(), static_cast<TForm *>(Hard));
    QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Начать"));
    QCOMPARE(Hard->color(), LightOrange);
    QCOMPARE(caption(Hard, "Label3"), TaskLine);
    QVERIFY(shown(Hard, "Label4"));
    QVERIFY(shown(Hard, "Edit1"));
    QVERIFY(shown(Hard, "Label1"));
    QVERIFY(shown(Hard, "Button1"));
    QVERIFY(!shown(Hard, "Label2"));
    QVERIFY(!shown(Hard, "Label5"));
    QVERIFY(!shown(Hard, "Image1"));
    QCOMPARE(caption(Hard, "Edit1"), QString());
    QCOMPARE(OTV, QString());
    QCOMPARE(caption(Hard, "Label1"), QString());
    QCOMPARE(A, 0);
}

// Asking pair `pair` whose shuffled line is `shuffled`.
void checkAsking(qint32 pair, const QString &shuffled, const QString &word)
{
    QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Проверить"));
    QCOMPARE(caption(Hard, "Label1"), shuffled);
    QCOMPARE(TOTV, word);
    QCOMPARE(A, pair);
    QVERIFY(shown(Hard, "Edit1"));
    QVERIFY(shown(Hard, "Label1"));
    QVERIFY(!shown(Hard, "Label5"));
    checkLabel1Placement();
}

// Answered: the right word in place of the shuffled line, the box emptied, praise.
void checkAnswered(qint32 pairsDone, const QString &word)
{
    QCOMPARE(Hard->color(), LightGreen);
    QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Дальше"));
    QCOMPARE(caption(Hard, "Label1"), word);
    QCOMPARE(caption(Hard, "Edit1"), QString());
    QCOMPARE(OTV, QString());
    QCOMPARE(A, pairsDone);
    QVERIFY(shown(Hard, "Label5"));
    QVERIFY(!shown(Hard, "Label2"));
    checkLabel1Placement();
}

void checkWrong(qint32 pair, const QString &shuffled, const QString &word, const QString &typed)
{
    QCOMPARE(Hard->color(), LightRed);
    QVERIFY(shown(Hard, "Label2"));
    QCOMPARE(caption(Hard, "Edit1"), typed);
    QCOMPARE(OTV, typed);
    checkAsking(pair, shuffled, word);
}

// Answers the pairs of `list` from `from` up to (not including) `to`.
void answerRight(const QList<QStringList> &list, int from, int to)
{
    for (int k = from; k < to; ++k) {
        click(Hard, "Button1");
        checkAsking(k, list[k][0], list[k][1]);
        typeText(list[k][1]);
        click(Hard, "Button1");
        checkAnswered(k + 1, list[k][1]);
    }
}

void checkEndScreen(qint32 pairs)
{
    QCOMPARE(shownWindow(), static_cast<TForm *>(Hard));
    QVERIFY(shown(Hard, "Image1"));
    QVERIFY(!shown(Hard, "Edit1"));
    QVERIFY(!shown(Hard, "Label1"));
    QVERIFY(!shown(Hard, "Button1"));
    QVERIFY(!shown(Hard, "Label4"));
    QVERIFY(!shown(Hard, "Label5"));
    QVERIFY(!shown(Hard, "Label2"));
    QVERIFY(shown(Hard, "Label3"));
    QVERIFY(shown(Hard, "Button2"));
    QVERIFY(shown(Hard, "Button3"));
    QCOMPARE(caption(Hard, "Label3"), QStringLiteral("Молодец!"));
    QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Проверить"));
    QCOMPARE(caption(Hard, "Label1"), QStringLiteral("0"));
    QCOMPARE(Hard->color(), LightOrange);
    QCOMPARE(TOTV, QStringLiteral("0"));
    QCOMPARE(A, pairs);
}

} // namespace

class HardTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts from the main page, having left the window the pupil's way.
        if (Hard->isVisible()) click(Hard, "Button2");
        if (!shownWindow()) Form1->show();
    }

    void cleanup() { failOnErrorReports(); }

    void windowAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("textColour");
        QTest::newRow("Label3") << "Label3" << QRect(27, 24, 561, 34) << "Century" << 29 << true << tkColor(0x800040);
        QTest::newRow("Label4") << "Label4" << QRect(168, 64, 302, 46) << "Calibri" << 19 << true << tkColor(0x6F1321);
        QTest::newRow("Edit1") << "Edit1" << QRect(176, 168, 264, 44) << "Calibri" << 29 << false << QColor();
        QTest::newRow("Label2") << "Label2" << QRect(152, 216, 303, 90) << "Calibri" << 37 << false << tkColor(0x7C4765);
        QTest::newRow("Label5") << "Label5" << QRect(231, 360, 153, 38) << "Century" << 32 << true << tkColor(0xB63630);
        QTest::newRow("Image1") << "Image1" << QRect(144, 96, 304, 328) << QString() << 0 << false << QColor();
        QTest::newRow("Button1") << "Button1" << QRect(176, 424, 251, 50) << "Sitka Text" << 21 << false << QColor();
        QTest::newRow("Button2") << "Button2" << QRect(13, 424, 120, 48) << "Sitka Text" << 15 << false << QColor();
        QTest::newRow("Button3") << "Button3" << QRect(469, 424, 131, 48) << "Sitka Text" << 15 << false << QColor();
    }

    void windowAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, textColour);
        openHard(1);
        QWidget *w = control(Hard, qPrintable(name));
        QVERIFY(w);
        if (!family.isEmpty()) {
            QCOMPARE(w->font().family(), installedFamily(family));
            QCOMPARE(w->font().pixelSize(), pixels);
            QCOMPARE(w->font().bold(), bold);
        }
        if (textColour.isValid()) QCOMPARE(w->palette().color(QPalette::WindowText), textColour);
        if (auto label = qobject_cast<QLabel *>(w)) {
            // Labels size themselves to their text from their designed corner, draw on the
            // window's colour, and their captions stay inside the window.
            QCOMPARE(label->pos(), geometry.topLeft());
            QCOMPARE(label->size(), label->sizeHint());
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY2(Hard->rect().contains(label->geometry()), "caption cut off by the window's edge");
        } else {
            QCOMPARE(w->geometry(), geometry);
        }
        if (auto button = qobject_cast<QPushButton *>(w)) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    void fixedCaptionsAndPicture()
    {
        openHard(1);
        QCOMPARE(caption(Hard, "Label4"),
                 QStringLiteral("                 Будь внимателен!\r\nВсе слова пиши строчными буквами"));
        QCOMPARE(caption(Hard, "Label2"), QStringLiteral("  Ответ неверный. \r\nПопробуй ещё раз!"));
        QCOMPARE(caption(Hard, "Label5"), QStringLiteral("Молодец!"));
        QCOMPARE(caption(Hard, "Button2"), QStringLiteral("На главную"));
        QCOMPARE(caption(Hard, "Button3"), QStringLiteral("Выбор уровня"));
        auto picture = control<TPicture>(Hard, "Image1");
        QVERIFY(picture);
        QCOMPARE(picture->source(), QStringLiteral(":/art/hard_teddy.svg"));
        QVERIFY(picture->hasPicture());
        QCOMPARE(picture->pictureSize(), QSize(291, 329));
        QVERIFY(!picture->stretch());
        QCOMPARE(Hard->Edit1->font().pixelSize(), 29);
        QCOMPARE(Hard->Label1->font().pixelSize(), 32);
        QCOMPARE(Hard->Label1->font().family(), installedFamily(QStringLiteral("Calibri")));
    }

    void tabOrderRunsEditThenTheButtons()
    {
        openHard(1);
        QApplication::setActiveWindow(Hard);
        QVERIFY(QTest::qWaitForWindowActive(Hard));
        Hard->Edit1->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Hard->Edit1));
        const QList<QWidget *> order = {Hard->Button1, Hard->Button2, Hard->Button3, Hard->Edit1};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void showingStartsReady()
    {
        openHard(1);
        checkReady();
        checkLabel1Placement();
    }

    // One word pair, "toy soldier" (block 1, pair 5), judged against many answers; after a
    // wrong one, the corrected answer is still accepted.
    void judgesTheTypedTextExactly_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << "toy soldier" << false << true;
        QTest::newRow("exact, pasted") << "toy soldier" << true << true;
        QTest::newRow("capital letter") << "Toy soldier" << false << false;
        QTest::newRow("all capitals") << "TOY SOLDIER" << false << false;
        QTest::newRow("leading blank") << " toy soldier" << false << false;
        QTest::newRow("trailing blank") << "toy soldier " << false << false;
        QTest::newRow("doubled blank") << "toy  soldier" << false << false;
        QTest::newRow("three blanks as in the shuffled line") << "toy   soldier" << false << false;
        QTest::newRow("no blank") << "toysoldier" << false << false;
        QTest::newRow("one word only") << "soldier" << false << false;
        QTest::newRow("the shuffled line") << "tyo sldireo" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("only blanks") << "   " << false << false;
        QTest::newRow("Cyrillic о look-alikes") << "tоy sоldier" << false << false;
        QTest::newRow("all Cyrillic look-alikes") << "тоу ѕоldіеr" << false << false;
        QTest::newRow("Russian word") << "солдатик" << false << false;
        QTest::newRow("emoji after the word") << "toy soldier🪖" << false << false;
        QTest::newRow("emoji alone") << "😀🧸" << false << false;
        QTest::newRow("combining acute on the last letter") << "toy soldier\u0301" << false << false;
        QTest::newRow("precomposed é") << "toy soldiér" << false << false;
        QTest::newRow("decomposed e and acute") << "toy soldie\u0301r" << false << false;
        QTest::newRow("no-break space") << "toy\u00A0soldier" << true << false;
        QTest::newRow("zero-width space") << "toy\u200Bsoldier" << true << false;
        QTest::newRow("tab instead of blank") << "toy\tsoldier" << true << false;
        QTest::newRow("control character at the end") << "toy soldier\u0007" << true << false;
        QTest::newRow("right-to-left mark") << "\u200Ftoy soldier" << true << false;
        QTest::newRow("paste of 100 000 characters") << QString(100000, QLatin1Char('x')) << true << false;
        QTest::newRow("the word behind 99 989 blanks")
            << QString(99989, QLatin1Char(' ')) + QStringLiteral("toy soldier") << true << false;
        QTest::newRow("the word repeated to 100 000 characters")
            << QStringLiteral("toy soldier").repeated(9091).left(100000) << true << false;
    }

    void judgesTheTypedTextExactly()
    {
        QFETCH(QString, answer);
        QFETCH(bool, paste);
        QFETCH(bool, right);
        openHard(1);
        answerRight(Block1, 0, 5);
        click(Hard, "Button1");
        checkAsking(5, "tyo sldireo", "toy soldier");

        paste ? pasteText(answer) : typeText(answer);
        // Whatever arrived is in the box, unchanged, and is the answer.
        QCOMPARE(Hard->Edit1->text(), answer);
        QCOMPARE(OTV, answer);
        click(Hard, "Button1");
        if (right) {
            checkAnswered(6, "toy soldier");
            return;
        }
        checkWrong(5, "tyo sldireo", "toy soldier", answer);
        // The box still takes keys after any paste, and the answer follows them.
        QTest::keyClick(Hard->Edit1, Qt::Key_End);
        QTest::keyClick(Hard->Edit1, Qt::Key_Z);
        QCOMPARE(OTV, answer + QLatin1Char('z'));
        QTest::keyClick(Hard->Edit1, Qt::Key_Backspace);
        QCOMPARE(OTV, answer);

        replaceText("toy soldier");
        QCOMPARE(OTV, QStringLiteral("toy soldier"));
        click(Hard, "Button1");
        checkAnswered(6, "toy soldier");
    }

    void wrongAnswersMayBeRetriedUntilRight()
    {
        openHard(1);
        click(Hard, "Button1");
        checkAsking(0, "blalrinae", "ballerina");
        const QStringList tries = {"balerina", "Ballerina", "", "ballerinaa"};
        for (const QString &wrong : tries) {
            replaceText(wrong);
            click(Hard, "Button1");
            checkWrong(0, "blalrinae", "ballerina", wrong);
        }
        // A second check of the same wrong text is still wrong.
        click(Hard, "Button1");
        checkWrong(0, "blalrinae", "ballerina", tries.last());
        replaceText("ballerina");
        click(Hard, "Button1");
        checkAnswered(1, "ballerina");
        QVERIFY(!shown(Hard, "Label2"));
        // The next word starts on light orange with no message.
        click(Hard, "Button1");
        QCOMPARE(Hard->color(), LightOrange);
        checkAsking(1, "tdeyd brea", "teddy bear");
        QVERIFY(!shown(Hard, "Label2"));
    }

    void wholeRunReachesTheEndScreen_data()
    {
        QTest::addColumn<qint32>("block");
        QTest::addColumn<QList<QStringList>>("pairs");
        QTest::newRow("block 1, seven words") << 1 << Block1;
        QTest::newRow("block 9, three words") << 9 << Block9;
    }

    void wholeRunReachesTheEndScreen()
    {
        QFETCH(qint32, block);
        QFETCH(QList<QStringList>, pairs);
        openHard(block);
        checkReady();
        answerRight(pairs, 0, int(pairs.size()));
        click(Hard, "Button1");
        checkEndScreen(qint32(pairs.size()));
    }

    void shuffledLineKeepsItsBlanks()
    {
        openHard(9);
        answerRight(Block9, 0, 2);
        click(Hard, "Button1");
        checkAsking(2, "iivgln   oomr", "living room");
        // Three blanks are drawn as three: the label is wider than with one.
        const QFontMetrics metrics(Hard->Label1->font());
        QVERIFY(Hard->Label1->width() >= metrics.horizontalAdvance(QStringLiteral("iivgln   oomr")));
        QVERIFY(Hard->Label1->width() > metrics.horizontalAdvance(QStringLiteral("iivgln oomr")));
    }

    void textTypedAfterARightAnswerAnswersTheNextWord_data()
    {
        QTest::addColumn<QString>("typedEarly");
        QTest::addColumn<bool>("right");
        QTest::newRow("the next word") << "bath" << true;
        QTest::newRow("the word just answered") << "bathroom" << false;
    }

    void textTypedAfterARightAnswerAnswersTheNextWord()
    {
        QFETCH(QString, typedEarly);
        QFETCH(bool, right);
        openHard(9);
        answerRight(Block9, 0, 1);
        typeText(typedEarly);
        QCOMPARE(OTV, typedEarly);
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Дальше"));
        click(Hard, "Button1");
        checkAsking(1, "thab", "bath");
        QCOMPARE(caption(Hard, "Edit1"), typedEarly);
        QCOMPARE(OTV, typedEarly);
        click(Hard, "Button1");
        if (right)
            checkAnswered(2, "bath");
        else
            checkWrong(1, "thab", "bath", typedEarly);
    }

    // No button is a default button: Enter in the box neither starts, checks nor moves on.
    void enterInTheEditDoesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void enterInTheEditDoesNothing()
    {
        QFETCH(int, key);
        openHard(1);
        QApplication::setActiveWindow(Hard);
        QVERIFY(QTest::qWaitForWindowActive(Hard));
        typeText("ballerina");
        QTest::keyClick(Hard->Edit1, Qt::Key(key));
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Начать"));
        QCOMPARE(caption(Hard, "Label1"), QString());

        replaceText(QString());
        click(Hard, "Button1");
        typeText("ballerina");  // the right answer, not checked by Enter
        QTest::keyClick(Hard->Edit1, Qt::Key(key));
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Проверить"));
        QCOMPARE(Hard->color(), LightOrange);
        QVERIFY(!shown(Hard, "Label2"));
        QCOMPARE(A, 0);
        QCOMPARE(OTV, QStringLiteral("ballerina"));

        click(Hard, "Button1");
        checkAnswered(1, "ballerina");
        QTest::keyClick(Hard->Edit1, Qt::Key(key));
        checkAnswered(1, "ballerina");
    }

    // Both ways out, from every state; coming back starts a new run.
    void leavingResetsForTheNextVisit_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("state");  // 0 ready, 1 asking after a wrong answer, 2 answered, 3 end screen
        const QStringList states = {"ready", "wrong answer", "answered", "end screen"};
        for (const char *button : {"Button2", "Button3"})
            for (int state = 0; state < states.size(); ++state)
                QTest::newRow(qPrintable(QStringLiteral("%1 from %2").arg(QLatin1String(button), states[state])))
                    << QString::fromLatin1(button) << state;
    }

    void leavingResetsForTheNextVisit()
    {
        QFETCH(QString, button);
        QFETCH(int, state);
        openHard(9);
        if (state >= 1) {
            click(Hard, "Button1");
            typeText("bathrom");
            click(Hard, "Button1");
        }
        if (state >= 2) {
            replaceText("bathroom");
            click(Hard, "Button1");
            typeText("ba");  // typed in the "Дальше" state
        }
        if (state == 3) {
            replaceText(QString());
            answerRight(Block9, 1, 3);
            click(Hard, "Button1");
            checkEndScreen(3);
        }
        const qint32 pairsBefore = A;
        const QString rightBefore = TOTV;
        const QString taskBefore = caption(Hard, "Label3");
        const bool picture = Hard->Image1->isVisibleTo(Hard);
        const bool praise = Hard->Label5->isVisibleTo(Hard);
        const bool hint = Hard->Label4->isVisibleTo(Hard);
        const bool box = Hard->Edit1->isVisibleTo(Hard);

        click(Hard, qPrintable(button));
        TForm *target = button == QLatin1String("Button2") ? static_cast<TForm *>(Form1) : static_cast<TForm *>(Form2);
        QCOMPARE(shownWindow(), target);
        // The resets of the way out...
        QCOMPARE(Hard->Edit1->text(), QString());
        QCOMPARE(OTV, QString());
        QVERIFY(!Hard->Label2->isVisibleTo(Hard));
        QCOMPARE(Hard->Label1->text(), QString());
        QCOMPARE(Hard->Button1->text(), QStringLiteral("Начать"));
        QCOMPARE(Hard->color(), LightOrange);
        // ...and nothing else until the next showing.
        QCOMPARE(A, pairsBefore);
        QCOMPARE(TOTV, rightBefore);
        QCOMPARE(Hard->Label3->text(), taskBefore);
        QCOMPARE(Hard->Image1->isVisibleTo(Hard), picture);
        QCOMPARE(Hard->Label5->isVisibleTo(Hard), praise);
        QCOMPARE(Hard->Label4->isVisibleTo(Hard), hint);
        QCOMPARE(Hard->Edit1->isVisibleTo(Hard), box);

        // Back again, to another block: a new run from its first word.
        openHard(1);
        checkReady();
        click(Hard, "Button1");
        checkAsking(0, "blalrinae", "ballerina");
        QCOMPARE(Hard->color(), LightOrange);
    }

    void clickOutsideTheBlockRangeDoesNothing_data()
    {
        QTest::addColumn<qint32>("block");
        QTest::newRow("0") << 0;
        QTest::newRow("16") << 16;
        QTest::newRow("-1") << -1;
    }

    void clickOutsideTheBlockRangeDoesNothing()
    {
        QFETCH(qint32, block);
        openHard(block);
        click(Hard, "Button1");
        checkReady();
        // Also in the middle of a run.
        unit2::I = 9;
        click(Hard, "Button1");
        typeText("bathroom");
        unit2::I = block;
        click(Hard, "Button1");
        checkAsking(0, "ahtoobrm", "bathroom");
        QCOMPARE(Hard->color(), LightOrange);
        QCOMPARE(OTV, QStringLiteral("bathroom"));
    }

    // A read behind the end of the list goes to the error report and ends the handler there.
    void failedReadIsReported()
    {
        openHard(9);
        answerRight(Block9, 0, 1);
        ReportRecorder reports;
        A = 4;  // behind the end pair of block 9's eight lines
        click(Hard, "Button1");
        QCOMPARE(reports.messages, QStringList{QStringLiteral("List index exceeds bounds (8)")});
        // The steps before the read ran, the ones after it did not.
        QCOMPARE(Hard->color(), LightOrange);
        QVERIFY(!shown(Hard, "Label5"));
        QCOMPARE(caption(Hard, "Label1"), QStringLiteral("bathroom"));
        QCOMPARE(TOTV, QStringLiteral("bathroom"));
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Дальше"));
        QCOMPARE(shownWindow(), static_cast<TForm *>(Hard));
    }
};

TRAINER_TEST_MAIN(HardTest)
#include "test_hard.moc"
