// SPDX-License-Identifier: GPL-3.0-or-later
// Hearing the word: which word each question speaks (derived from the lists at build time
// and in the windows alike), its recording, the speaker button (keyboard, screen reader,
// turning speaking after answers off and on, its place) and playing without a sound device.

#include "support/speechrecorder.h"
#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "practice/normal.h"
#include "practice/speaking.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/about.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "widgets/form.h"
#include "platform/sound.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/spokenwords.h"
#include "wordbanks/wordlistfile.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

QByteArray shippedJson()
{
    QFile file(QStringLiteral(WORDLISTS_JSON));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", WORDLISTS_JSON);
    return file.readAll();
}

// The spoken words as the build derives them from the shipped lists.
const SpokenWords &shippedWords()
{
    static const SpokenWords words = deriveSpokenWords(parseWordLists(shippedJson()));
    return words;
}

QString where(int block, Level list, int line)
{
    WordListBlock place;
    place.number = block;
    place.name = expectedBankName(block);
    return place.where(list, line);
}

QString where(int block, const QString &listName, int line)
{
    for (const Level list : allLevels)
        if (listName == QLatin1String(::listName(list))) return where(block, list, line);
    return QStringLiteral("no list %1").arg(listName);
}

// The word the build derived for the question at a list's line; empty if it derived none.
QString derivedAt(const QString &place)
{
    for (const SpokenWordSource &w : shippedWords().words)
        if (w.where == place) return w.word;
    return {};
}

// The word the build derived for the question shown now in a test window.
QString wordOfShownQuestion(TForm *w)
{
    const int block = unit2::I;
    if (w == Easy) {
        // Block 1 shows one group of a pair (L has moved on by two); the others group J.
        const int first =
            listlayout::easyInPairs(block) ? listlayout::group(unit3::L - 2) + unit3::A : listlayout::group(unit3::J);
        return derivedAt(where(block, Level::Easy, first));
    }
    if (w == Norma) return derivedAt(where(block, Level::Normal, listlayout::group(normal::J) + normal::TOTV));
    return derivedAt(where(block, Level::Hard, listlayout::pair(unit4::A) + listlayout::rightWordLine));
}

TWordSpeaker *speakerOf(TForm *w)
{
    if (w == Easy) return Easy->SpeakerButton;
    if (w == Norma) return Norma->SpeakerButton;
    return Hard->SpeakerButton;
}

const char *mainButton(TForm *w) { return w == Norma ? "Button4" : "Button1"; }

// A question is shown: the main button asks for a check.
bool asking(TForm *w) { return caption(w, mainButton(w)) == QStringLiteral("Проверить") && shown(w, mainButton(w)); }

int rightNumber(TForm *w) { return w == Easy ? unit3::TOTV : normal::TOTV; }

// Answers the question shown now, right or wrong, and has it judged.
void answer(TForm *w, bool right)
{
    if (w == Hard) {
        Hard->Edit1->setText(right ? unit4::TOTV : QStringLiteral("ифдд"));
    } else {
        const char *radios[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
        const int number = rightNumber(w);
        click(w, radios[(right ? number : number % 3 + 1) - 1]);
    }
    click(w, mainButton(w));
}

// The speaker button lies inside the window and touches no other control shown with it.
void verifySpeakerClear(TForm *w, const QString &state)
{
    TWordSpeaker *speaker = speakerOf(w);
    QVERIFY2(speaker->isVisible(), qPrintable(state));
    QVERIFY2(w->rect().contains(speaker->geometry()), qPrintable(state));
    for (QWidget *other : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == speaker || !other->isVisible()) continue;
        QVERIFY2(!other->geometry().intersects(speaker->geometry()),
                 qPrintable(QStringLiteral("%1 covers the speaker button (%2)").arg(other->objectName(), state)));
    }
}

