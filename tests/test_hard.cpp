// SPDX-License-Identifier: GPL-3.0-or-later
// The hard-level test window: the letters of a word shown mixed up, the pupil types the
// word, and the answer is judged by exact comparison.

#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "widgets/fonts.h"

#include "widgets/colors.h"
#include "widgets/form.h"
#include "widgets/handover.h"
#include "widgets/picture.h"
#include "practice/speaking.h"
#include "practice/hard.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "wordbanks/blockforms.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

using unit4::A;
using unit4::OTV;
using unit4::TOTV;

namespace {

// The window's colour tells the state of the run, and the checks below rely on it: light orange
// when ready, on a fresh question and on the end display, light green after a right answer, light
// red after a wrong one.
const QColor LightOrange = tkColor(0x80E2FF);
const QColor LightGreen = tkColor(0x72FA94);
const QColor LightRed = tkColor(0x7070FC);

// Label3 carries this line from the ready state on; the end display puts "Молодец!" in its place,
// so the caption also tells a finished run from a fresh one.
const QString TaskLine = QStringLiteral("Составь верное слово из данных букв!");

// A function and not a constant, so that Hard is read at each call and not while this file's
// constants are initialised.
QLineEdit *edit() { return Hard->Edit1; }

// Types text into Edit1 key by key, as a keyboard does: Latin-1 letters through
// QTest::keyClicks, any other character (Cyrillic, a surrogate pair, a combining mark) as
// one key event carrying that character's text, the way a keyboard layout or input method
// delivers it.
void typeText(const QString &text)
{
    edit()->setFocus();
    bool latin = true;
    // One character outside 0x20 to 0x7E sends the whole text down the event-by-event road below:
    // "bаll" with a Cyrillic а arrives as four events. Empty text stays Latin, and keyClicks then
    // sends nothing.
    for (QChar c : text) latin = latin && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (latin) {
        QTest::keyClicks(edit(), text);
        return;
    }
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair has to travel in one event, or the box would get half a character at a
        // time. For "😀🧸", four UTF-16 units, n is 2 at i = 0 and again at i = 2, which makes two
        // events. A high surrogate at the very end has no partner and goes alone.
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        // The loop's own ++i covers one unit, so only the rest of a pair is added here.
        i += n - 1;
    }
}

// Pastes text into Edit1 through the clipboard and Ctrl+V.
void pasteText(const QString &text)
{
    // The text goes in by the box's own paste, in one insertion, so the length bound cuts it as it
    // would cut a pupil's paste. This also makes texts of 100 000 characters practical, which key
    // by key would be slow.
    QGuiApplication::clipboard()->setText(text);
    edit()->setFocus();
    QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
}

// Empties the box by keys and then types. typeText adds to what the box holds, so without the
// clearing "doll" typed after "ифдд" would give both words. With empty text this is simply a way
// to clear the box.
void replaceText(const QString &text)
{
    edit()->setFocus();
    QTest::keyClick(edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit(), Qt::Key_Delete);
    typeText(text);
}

// Opens the window from the window shown now, as a hard-level button does.
void openHard(qint32 block) { openLevel(Hard, block); }

// Label1 is sized to its caption and centred on top of Edit1.
void checkLabel1Placement()
{
    const QLabel *label = Hard->Label1;
    const QLineEdit *e = Hard->Edit1;
    // QRect::bottom() is the last row inside the label, y + height - 1, hence the + 1. With Edit1
    // at y = 168 the label's last row must be 167, touching the box without overlapping it.
    QCOMPARE(label->geometry().bottom() + 1, e->y());
    // Halving an odd width drops half a pixel, so the two centres may differ by one. Edit1 at x =
    // 176 with width 264 has its centre at 308; a label centre of 307 to 309 passes.
    QVERIFY2(qAbs((label->x() + label->width() / 2) - (e->x() + e->width() / 2)) <= 1, "Label1 not centred on Edit1");
    // A label that kept the size of an earlier caption would fail here, even if it happened to be
    // centred.
    QCOMPARE(label->size(), label->sizeHint());
}