// How a control draws itself, without the focus frame or anything else on it.
QImage look(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QString accessibleText(QWidget *w, QAccessible::Text t) { return QAccessible::queryAccessibleInterface(w)->text(t); }

// The control that has the focus once the window system has caught up.
QWidget *focus()
{
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// The parts of a WAV file that playing it depends on.
struct WavFacts {
    bool riff = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    qsizetype dataSize = -1;
    int peak = 0;
};

WavFacts readWav(const QByteArray &wav)
{
    WavFacts facts;
    facts.riff = wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE"
                 && qFromLittleEndian<quint32>(wav.constData() + 4) == quint32(wav.size() - 8);
    for (qsizetype at = 12; facts.riff && at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const char *body = wav.constData() + at + 8;
        if (at + 8 + size > wav.size()) break;
        if (id == "fmt ") {
            facts.format = qFromLittleEndian<quint16>(body);
            facts.channels = qFromLittleEndian<quint16>(body + 2);
            facts.rate = int(qFromLittleEndian<quint32>(body + 4));
            facts.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            facts.dataSize = size;
            for (qsizetype i = 0; i + 1 < size; i += 2)
                facts.peak = qMax(facts.peak, qAbs(int(qFromLittleEndian<qint16>(body + i))));
        }
        at += 8 + size + (size & 1);
    }
    return facts;
}

// The shipped lists with one line replaced.
QByteArray listsWithLine(int block, const char *list, int line, const QString &text)
{
    QJsonObject root = QJsonDocument::fromJson(shippedJson()).object();
    QJsonArray blocks = root.value(QLatin1String("blocks")).toArray();
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        QJsonObject object = blocks[b].toObject();
        if (object.value(QLatin1String("block")).toInt() != block) continue;
        QJsonArray lines = object.value(QLatin1String(list)).toArray();
        lines[line] = text;
        object.insert(QLatin1String(list), lines);
        blocks[b] = object;
    }
    root.insert(QLatin1String("blocks"), blocks);
    return QJsonDocument(root).toJson();
}

// Qt's messages while a test plays sound for real.
QStringList &messages()
{
    static QStringList seen;
    return seen;
}

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message) { messages() << message; }

}  // namespace

class SpeechTest : public TrainerTest {
    Q_OBJECT

private slots:
    // Spoken forms: blanks tidied, remarks in brackets dropped, small letters; gaps filled
    // in order, a run of "_" being one gap.
    void spokenFormsOfTexts_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("runs of blanks") << QString() << QStringLiteral("Teddy    bear") << QStringLiteral("teddy bear");
        QTest::newRow("blanks at the ends") << QString() << QStringLiteral("  Bed   ") << QStringLiteral("bed");
        QTest::newRow("remark in brackets") << QStringLiteral("H_t (Шляпа)") << QStringLiteral("a") << "hat";
        QTest::newRow("two gaps, two fillings")
            << QStringLiteral("Ted_y    b_ar") << QStringLiteral("d,  e") << QStringLiteral("teddy bear");
        QTest::newRow("a gap of two marks") << QStringLiteral("Tr__   house") << QStringLiteral("ee") << "tree house";
        QTest::newRow("a gap at the start") << QStringLiteral("__ips") << QStringLiteral("Ch") << "chips";
        QTest::newRow("apostrophe") << QStringLiteral("It's   h_t") << QStringLiteral("o") << "it's hot";
        QTest::newRow("hyphens") << QStringLiteral("J_ck-in-the-bo_") << QStringLiteral("a,   x")
                                 << QStringLiteral("jack-in-the-box");
    }

    void spokenFormsOfTexts()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, choice);
        QFETCH(QString, spoken);
        const QString derived = pattern.isEmpty() ? spokenWord(choice) : easySpokenWord(pattern, choice);
        QCOMPARE(derived, spoken);
        QVERIFY(unspeakableReason(derived).isEmpty());
    }

    // Tricky questions of the shipped lists speak the word that the hard level of the same
    // block asks to be typed, or the word the pattern plainly makes.
    void trickyQuestionsOfTheLists_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("spoken");
        const auto hardWord = [](int block, int line) { return blockForm(block)->Slojn[line]; };
        QTest::newRow("block 1, first of a pair, two gaps") << where(1, Level::Easy, 0) << hardWord(1, 3);
        QTest::newRow("block 1, second of the pair") << where(1, Level::Easy, 5) << hardWord(1, 3);
        QTest::newRow("block 1, last pair, first") << where(1, Level::Easy, 60) << hardWord(1, 7);
        QTest::newRow("block 1, last pair, second") << where(1, Level::Easy, 65) << hardWord(1, 7);
        QTest::newRow("block 1, soldier") << where(1, Level::Easy, 10) << hardWord(1, 11);
        QTest::newRow("gap of two marks, runs of blanks") << where(7, Level::Easy, 0) << hardWord(7, 9);
        QTest::newRow("two gaps with commas, runs of blanks") << where(12, Level::Easy, 10) << hardWord(12, 5);
        QTest::newRow("remark in brackets") << where(4, Level::Easy, 20) << hardWord(4, 3);
        QTest::newRow("apostrophe, runs of blanks") << where(4, Level::Easy, 15) << QStringLiteral("it's hot");
        QTest::newRow("hyphens, two gaps") << where(3, Level::Easy, 10) << QStringLiteral("jack-in-the-box");
        QTest::newRow("normal, runs of blanks") << where(4, Level::Normal, 11) << hardWord(4, 7);
        QTest::newRow("normal, question with a blank at the end") << where(7, Level::Normal, 12) << hardWord(7, 7);
        QTest::newRow("normal, two words") << where(12, Level::Normal, 7) << hardWord(12, 5);
        QTest::newRow("hard, shuffled line with a blank at the end") << where(13, Level::Hard, 9) << hardWord(13, 9);
        QTest::newRow("hard, two words") << where(9, Level::Hard, 5) << hardWord(9, 5);
    }

    void trickyQuestionsOfTheLists()
    {
        QFETCH(QString, place);
        QFETCH(QString, spoken);
        QVERIFY2(shippedWords().error.isEmpty(), qPrintable(shippedWords().error));
        QCOMPARE(derivedAt(place), spoken.simplified().toLower());
    }

    // Every question of all 45 lists has a spoken word, and no word carries a blank too many,
    // a gap mark or a remark.
    void everyQuestionOfTheListsHasAWord()
    {
        QVERIFY2(shippedWords().error.isEmpty(), qPrintable(shippedWords().error));
        qsizetype questions = 0;
        for (const BlockInfo &b : blockTable) {
            questions += easyQuestionCount(b.number) * (listlayout::easyInPairs(b.number) ? 2 : 1);
            questions += normalQuestionCount(b.number) + hardPairs(b.number).size();
        }
        QCOMPARE(qsizetype(shippedWords().words.size()), questions);
        for (const SpokenWordSource &w : shippedWords().words) {
            QVERIFY2(!w.word.isEmpty() && w.word == w.word.simplified(), qPrintable(w.where));
            QVERIFY2(!w.word.contains(QLatin1Char('_')) && !w.word.contains(QLatin1Char('(')), qPrintable(w.where));
            QVERIFY2(unspeakableReason(w.word).isEmpty(), qPrintable(w.where));
        }
    }

    // A group from which no word can be derived stops the derivation, and the build tool,
    // naming the block, the list and the line.
    void brokenGroupIsRefused_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("faultLine");
        QTest::addColumn<QString>("why");
        QTest::newRow("a gap more than fillings") << 5 << "Legk" << 0 << "I_la_d" << 0 << "2 gap(s)";
        QTest::newRow("a filling more than gaps") << 2 << "Legk" << 8 << "s,  e" << 5 << "2 filling(s)";
        QTest::newRow("block 1, second group of a pair") << 1 << "Legk" << 5 << "T_ddy   bear" << 5 << "1 gap(s)";
        QTest::newRow("an empty filling") << 3 << "Legk" << 12 << "a,  " << 10 << "leaves a gap empty";
        QTest::newRow("normal answer in Cyrillic") << 7 << "Norm" << 12 << "Бед" << 12 << "not a word to speak";
        QTest::newRow("hard word with a digit") << 13 << "Slojn" << 1 << "h0rse" << 1 << "not a word to speak";
    }

    void brokenGroupIsRefused()
    {
        QFETCH(int, block);
        QFETCH(QString, list);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, faultLine);
        QFETCH(QString, why);
        const QByteArray json = listsWithLine(block, qPrintable(list), line, text);
        const WordListFile file = parseWordLists(json);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));  // the lists themselves are sound
        const SpokenWords words = deriveSpokenWords(file);
        const QString place = where(block, list, faultLine);
        QVERIFY2(words.error.startsWith(place + QStringLiteral(": ")), qPrintable(words.error));
        QVERIFY2(words.error.contains(why), qPrintable(words.error));
        QVERIFY(words.words.empty());