// Ready: what every showing of the window starts with.
void checkReady()
{
    // TOTV is left out on purpose of the state compared here: the ready state makes no demand on
    // it, and after an earlier visit it may still hold that run's word. A and OTV, on the other
    // hand, must start at 0 and empty.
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
    // Colour, Label2 and the text in Edit1 are left to the caller, because they differ between
    // questions: checkWrong calls this on a red window with the message shown, and a new question
    // may already hold text typed before "Дальше" was pressed.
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
    // A has moved on by the time the praise is shown: after the first right answer A is 1, while
    // Label1 still shows the word of pair 0. Callers therefore pass the number of pairs done, not
    // the index of the pair just answered.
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
    // A wrong answer leaves the question open. The typed text stays in the box for correcting, and
    // A, TOTV and the shuffled line are those of the same pair, which is why the asking check
    // closes this one.
    QCOMPARE(Hard->color(), LightRed);
    QVERIFY(shown(Hard, "Label2"));
    QCOMPARE(caption(Hard, "Edit1"), typed);
    QCOMPARE(OTV, typed);
    checkAsking(pair, shuffled, word);
}

// Answers the pairs of `list` from `from` up to (not including) `to`.
void answerRight(const QList<QStringList> &list, int from, int to)
{
    // The first click must find the button on "Начать" or "Дальше", with A equal to `from` and the
    // box empty, because the word is typed after whatever is there. The loop ends in the answered
    // state of pair to - 1; the step to the end display needs one more click. With from equal to
    // to nothing is clicked.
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
    // The list closes with an end pair behind the real ones. Reading it leaves "0" in TOTV and in
    // the now hidden Label1, and A stays at the number of real pairs, since the end pair is never
    // answered. Button1 is hidden too, but its caption has already gone on to "Проверить".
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

// The most the answer box holds; longer input is cut there.
constexpr int AnswerBound = 256;

// Answers made from a right word (and its shuffled line): typed or pasted, right or not.
struct AnswerVariant {
    // Becomes the row's name in judgesTheTypedTextExactly_data, so a failing answer can be told
    // from the test's output.
    const char *name;
    // Chooses pasteText over typeText. The very long answers and the ones with tabs, control or
    // invisible characters are pasted.
    bool paste;
    // The expected verdict. The test also compares it with answer == word, so a row whose change
    // did not touch the word fails at once and is not mistaken for a wrong answer.
    bool right;
    // Builds the answer when the row runs, from the pair found in the block's list, so no row
    // depends on a particular word. The lambdas below capture nothing, which lets them convert to
    // this plain function pointer.
    QString (*make)(const QString &word, const QString &shuffled);
};

// Text without `from` comes back unchanged. The variants that use this need a blank in the word,
// which the search in judgesTheTypedTextExactly makes sure of.
QString replaceFirst(QString text, QChar from, const QString &to)
{
    const qsizetype at = text.indexOf(from);
    return at < 0 ? text : text.replace(at, 1, to);
}

// Works like replaceFirst from the other end: "toy soldier" with e replaced by é gives "toy
// soldiér". It relies on the word having an "e".
QString replaceLast(QString text, QChar from, const QString &to)
{
    const qsizetype at = text.lastIndexOf(from);
    return at < 0 ? text : text.replace(at, 1, to);
}

// Latin letters swapped for the Cyrillic letters that look like them.
QString lookAlikes(const QString &word, const QString &latin)
{
    // The two strings are parallel: the letter at one index of `from` looks like the letter at the
    // same index of `cyrillic`. A new letter must go into both at the same place, and `latin` may
    // hold only letters found in `from`, or indexOf gives -1 and the lookup is out of range. For
    // "toy soldier" with "o" two letters change; with the whole set only l, d, r and the blank
    // stay Latin.
    const QString cyrillic = QStringLiteral("асеіорѕтху");
    const QString from = QStringLiteral("aceiopstxy");
    QString out = word;
    for (QChar &c : out)
        if (latin.contains(c)) c = cyrillic[from.indexOf(c)];
    return out;
}

// The rows assume a word with a blank, an "o" and an "e". For the eleven characters of "toy
// soldier" the rows at the bound work out so: 245 blanks and the word make 256 and fit whole, yet
// the blanks make the answer wrong; the word and 246 blanks make 257, and the cut still leaves 245
// blanks behind it. With 100 000 characters in all, only blanks survive the cut and the word is
// lost.
const AnswerVariant answerVariants[] = {
    {"exact", false, true, [](const QString &w, const QString &) { return w; }},
    {"exact, pasted", true, true, [](const QString &w, const QString &) { return w; }},
    {"capital letter", false, false, [](const QString &w, const QString &) { return w.left(1).toUpper() + w.mid(1); }},
    {"all capitals", false, false, [](const QString &w, const QString &) { return w.toUpper(); }},
    {"leading blank", false, false, [](const QString &w, const QString &) { return QLatin1Char(' ') + w; }},
    {"trailing blank", false, false, [](const QString &w, const QString &) { return w + QLatin1Char(' '); }},
    {"doubled blank", false, false,
     [](const QString &w, const QString &) { return replaceFirst(w, u' ', QStringLiteral("  ")); }},
    {"three blanks", false, false,
     [](const QString &w, const QString &) { return replaceFirst(w, u' ', QStringLiteral("   ")); }},
    {"no blank", false, false, [](const QString &w, const QString &) { return QString(w).remove(QLatin1Char(' ')); }},
    {"last word only", false, false, [](const QString &w, const QString &) { return w.mid(w.lastIndexOf(u' ') + 1); }},
    {"the shuffled line", false, false, [](const QString &, const QString &s) { return s; }},
    {"empty", false, false, [](const QString &, const QString &) { return QString(); }},
    {"only blanks", false, false, [](const QString &, const QString &) { return QStringLiteral("   "); }},
    {"Cyrillic о look-alikes", false, false,
     [](const QString &w, const QString &) { return lookAlikes(w, QStringLiteral("o")); }},
    {"all Cyrillic look-alikes", false, false,
     [](const QString &w, const QString &) { return lookAlikes(w, QStringLiteral("aceiopstxy")); }},
    {"Russian word", false, false, [](const QString &, const QString &) { return QStringLiteral("солдатик"); }},
    {"emoji after the word", false, false,
     [](const QString &w, const QString &) { return w + QStringLiteral("🪖"); }},
    {"emoji alone", false, false, [](const QString &, const QString &) { return QStringLiteral("😀🧸"); }},
    {"combining acute on the last letter", false, false,
     [](const QString &w, const QString &) { return w + QChar(0x0301); }},
    {"precomposed é", false, false,
     [](const QString &w, const QString &) { return replaceLast(w, u'e', QStringLiteral("é")); }},
    {"decomposed e and acute", false, false,
     [](const QString &w, const QString &) { return replaceLast(w, u'e', QStringLiteral("e\u0301")); }},
    {"no-break space", true, false,
     [](const QString &w, const QString &) { return replaceFirst(w, u' ', QStringLiteral("\u00A0")); }},
    {"zero-width space", true, false,
     [](const QString &w, const QString &) { return replaceFirst(w, u' ', QStringLiteral("\u200B")); }},
    {"tab instead of blank", true, false,
     [](const QString &w, const QString &) { return replaceFirst(w, u' ', QStringLiteral("\t")); }},
    {"control character at the end", true, false, [](const QString &w, const QString &) { return w + QChar(0x0007); }},
    {"right-to-left mark", true, false, [](const QString &w, const QString &) { return QChar(0x200F) + w; }},
    {"paste of 100 000 characters, cut at the bound", true, false,
     [](const QString &, const QString &) { return QString(100000, QLatin1Char('x')); }},
    {"the word behind blanks, exactly at the bound", true, false,
     [](const QString &w, const QString &) { return QString(AnswerBound - w.size(), QLatin1Char(' ')) + w; }},
    {"the word, then blanks up to one past the bound", true, false,
     [](const QString &w, const QString &) { return w + QString(AnswerBound + 1 - w.size(), QLatin1Char(' ')); }},
    {"mixed scripts and emoji, 100 000 characters", true, false,
     [](const QString &, const QString &) { return QStringLiteral("аб😀c\u0301 ي").repeated(10000).left(100000); }},
    {"the word behind blanks, 100 000 characters in all", true, false,
     [](const QString &w, const QString &) { return QString(100000 - w.size(), QLatin1Char(' ')) + w; }},
    {"the word repeated to 100 000 characters", true, false,
     [](const QString &w, const QString &) { return w.repeated(100000 / w.size() + 1).left(100000); }},
};

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. The tests work on the one window Hard and on the globals A, OTV, TOTV and
// unit2::I, so they go in through openHard, whose showing of the window puts back the starting
// state.
class HardTest : public TrainerTest {
    Q_OBJECT

private slots:
    void windowAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("textColour");
        // An empty family skips the three font checks and an invalid QColor skips the colour
        // check, as in the row for Image1. For labels only the corner of the rectangle is
        // compared, since their size follows the caption.
        QTest::newRow("Label3") << "Label3" << QRect(27, 24, 561, 34) << "Century" << 29 << true << tkColor(0x800040);
        QTest::newRow("Label4") << "Label4" << QRect(168, 64, 302, 46) << "Calibri" << 19 << true << tkColor(0x6F1321);
        QTest::newRow("Edit1") << "Edit1" << QRect(176, 168, 264, 44) << "Calibri" << 29 << false << QColor();
        QTest::newRow("Label2") << "Label2" << QRect(152, 216, 303, 90) << "Calibri" << 37 << false
                                << tkColor(0x7C4765);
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
            // The size comes from the caption in the installed font, so the designed width and
            // height in the row cannot be compared.
            QCOMPARE(label->size(), label->sizeHint());
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY2(Hard->rect().contains(label->geometry()), "caption cut off by the window's edge");
        } else {
            QCOMPARE(w->geometry(), geometry);
        }
        if (auto button = qobject_cast<QPushButton *>(w)) {
            // In a dialog, Enter presses a default or auto-default button. These two properties
            // are what enterInTheEditDoesNothing depends on.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    void fixedCaptionsAndPicture()
    {
        openHard(1);
        // The leading blanks and the \r\n belong to the caption: they place the short first line
        // over the longer second one, and as plain text they are drawn as they stand.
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
        // Without stretching, the picture keeps its own 291 by 329 pixels whatever the size of the
        // control that holds it.
        QVERIFY(!picture->stretch());
        QCOMPARE(Hard->Edit1->font().pixelSize(), 29);
        QCOMPARE(Hard->Label1->font().pixelSize(), 32);
        QCOMPARE(Hard->Label1->font().family(), installedFamily(QStringLiteral("Calibri")));
    }

    // The answer box's own menu speaks Russian, as the rest of the program does.
    void answerBoxMenuIsRussian()
    {
        openHard(1);
        // createStandardContextMenu hands the menu over to its caller, so the unique_ptr deletes
        // it. The menu is only read and never opened, so nothing waits for a click.
        std::unique_ptr<QMenu> menu(Hard->Edit1->createStandardContextMenu());
        QStringList texts;
        // Separators have no text and would fail the search for a Cyrillic letter.
        for (const QAction *action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        // With no texts at all the loop below would pass without checking anything.
        QVERIFY(!texts.isEmpty());
        // One Cyrillic letter is enough, because an entry's text may also carry a shortcut such as
        // Ctrl+C in Latin letters.
        const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        for (const QString &text : texts) QVERIFY2(cyrillic.match(text).hasMatch(), qPrintable(text));
    }

    // While the answer box holds a Cyrillic letter a hint asks for the English keyboard;
    // judging stays as it is.
    void keyboardHintFollowsTheTypedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("hint");
        // The hint goes by Cyrillic letters, not by everything that isn't Latin: the Greek and
        // emoji rows expect none, while one Cyrillic а among Latin letters is enough to bring it
        // up.
        QTest::newRow("Latin") << "ball" << false << false;
        QTest::newRow("Russian layout") << "ифдд" << false << true;
        QTest::newRow("one Cyrillic look-alike") << "bаll" << false << true;
        QTest::newRow("ё alone") << "ё" << false << true;
        QTest::newRow("Latin, digits and blanks") << "toy 2 box" << false << false;
        QTest::newRow("Greek") << "αβγ" << false << false;
        QTest::newRow("emoji") << "😀🧸" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("100 000 Latin characters") << QString(100000, QLatin1Char('x')) << true << false;
        // This row and the next lie on both sides of the bound: 255 x and ж make 256 characters,
        // so ж is kept and the hint shows; 256 x and ж make 257, so ж is cut off and no hint may
        // appear. The hint has to follow what the box holds, not what was pasted.
        QTest::newRow("Cyrillic at the very end of the bound")
            << QString(AnswerBound - 1, QLatin1Char('x')) + QStringLiteral("ж") << true << true;
        QTest::newRow("Cyrillic beyond the bound, cut off")
            << QString(AnswerBound, QLatin1Char('x')) + QStringLiteral("ж") << true << false;
    }

    void keyboardHintFollowsTheTypedText()
    {
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(bool, hint);
        openHard(1);
        click(Hard, "Button1");
        paste ? pasteText(text) : typeText(text);
        QCOMPARE(shown(Hard, "LayoutHint"), hint);
        // The caption is checked in the rows without a hint as well, since it is there whether or
        // not the label is shown.
        QVERIFY(caption(Hard, "LayoutHint").startsWith(QStringLiteral("Переключи клавиатуру на английский язык")));
        // Clearing the box, or typing over it in Latin, takes the hint away.
        replaceText(QStringLiteral("doll"));
        QVERIFY(!shown(Hard, "LayoutHint"));
    }

    // The hint through a run: after a wrong check, a right one, "Дальше", and the end.
    void keyboardHintThroughARun()
    {
        const QList<QStringList> pairs = hardPairs(9);
        openHard(9);
        click(Hard, "Button1");
        typeText(QStringLiteral("ифдд"));
        QVERIFY(shown(Hard, "LayoutHint"));
        click(Hard, "Button1");
        checkWrong(0, pairs[0][0], pairs[0][1], QStringLiteral("ифдд"));
        QVERIFY(shown(Hard, "LayoutHint"));
        // The hint covers nothing that is shown with it.
        for (QWidget *w : Hard->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != Hard->LayoutHint && w->isVisible())
                QVERIFY2(!w->geometry().intersects(Hard->LayoutHint->geometry()), qPrintable(w->objectName()));
        // No button is pressed between this and the next line: the hint must go with the text
        // itself, not with the next check.
        replaceText(pairs[0][1]);
        QVERIFY(!shown(Hard, "LayoutHint"));
        click(Hard, "Button1");
        checkAnswered(1, pairs[0][1]);
        // The right answer emptied the box and so took the hint away. Letters typed now are kept
        // for the next question, so the hint has to return here and still be there after "Дальше".
        typeText(QStringLiteral("ифер"));  // typed in the "Дальше" state
        QVERIFY(shown(Hard, "LayoutHint"));
        // The praise is shown only in the answered state, so the loop above, run after a wrong
        // answer, did not meet it.
        QVERIFY(!Hard->Label5->geometry().intersects(Hard->LayoutHint->geometry()));
        click(Hard, "Button1");
        QVERIFY(shown(Hard, "LayoutHint"));
        // Pair 1 is answered by hand because the box already holds text, which answerRight doesn't
        // allow for. The check that follows empties the box, and answerRight can go on from pair
        // 2.
        replaceText(pairs[1][1]);
        click(Hard, "Button1");
        answerRight(pairs, 2, int(pairs.size()));
        // Leaves a Cyrillic letter in the box on purpose, so that the end display has a hint to
        // hide.
        typeText(QStringLiteral("ж"));
        click(Hard, "Button1");
        checkEndScreen(qint32(pairs.size()));
        QVERIFY(!shown(Hard, "LayoutHint"));
    }

    void tabOrderRunsEditThenTheButtons()
    {
        openHard(1);
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // window must be active before focus can be compared.
        QApplication::setActiveWindow(Hard);
        QVERIFY(QTest::qWaitForWindowActive(Hard));
        Hard->Edit1->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Hard->Edit1));
        // The speaker button comes last, after the window's own controls.
        const QList<QWidget *> order = {Hard->Button1, Hard->Button2, Hard->Button3, Hard->SpeakerButton, Hard->Edit1};
        for (QWidget *next : order) {
            // The key goes to the widget that has the focus now, so each step starts where the one
            // before it ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void showingStartsReady()
    {
        openHard(1);
        checkReady();
        // The placement has to hold for the empty caption too, before any word has been shown.
        checkLabel1Placement();
    }

    // One word pair of block 1 whose word has a blank, an "o" and an "e" ("toy soldier" in
    // the shipped list), judged against many answers made from it; after a wrong one, the
    // corrected answer is still accepted.
    void judgesTheTypedTextExactly_data()
    {
        QTest::addColumn<int>("variant");
        // A row holds only the index into answerVariants; the test looks up the verdict and the
        // function there.
        for (int k = 0; k < int(std::size(answerVariants)); ++k) QTest::newRow(answerVariants[k].name) << k;
    }

    void judgesTheTypedTextExactly()
    {
        QFETCH(int, variant);
        const AnswerVariant &v = answerVariants[variant];
        const QList<QStringList> pairs = hardPairs(1);
        qsizetype pair = 0;
        // The bounds test comes first, so the list is never read past its end. When no word fits,
        // pair stops at pairs.size(), and the check below ends the test before that index is used.
        while (pair < pairs.size()
               && !(pairs[pair][1].contains(u' ') && pairs[pair][1].contains(u'o') && pairs[pair][1].contains(u'e')))
            ++pair;
        QVERIFY2(pair < pairs.size(), "block 1 has no word with a blank, an o and an e");
        const QString shuffled = pairs[pair][0], word = pairs[pair][1];
        const QString answer = v.make(word, shuffled);
        // Guards the table itself: a variant meant to be wrong that left this word unchanged is
        // caught here, before the window is judged by it.
        QCOMPARE(answer == word, v.right);

        openHard(1);
        // The pairs before the chosen one are answered right, since a run can't be entered in the
        // middle. The box is empty afterwards, so the answer goes in alone.
        answerRight(pairs, 0, int(pair));
        click(Hard, "Button1");
        checkAsking(qint32(pair), shuffled, word);

        QCOMPARE(Hard->Edit1->maxLength(), AnswerBound);
        v.paste ? pasteText(answer) : typeText(answer);
        // Whatever arrived is in the box, unchanged up to the bound, and is the answer.
        const QString kept = answer.left(AnswerBound);
        QCOMPARE(Hard->Edit1->text(), kept);
        QCOMPARE(OTV, kept);
        click(Hard, "Button1");
        if (v.right) {
            checkAnswered(qint32(pair) + 1, word);
            return;
        }
        checkWrong(qint32(pair), shuffled, word, kept);
        // The box still takes keys after any paste, and the answer follows them; a full box
        // takes no more.
        QTest::keyClick(Hard->Edit1, Qt::Key_End);
        // After End the z lands behind the kept text: eleven characters become twelve, while a box
        // with 256 stays as it is.
        QTest::keyClick(Hard->Edit1, Qt::Key_Z);
        QCOMPARE(OTV, kept.size() < AnswerBound ? kept + QLatin1Char('z') : kept);
        // Backspace only where the z went in. In a full box it would remove the last character of
        // the answer itself.
        if (kept.size() < AnswerBound) {
            QTest::keyClick(Hard->Edit1, Qt::Key_Backspace);
            QCOMPARE(OTV, kept);
        }

        replaceText(word);
        QCOMPARE(OTV, word);
        click(Hard, "Button1");
        checkAnswered(qint32(pair) + 1, word);
    }

    void wrongAnswersMayBeRetriedUntilRight()
    {
        const QList<QStringList> pairs = hardPairs(1);
        const QString shuffled = pairs[0][0], word = pairs[0][1];
        openHard(1);
        click(Hard, "Button1");
        checkAsking(0, shuffled, word);
        // For a word such as "ball" the tries are "bal", "Ball", nothing, and "balll": one letter
        // short, a capital, empty, and one letter too many. The second needs a word that begins
        // with a small letter.
        const QStringList tries = {word.left(word.size() - 1), word.left(1).toUpper() + word.mid(1), QString(),
                                   word + word.right(1)};
        for (const QString &wrong : tries) {
            replaceText(wrong);
            click(Hard, "Button1");
            checkWrong(0, shuffled, word, wrong);
        }
        // A second check of the same wrong text is still wrong.
        click(Hard, "Button1");
        checkWrong(0, shuffled, word, tries.last());
        replaceText(word);
        click(Hard, "Button1");
        checkAnswered(1, word);
        QVERIFY(!shown(Hard, "Label2"));
        // The next word starts on light orange with no message.
        click(Hard, "Button1");
        // Only the step to the next word is looked at here; in the answered state before it the
        // window was green.
        QCOMPARE(Hard->color(), LightOrange);
        checkAsking(1, pairs[1][0], pairs[1][1]);
        QVERIFY(!shown(Hard, "Label2"));
    }

    void wholeRunReachesTheEndScreen_data()
    {
        QTest::addColumn<qint32>("block");
        for (const BlockInfo &b : blockTable) QTest::addRow("block %d", b.number) << b.number;
    }

    void wholeRunReachesTheEndScreen()
    {
        QFETCH(qint32, block);
        const QList<QStringList> pairs = hardPairs(block);
        openHard(block);
        checkReady();
        // The last right answer still shows "Дальше". The end display comes with the click after
        // it, not with the check of the last word.
        answerRight(pairs, 0, int(pairs.size()));
        click(Hard, "Button1");
        checkEndScreen(qint32(pairs.size()));
    }

    // A shuffled line with a run of blanks is drawn with all of them. The line is looked up
    // in the lists; the content test pins that the lists have one.
    void shuffledLineKeepsItsBlanks()
    {
        int block = 0;
        qsizetype pair = 0;
        QList<QStringList> pairs;
        // Block numbers start at 1, so 0 means nothing found yet. The loop stops as soon as block
        // is set, which leaves pairs and pair at the line that was found; another turn would
        // overwrite both.
        for (int b = 1; b <= blockCount && !block; ++b) {
            pairs = hardPairs(b);
            for (pair = 0; pair < pairs.size() && !pairs[pair][0].contains(QStringLiteral("   ")); ++pair) {
            }
            if (pair < pairs.size()) block = b;
        }
        // The block must be known before pairs[pair] is read, because after a search without
        // result pair lies behind the end of the last list.
        if (!block) QSKIP("no shuffled line of the lists has three blanks in a row");
        const QString shuffled = pairs[pair][0];
        openHard(block);
        answerRight(pairs, 0, int(pair));
        click(Hard, "Button1");
        checkAsking(qint32(pair), shuffled, pairs[pair][1]);
        // Three blanks are drawn as three: the label is wider than with one.
        const QFontMetrics metrics(Hard->Label1->font());
        // A label that folded runs of blanks, as rich text does, would be narrower than the full
        // line. The second comparison measures the line with three blanks folded to one, so it
        // fails for such a label even if the first were loosened.
        QVERIFY(Hard->Label1->width() >= metrics.horizontalAdvance(shuffled));
        QVERIFY(Hard->Label1->width()
                > metrics.horizontalAdvance(QString(shuffled).replace(QStringLiteral("   "), QStringLiteral(" "))));
    }

    void textTypedAfterARightAnswerAnswersTheNextWord_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("the next word") << true;
        QTest::newRow("the word just answered") << false;
    }

    void textTypedAfterARightAnswerAnswersTheNextWord()
    {
        QFETCH(bool, right);
        const QList<QStringList> pairs = hardPairs(9);
        // Index 1 is the word asked next, index 0 the one just answered. The same early typing is
        // thus judged once as right and once as wrong, always against the new question.
        const QString typedEarly = pairs[right ? 1 : 0][1];
        openHard(9);
        answerRight(pairs, 0, 1);
        typeText(typedEarly);
        // OTV follows the box at each change, also while the button shows "Дальше" and no question
        // is open.
        QCOMPARE(OTV, typedEarly);
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Дальше"));
        click(Hard, "Button1");
        checkAsking(1, pairs[1][0], pairs[1][1]);
        // "Дальше" doesn't empty the box; only a right answer or leaving the window does that. The
        // text typed early is the answer that the next click checks.
        QCOMPARE(caption(Hard, "Edit1"), typedEarly);
        QCOMPARE(OTV, typedEarly);
        click(Hard, "Button1");
        if (right)
            checkAnswered(2, pairs[1][1]);
        else
            checkWrong(1, pairs[1][0], pairs[1][1], typedEarly);
    }

    // No button is a default button: Enter in the box neither starts, checks nor moves on.
    void enterInTheEditDoesNothing_data()
    {
        QTest::addColumn<int>("key");
        // Return is the key of the main block and Enter the one on the number pad; Qt reports them
        // as different keys.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void enterInTheEditDoesNothing()
    {
        QFETCH(int, key);
        const QString word = hardPairs(1)[0][1];
        openHard(1);
        QApplication::setActiveWindow(Hard);
        QVERIFY(QTest::qWaitForWindowActive(Hard));
        // Typed before the run starts, so Enter has a chance to act as "Начать".
        typeText(word);
        QTest::keyClick(Hard->Edit1, Qt::Key(key));
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Начать"));
        QCOMPARE(caption(Hard, "Label1"), QString());

        // Starting the run would keep the text typed in the ready state, and the word typed below
        // would then be added to it and be wrong.
        replaceText(QString());
        click(Hard, "Button1");
        typeText(word);  // the right answer, not checked by Enter
        QTest::keyClick(Hard->Edit1, Qt::Key(key));
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Проверить"));
        QCOMPARE(Hard->color(), LightOrange);
        QVERIFY(!shown(Hard, "Label2"));
        QCOMPARE(A, 0);
        // The right word is in the box and A is still 0, so the text has been taken over but not
        // judged.
        QCOMPARE(OTV, word);

        click(Hard, "Button1");
        checkAnswered(1, word);
        QTest::keyClick(Hard->Edit1, Qt::Key(key));
        // Enter after the praise must not act as "Дальше", so the whole answered state is compared
        // a second time.
        checkAnswered(1, word);
    }

    // Both ways out, from every state; coming back starts a new run.
    void leavingResetsForTheNextVisit_data()
    {
        QTest::addColumn<QString>("button");
        // The states build on one another: each one goes through the steps of those before it, as
        // the conditions in the test show, so state 3 also has a wrong and a right answer behind
        // it.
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
        const QList<QStringList> pairs = hardPairs(9);
        const QString word = pairs[0][1];
        openHard(9);
        if (state >= 1) {
            click(Hard, "Button1");
            // Dropping the last letter is sure to make a wrong answer of any word.
            typeText(word.left(word.size() - 1));
            click(Hard, "Button1");
        }
        if (state >= 2) {
            replaceText(word);
            click(Hard, "Button1");
            // Gives the way out something to clear, as the right answer has just emptied the box.
            typeText("ba");  // typed in the "Дальше" state
        }
        if (state == 3) {
            // Removes the "ba" from above, which would otherwise stand in front of the next word
            // that answerRight types.
            replaceText(QString());
            answerRight(pairs, 1, int(pairs.size()));
            click(Hard, "Button1");
            checkEndScreen(qint32(pairs.size()));
        }
        // These values are taken before the click, so the comparisons after it show what leaving
        // has not touched, whichever state the row starts from.
        const qint32 pairsBefore = A;
        const QString rightBefore = TOTV;
        const QString taskBefore = caption(Hard, "Label3");
        // isVisibleTo(Hard) tells whether the control would be shown if Hard were. Plain
        // isVisible() is false for every control once Hard itself is hidden, and the comparison
        // after leaving would mean nothing.
        const bool picture = Hard->Image1->isVisibleTo(Hard);
        const bool praise = Hard->Label5->isVisibleTo(Hard);
        const bool hint = Hard->Label4->isVisibleTo(Hard);
        const bool box = Hard->Edit1->isVisibleTo(Hard);

        click(Hard, qPrintable(button));
        // Button2 leads to the main page and Button3 to the chooser, from the end display as from
        // any other state.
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
        // The run left behind was on block 9 and this one is on block 1, so a word or a count
        // carried over from it would show here or in the first question.
        checkReady();
        click(Hard, "Button1");
        checkAsking(0, hardPairs(1)[0][0], hardPairs(1)[0][1]);
        QCOMPARE(Hard->color(), LightOrange);
    }

    void clickOutsideTheBlockRangeDoesNothing_data()
    {
        QTest::addColumn<qint32>("block");
        // Blocks run from 1 to 15; the rows are the two neighbours of that range and a negative
        // number.
        QTest::newRow("0") << 0;
        QTest::newRow("16") << 16;
        QTest::newRow("-1") << -1;
    }

    void clickOutsideTheBlockRangeDoesNothing()
    {
        QFETCH(qint32, block);
        const QStringList first = hardPairs(9)[0];
        openHard(block);
        click(Hard, "Button1");
        // The click must change nothing at all, so the complete ready state is compared again.
        checkReady();
        // Also in the middle of a run.
        unit2::I = 9;
        click(Hard, "Button1");
        typeText(first[1]);
        // The block number is set under a running test. The right word is already in the box, yet
        // the click may neither accept it nor turn the window red, as the block is looked at on
        // each click.
        unit2::I = block;
        click(Hard, "Button1");
        checkAsking(0, first[0], first[1]);
        QCOMPARE(Hard->color(), LightOrange);
        QCOMPARE(OTV, first[1]);
    }

    // A read behind the end of the list goes to the error report and ends the handler there.
    void failedReadIsReported()
    {
        const QList<QStringList> pairs = hardPairs(9);
        // The count includes the end pair, so it is larger than twice the number of pairs in
        // `pairs`.
        const int lines = blockForm(9)->Slojn.count();
        openHard(9);
        answerRight(pairs, 0, 1);
        ReportRecorder reports;
        // A pair takes two lines, so this A points at the line with index `lines`, the first one
        // behind the list. With 22 lines A is 11, the read asks for index 22 where 21 is the last,
        // and the report names 22.
        A = lines / 2;  // the pair behind the end pair
        click(Hard, "Button1");
        QCOMPARE(reports.messages, QStringList{QStringLiteral("List index exceeds bounds (%1)").arg(lines)});
        // The steps before the read ran, the ones after it did not.
        QCOMPARE(Hard->color(), LightOrange);
        QVERIFY(!shown(Hard, "Label5"));
        QCOMPARE(caption(Hard, "Label1"), pairs[0][1]);
        // The word of the pair answered last is still in place, so the failed read has not left
        // half of a new question behind.
        QCOMPARE(TOTV, pairs[0][1]);
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Дальше"));
        QCOMPARE(shownWindow(), static_cast<TForm *>(Hard));
    }
};

TRAINER_TEST_MAIN(HardTest)
#include "test_hard.moc"