#ifdef SPEECH_COMPILER
        // The build step stops there too, before it says any word.
        QTemporaryDir dir;
        QFile broken(dir.filePath(QStringLiteral("wordlists.json")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write(json) == json.size());
        broken.close();
        QProcess tool;
        tool.start(QStringLiteral(SPEECH_COMPILER),
                   {broken.fileName(), QStringLiteral(PRONUNCIATION_JSON), QStringLiteral("/nonexistent/flite"),
                    QStringLiteral("slt"), dir.filePath(QStringLiteral("out"))});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 1);
        const QString error = QString::fromUtf8(tool.readAllStandardError());
        QVERIFY2(error.contains(place), qPrintable(error));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out/speech.qrc"))));
#endif
    }

    // The pronunciation table may name only spoken words of the lists, each with a text to
    // say: the build step stops on any other entry, before it says a word.
    void pronunciationTableIsChecked_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("why");
        QTest::newRow("a word of no list") << QByteArray(R"({"dinosaur": "dye no sore"})")
                                           << QStringLiteral("\"dinosaur\" is not a spoken word of the lists");
        QTest::newRow("a word as shown, not as spoken") << QByteArray(R"({"Tree   house": "tree-house"})")
                                                        << QStringLiteral("\"Tree   house\" is not a spoken word");
        QTest::newRow("no text to say") << QByteArray(R"({"hat": "  "})")
                                        << QStringLiteral("\"hat\" has no text to say");
        QTest::newRow("not a table") << QByteArray(R"(["hat"])") << QStringLiteral("not a JSON object");
    }

    void pronunciationTableIsChecked()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, why);
#ifndef SPEECH_COMPILER
        QSKIP("the build step is a program of the build machine");
#else
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("pronunciation.json")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(table) == table.size());
        file.close();
        QProcess tool;
        tool.start(QStringLiteral(SPEECH_COMPILER),
                   {QStringLiteral(WORDLISTS_JSON), file.fileName(), QStringLiteral("/nonexistent/flite"),
                    QStringLiteral("awb"), dir.filePath(QStringLiteral("out"))});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 1);
        const QString error = QString::fromUtf8(tool.readAllStandardError());
        QVERIFY2(error.contains(why), qPrintable(error));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out/speech.qrc"))));
#endif
    }

    // Every word has a recording built in: a 16 kHz mono 16-bit PCM WAV file with sound.
    void everyWordHasARecording_data()
    {
        QTest::addColumn<QString>("word");
        QStringList seen;
        for (const SpokenWordSource &w : shippedWords().words) {
            if (seen.contains(w.word)) continue;
            seen << w.word;
            QTest::newRow(qPrintable(w.word)) << w.word;
        }
    }

    void everyWordHasARecording()
    {
        QFETCH(QString, word);
        Speaking::registerRecordings();
        QFile file(speechResourcePath(word));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const WavFacts wav = readWav(file.readAll());
        QVERIFY(wav.riff);
        QCOMPARE(wav.format, 1);
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.rate, 16000);
        QCOMPARE(wav.bits, 16);
        // At least a fifth of a second, at most four seconds: a word, its silence trimmed.
        QVERIFY2(wav.dataSize >= 16000 * 2 / 5 && wav.dataSize <= 4 * 16000 * 2,
                 qPrintable(QString::number(wav.dataSize)));
        QVERIFY2(wav.peak > 8000, qPrintable(QString::number(wav.peak)));
    }

    // A whole run of each level of every block: each right answer asks for its question's
    // word once, a wrong one for none, and the speaker button covers nothing at any step.
    void rightAnswersSpeakTheirWord_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("allWrong");
        for (const char *level : {"Easy", "Norma", "Hard"})
            for (const BlockInfo &b : blockTable)
                QTest::addRow("%s, block %d", level, b.number) << QString::fromLatin1(level) << b.number << false;
        // The normal level moves on after a wrong answer too; a run of wrong answers ends on
        // the long verdict.
        QTest::newRow("Norma, block 12, all wrong") << QStringLiteral("Norma") << 12 << true;
    }

    void rightAnswersSpeakTheirWord()
    {
        QFETCH(QString, level);
        QFETCH(int, block);
        QFETCH(bool, allWrong);
        TForm *w = window(level);
        SpeechRecorder said;
        openLevel(w, block);
        verifySpeakerClear(w, QStringLiteral("start"));
        click(w, mainButton(w));
        QStringList expected;
        for (int question = 0; asking(w); ++question) {
            verifySpeakerClear(w, QStringLiteral("question %1").arg(question));
            const QString word = wordOfShownQuestion(w);
            QVERIFY2(!word.isEmpty(), qPrintable(QStringLiteral("question %1").arg(question)));
            // Easy and hard: a wrong answer first, then the right one. Normal: every other
            // answer wrong, as it moves on.
            const bool wrongOnly = w == Norma && (allWrong || question % 2 == 1);
            if (w != Norma || wrongOnly) {
                answer(w, false);
                QCOMPARE(said.words, expected);
                verifySpeakerClear(w, QStringLiteral("wrong answer %1").arg(question));
            }
            if (!wrongOnly) {
                answer(w, true);
                expected << word;
                QCOMPARE(said.words, expected);
                verifySpeakerClear(w, QStringLiteral("right answer %1").arg(question));
            }
            click(w, mainButton(w));
        }
        verifySpeakerClear(w, QStringLiteral("end of the run"));
        // The end display shows no question: the speaker button says nothing.
        click(w, "SpeakerButton");
        QCOMPARE(said.words, expected);
        QVERIFY(!expected.isEmpty() || allWrong);
    }

    // Only the test windows speak: the walk from the main page through the choosers asks for
    // no word, and those windows have no speaker button.
    void onlyTestWindowsSpeak()
    {
        SpeechRecorder said;
        for (TForm *w : {static_cast<TForm *>(Form1), static_cast<TForm *>(Form2), static_cast<TForm *>(Form3),
                         static_cast<TForm *>(fAbout)})
            QVERIFY2(w->findChildren<TSpeakerButton *>().isEmpty(), qPrintable(w->objectName()));
        click(Form1, "Button1");
        QCOMPARE(shownWindow(), Form3);
        click(Form3, moduleButton(4).constData());
        QCOMPARE(shownWindow(), Form2);
        click(Form2, levelButton(1, Level::Easy).constData());
        QCOMPARE(shownWindow(), Easy);
        QVERIFY(said.words.isEmpty());
    }

    // The speaker button comes after the window's own controls in the tab order (the offer of
    // the mistakes, shown at the end display only, after it), is named
    // for screen readers, and says the question's word by space and by Return; before the
    // first question it says nothing.
    void speakerButtonByKeyboard_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("tabOrder");
        QTest::newRow("Easy") << QStringLiteral(
            "Easy") << QStringList{"RadioButton1", "RadioButton2",  "RadioButton3",   "Button1",     "Button2",
                                   "Button3",      "SpeakerButton", "MistakesButton", "ResultButton"};
        QTest::newRow("Norma") << QStringLiteral(
            "Norma") << QStringList{"Button2",      "Button3",      "Button4",       "Edit1",          "RadioButton1",
                                    "RadioButton2", "RadioButton3", "SpeakerButton", "MistakesButton", "ResultButton"};
        QTest::newRow("Hard") << QStringLiteral("Hard")
                              << QStringList{"Edit1",         "Button1",        "Button2",     "Button3",
                                             "SpeakerButton", "MistakesButton", "ResultButton"};
    }

    void speakerButtonByKeyboard()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, tabOrder);
        TForm *w = window(level);
        TWordSpeaker *speaker = speakerOf(w);
        QStringList order;
        QWidget *at = control(w, qPrintable(tabOrder.first()));
        do {
            if (at->focusPolicy() & Qt::TabFocus) order << at->objectName();
            at = at->nextInFocusChain();
        } while (at != control(w, qPrintable(tabOrder.first())) && order.size() < 20);
        QCOMPARE(order, tabOrder);
        QCOMPARE(accessibleText(speaker, QAccessible::Name), QStringLiteral("Послушать слово"));
        QCOMPARE(QAccessible::queryAccessibleInterface(speaker)->role(), QAccessible::Button);

        SpeechRecorder said;
        openLevel(w, 4);
        speaker->setFocus();
        QCOMPARE(focus(), static_cast<QWidget *>(speaker));
        QTest::keyClick(speaker, Qt::Key_Space);
        QVERIFY(said.words.isEmpty());  // no question yet

        click(w, mainButton(w));
        const QString word = wordOfShownQuestion(w);
        QVERIFY(!word.isEmpty());
        // From the control that has the focus after the question appears, Tab by Tab.
        for (int n = 0; n < 10 && focus() != speaker; ++n) QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget *>(speaker));
        QTest::keyClick(focus(), Qt::Key_Space);
        QCOMPARE(said.words, QStringList{word});
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(said.words, QStringList({word, word}));
        // Neither key answered or moved the run on.
        QVERIFY(asking(w));
        QCOMPARE(wordOfShownQuestion(w), word);
    }

    // A click on the speaker button says the word and leaves the focus where the pupil works:
    // on the first answer, or in the answer box, where typing goes on.
    void clickLeavesTheFocus_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("working");
        QTest::newRow("Easy") << QStringLiteral("Easy") << QStringLiteral("RadioButton1");
        QTest::newRow("Norma") << QStringLiteral("Norma") << QStringLiteral("RadioButton1");
        QTest::newRow("Hard") << QStringLiteral("Hard") << QStringLiteral("Edit1");
    }

    void clickLeavesTheFocus()
    {
        QFETCH(QString, level);
        QFETCH(QString, working);
        TForm *w = window(level);
        SpeechRecorder said;
        openLevel(w, 6);
        click(w, mainButton(w));
        QWidget *workingControl = control(w, qPrintable(working));
        QCOMPARE(focus(), workingControl);
        click(w, "SpeakerButton");
        QCOMPARE(said.words, QStringList{wordOfShownQuestion(w)});
        QCOMPARE(focus(), workingControl);
        if (w == Hard) {
            QTest::keyClicks(focus(), QStringLiteral("su"));
            QCOMPARE(Hard->Edit1->text(), QStringLiteral("su"));
        }
    }

    // A right-click or a long press on the speaker button turns speaking after right answers
    // off, for the whole run and every level, and on again; the button still says the word
    // when pressed, and its look and its description show the state.
    void turningSpeakingOffAndOn_data()
    {
        QTest::addColumn<bool>("longPress");
        QTest::newRow("right-click") << false;
        QTest::newRow("long press") << true;
    }

    void turningSpeakingOffAndOn()
    {
        QFETCH(bool, longPress);
        SpeechRecorder said;
        openLevel(Easy, 2);
        TWordSpeaker *speaker = Easy->SpeakerButton;
        const auto toggle = [&] {
            if (longPress) {
                QTest::mousePress(speaker, Qt::LeftButton, {}, speaker->rect().center());
                QTest::qWait(TSpeakerButton::LongPressMs + 300);
                QTest::mouseRelease(speaker, Qt::LeftButton, {}, speaker->rect().center());
            } else {
                QTest::mouseClick(speaker, Qt::RightButton, {}, speaker->rect().center());
            }
        };
        QVERIFY(TSpeakerButton::speaksAfterRightAnswers());
        const QString onDescription = accessibleText(speaker, QAccessible::Description);
        const QImage onLook = look(speaker);

        click(Easy, "Button1");
        const QString first = wordOfShownQuestion(Easy);
        toggle();
        QVERIFY(!TSpeakerButton::speaksAfterRightAnswers());
        QVERIFY(said.words.isEmpty());  // turning it off says nothing
        QVERIFY(accessibleText(speaker, QAccessible::Description).contains(QStringLiteral("не звучит")));
        QVERIFY(look(speaker) != onLook);
        answer(Easy, true);
        QVERIFY(said.words.isEmpty());
        click(Easy, "SpeakerButton");  // asked for, the word is still said
        QCOMPARE(said.words, QStringList{first});

        // The choice holds in the other levels too.
        openLevel(Hard, 9);
        QVERIFY(Hard->SpeakerButton->accessibleDescription().contains(QStringLiteral("не звучит")));
        click(Hard, "Button1");
        answer(Hard, true);
        QCOMPARE(said.words, QStringList{first});

        openLevel(Easy, 2);
        toggle();
        QVERIFY(TSpeakerButton::speaksAfterRightAnswers());
        QCOMPARE(accessibleText(speaker, QAccessible::Description), onDescription);
        QCOMPARE(look(speaker), onLook);
        click(Easy, "Button1");
        const QString again = wordOfShownQuestion(Easy);
        answer(Easy, true);
        QCOMPARE(said.words, QStringList({first, again}));

        // A new start of the program speaks again.
        toggle();
        startProgram();
        QVERIFY(TSpeakerButton::speaksAfterRightAnswers());
    }

    // Qt Multimedia is not loaded at start-up: the program does not link it, its sound
    // module does.
    void startUpLeavesSoundAlone()
    {
#ifndef SOUND_MODULE
        QSKIP("a Linux build's sound module");
#else
        const auto libraries = [](const char *file) {
            QProcess ldd;
            ldd.start(QStringLiteral("ldd"), {QString::fromLocal8Bit(file)});
            return ldd.waitForFinished(30000) ? QString::fromLocal8Bit(ldd.readAllStandardOutput()) : QString();
        };
        const QString program = libraries(SPELLING_TRAINER);
        QVERIFY2(program.contains(QStringLiteral("libQt6Widgets")), qPrintable(program));
        QVERIFY2(!program.contains(QStringLiteral("libQt6Multimedia")), qPrintable(program));
        const QString module = libraries(SOUND_MODULE);
        QVERIFY2(module.contains(QStringLiteral("libQt6Multimedia")), qPrintable(module));
#endif
    }

    // With the program's own voice and no sound device (the offscreen test platform, no
    // sound server): right answers and the speaker button play nothing, report nothing and
    // wait for nothing.
    void noSoundDeviceNoTrouble()
    {
        BuiltInVoice voice;
        openLevel(Hard, 3);
        // What the sound says, not what opening a window may say on some platforms.
        messages().clear();
        const QtMessageHandler before = qInstallMessageHandler(recordMessage);
        click(Hard, "Button1");
        answer(Hard, true);
        QTest::qWait(300);
        // The longest word of the lists takes over a second to say; saying it must not
        // take that long.
        QElapsedTimer timer;
        timer.start();
        Speaking::say(QStringLiteral("jack-in-the-box"));
        const qint64 took = timer.elapsed();
        click(Hard, "SpeakerButton");
        QTest::qWait(300);
        qInstallMessageHandler(before);
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        QVERIFY(soundPlayerReady());  // the sound module was there and played (silently)
        QCOMPARE(caption(Hard, "Button1"), QStringLiteral("Дальше"));
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
    }
};

TRAINER_TEST_MAIN(SpeechTest)
#include "test_speech.moc"
