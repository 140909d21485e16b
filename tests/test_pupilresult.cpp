// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results in a link: made and read back, refused for each fault with its message,
// found in a pasted chat; the class's table made of them, its hard words, the list made of
// those and the CSV file.

#include "wordbanks/ownlist.h"
#include "wordbanks/pupilresult.h"

#include <QTest>
#include <QtEndian>
#include <ctime>

using namespace Qt::Literals::StringLiterals;

// Builds pupil results, packs them into links and checks that what is read back, refused,
// tabulated, exported or captioned is exactly what a teacher should see. masha() is the common
// starting point: tests copy it, change a field or two and compare. linkOf(), linkOfPayload() and
// claiming() assemble links by hand, so a test can spoil one layer (header, check sum, stated
// size, payload) while the other layers stay right. The rows of a data-driven test come from the
// slot of the same name ending in _data, and PupilResult is declared as a metatype so that it can
// be a column there. The expected local times rest on the time zone set in initTestCase(), which
// Qt Test runs before the other slots.
Q_DECLARE_METATYPE(PupilResult)

namespace {

// The seconds default to 0 because a link keeps a start only to the minute; a test passes them
// just to show that they are dropped.
QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Every field of a result, to compare results line by line where they differ.
QStringList described(const PupilResult &r)
{
    // The title, fingerprint and name share the first line and each run has its own line, so when
    // two lists differ QCOMPARE names the first differing index, and that index tells which run is
    // wrong.
    QStringList out{r.title + u'|' + r.fingerprint + u'|' + r.name};
    for (const RunResult &run : r.runs) {
        QStringList missed, rounds;
        for (const MissedWord &w : run.missed) missed << w.english + u'=' + w.russian;
        for (const RoundResult &round : run.rounds)
            rounds << QStringLiteral("%1/%2/%3").arg(round.asked).arg(round.right).arg(round.finished);
        // The words and rounds go in through one arg() call with two strings, which replaces both
        // markers in a single pass. A percent sign inside a word is therefore not taken for the
        // next marker.
        out << QStringLiteral("%1 %2 %3/%4 %5 %6s | %7 | %8")
                   .arg(int(run.level))
                   .arg(run.started.toUTC().toString(Qt::ISODate))
                   .arg(run.right)
                   .arg(run.questions)
                   .arg(run.finished ? u"finished" : u"unfinished")
                   .arg(run.seconds)
                   .arg(missed.join(u','), rounds.join(u' '));
    }
    return out;
}

// `count` different words, "worda" - "слово 1" and on.
std::vector<MissedWord> manyWords(int count, int from = 0)
{
    std::vector<MissedWord> words;
    for (int k = from; k < from + count; ++k) {
        QString word;
        // Writes k in base 26 with the lowest digit first: 0 gives "a", 25 gives "z", 26 gives
        // "ab", 27 gives "bb". The isEmpty() test makes the loop run once for k = 0, which would
        // otherwise add no letter. No two values of k share a spelling, so a count of different
        // words can be relied on.
        for (int n = k; word.isEmpty() || n > 0; n /= 26) word += QChar(u'a' + n % 26);
        words.push_back({u"word"_s + word, u"слово "_s + QString::number(k + 1)});
    }
    return words;
}

// A run with nothing missed and no rounds after it.
RunResult runAt(const QDateTime &started, RunLevel level = RunLevel::Easy, int questions = 0, int right = 0)
{
    // The defaults of 0 questions and 0 right leave no wrong answers. A caller that adds missed
    // words and sends the run through a link must also raise the questions, or the words are cut
    // away as more mistakes than wrong answers.
    RunResult run;
    run.level = level;
    run.started = started;
    run.questions = questions;
    run.right = right;
    return run;
}

// The order in which these first appear in a result fixes their numbers in the packed word table:
// in writtenPayload cat is 0, dog is 1 and fox is 2.
const MissedWord cat{u"cat"_s, u"кошка"_s}, dog{u"dog"_s, u"собака"_s}, fox{u"fox"_s, u"лиса"_s};

// The numbers agree with each other and tests depend on that: 6 questions less 4 right leaves 2
// wrong, exactly the two missed words, and the first round then asks those 2. One more missed word
// or one more right answer breaks the rule, which is how several rows provoke a cut or a refusal.
// The 170 seconds appear as 3 minutes in captions.
PupilResult masha()
{
    return PupilResult{u"Неделя 5"_s,
                       u"0a1b2c3d"_s,
                       u"Маша Иванова"_s,
                       {RunResult{.level = RunLevel::Easy,
                                  .started = utc(2027, 1, 5, 11, 30),
                                  .questions = 6,
                                  .right = 4,
                                  .finished = true,
                                  .missed = {cat, dog},
                                  .rounds = {{2, 1, true}, {1, 1, true}},
                                  .seconds = 170}}};
}

// The CRC-32 of zlib, bit by bit: our own reference for the links' check sum.
quint32 standardCrc32(const QByteArray &bytes)
{
    // Starting from all ones and inverting at the end are both part of this CRC.
    // payloadAsWritten() checks the function against a known value before it trusts it for a link.
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        // The cast matters for Cyrillic text. Where char is signed, the UTF-8 byte D0 would widen
        // to FFFFFFD0 and disturb the upper 24 bits of the sum.
        crc ^= quint8(byte);
        // 0u - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// The layout before Base64 is one version byte, four bytes of check sum with the highest first,
// and then the compressed body from byte 5 on.
struct Unpacked {
    char version = 0;
    quint32 crc = 0;
    QByteArray payload;
};

// Takes links that resultFragment() made: the header is read without a length check, so the
// fragment must decode to at least five bytes.
Unpacked unpacked(const QString &fragment)
{
    // The 7 skips "result=", the key in front of the Base64 text.
    const QByteArray packed = QByteArray::fromBase64(fragment.mid(7).toLatin1(), QByteArray::Base64UrlEncoding);
    return Unpacked{packed[0], qFromBigEndian<quint32>(packed.constData() + 1), qUncompress(packed.mid(5))};
}

// A link whose packed bytes are `version`, `crc` and `body` (qCompress's output or anything).
QString linkOf(char version, quint32 crc, const QByteArray &body)
{
    // The five header bytes are reserved first and then written in place: the version at 0 and the
    // sum at 1 to 4. Nothing here checks that the three parts belong together, so a caller can
    // combine a right sum with a wrong body or the reverse.
    QByteArray packed(5, '\0');
    packed[0] = version;
    qToBigEndian(crc, packed.data() + 1);
    packed += body;
    return u"result="_s
           + QString::fromLatin1(packed.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A link that carries `payload` as a whole one does.
QString linkOfPayload(const QString &payload)
{
    // The sum is taken over the UTF-8 bytes before compression, as the reader expects. A payload
    // with wrong contents thus passes the outer checks and is refused for those contents, not as a
    // damaged link.
    const QByteArray bytes = payload.toUtf8();
    return linkOf(1, standardCrc32(bytes), qCompress(bytes, 9));
}

// qCompress() puts the unpacked size in four bytes, highest first, in front of the zlib stream.
// This swaps that size for `claimed` and leaves the stream alone. The first four bytes of `packed`
// are dropped whatever they hold, so a caller with no size of its own must put four filler bytes
// there.
QByteArray claiming(quint32 claimed, const QByteArray &packed)
{
    QByteArray raw(4, '\0');
    qToBigEndian(claimed, raw.data());
    return raw + packed.mid(4);
}

// A payload as the program writes it: the result of masha() with a second run. Each of the
// faulty payloads below changes one thing in it.
const QString writtenPayload = u"Неделя 5\n0a1b2c3d\nМаша Иванова\n3\ncat\tкошка\ndog\tсобака\nfox\tлиса\n2\n"
                               "0\t29985810\t6\t4\t1\t170\t0,1\t2/1/1,1/1/1\n"
                               "3\t29985840\t5\t2\t0\t95\t2,0\t3/2/0\n"_s;

// The text to replace must occur exactly once, or a row would change more than the one thing it
// tests, or nothing. That is why callers include the neighbouring tabs: "\t6\t4\t" is unique where
// a bare 6 is not. A run line holds the level, the start in minutes since 1970, questions, right
// answers, finished, seconds, missed word numbers and rounds: 29985810 is 11:30 UTC on 5 January
// 2027.
QString changed(const QString &from, const QString &to)
{
    QString payload = writtenPayload;
    Q_ASSERT(payload.count(from) == 1);
    return payload.replace(from, to);
}

// The padding sign = is not accepted, nor are + and /, which belong to the ordinary Base64
// alphabet; a fragment has to consist of letters, digits, - and _ after its key.
bool isBase64Url(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

}  // namespace

// The private slots are the tests; Qt Test calls them in the order of declaration and runs a slot
// once for each row that its _data partner adds.
class PupilResultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Moscow time, three hours past UTC all year, for the captions in local time.
        qputenv("TZ", "MSK-3");
        // Makes the C library read the changed TZ again. The sign in TZ is the reverse of the
        // usual one, so MSK-3 is UTC+3 and a start at 11:30 UTC shows as 14:30.
        tzset();
    }

    // `result` is what goes into the link and `expected` is what must come out. They are the same
    // while a result keeps to the bounds; past them `expected` spells out what is cut or left out.
    // `prefix` is put before the fragment, as a browser's address would.
    void linksReadBack_data()
    {
        QTest::addColumn<PupilResult>("result");
        QTest::addColumn<PupilResult>("expected");
        QTest::addColumn<QString>("prefix");

        const PupilResult one = masha();
        QTest::newRow("easy, rounds finished") << one << one << "";
        PupilResult normal = masha();
        normal.runs[0].level = RunLevel::Normal;
        normal.runs[0].rounds.back().finished = false;
        QTest::newRow("normal, last round unfinished, from the address bar") << normal << normal << "#";
        PupilResult hard = masha();
        hard.runs[0] = RunResult{.level = RunLevel::Hard,
                                 .started = utc(2026, 9, 1, 5, 0),
                                 .questions = 3,
                                 .right = 1,
                                 .finished = false,
                                 .missed = {fox},
                                 .rounds = {},
                                 .seconds = 40};
        QTest::newRow("hard, run unfinished, a whole address") << hard << hard << "https://trainer.example/app/#";
        PupilResult dictation = masha();
        dictation.runs.push_back(RunResult{.level = RunLevel::Dictation,
                                           .started = utc(2027, 1, 5, 12, 0),
                                           .questions = 10,
                                           .right = 10,
                                           .finished = true,
                                           .missed = {},
                                           .rounds = {},
                                           .seconds = 300});
        QTest::newRow("two runs, a dictation without mistakes") << dictation << dictation << "";
        PupilResult untitled = masha();
        untitled.title.clear();
        untitled.name = u"Ёжикова Алёна"_s;
        QTest::newRow("empty title, Cyrillic name") << untitled << untitled << "";
        QTest::newRow("nothing but a title")
            << PupilResult{u"Урок 1"_s, {}, {}, {}} << PupilResult{u"Урок 1"_s, {}, {}, {}} << "";
        PupilResult thirty = masha();
        thirty.runs.clear();
        const std::vector<MissedWord> words = manyWords(30);
        for (int k = 0; k < 3; ++k) {
            // Words 0 to 9 go to the first run, 10 to 19 to the second and 20 to 29 to the third,
            // each at its own level and ten minutes after the one before.
            RunResult run = runAt(utc(2027, 1, 5, 11, 10 * k), RunLevel(k), 40);
            run.missed.assign(words.begin() + 10 * k, words.begin() + 10 * k + 10);
            // For k = 0 this repeats a word within the same run; for 1 and 2 it repeats a word of
            // the first run. Both kinds of repeat must survive, while the number of different
            // words stays 30.
            run.missed.push_back(words[size_t(k)]);  // a word missed again
            // Has to follow the filling of `missed`: 11 entries give 29 right, so there are just
            // as many wrong answers as missed words and none is cut.
            run.right = 40 - int(run.missed.size());
            run.finished = true;
            run.rounds = {{11, 9, true}, {2, 2, true}};
            run.seconds = 600;
            thirty.runs.push_back(run);
        }
        QTest::newRow("30 missed words in 3 runs") << thirty << thirty << "";

        // Every bound reached, none passed.
        PupilResult highest{QString(ownlist::maxTitleLength - 1, u'т') + u"😺"_s,
                            u"ffffffff"_s,
                            QString(pupilresult::maxNameLength, u'Ж'),
                            {}};
        // Only the first run carries words and rounds, because the bound on different words covers
        // the whole result, not one run. Its right answers are 0, since each missed word needs a
        // wrong answer to belong to. The start is the last minute before the year 2200. The title
        // ends in a character that takes two QChars, so lengths must be counted in characters for
        // it to pass uncut.
        for (int k = 0; k < pupilresult::maxRuns; ++k)
            highest.runs.push_back(
                RunResult{.level = RunLevel::Dictation,
                          .started = utc(2199, 12, 31, 23, 59),
                          .questions = pupilresult::maxQuestions,
                          .right = k == 0 ? 0 : pupilresult::maxQuestions,
                          .finished = true,
                          .missed = k == 0 ? manyWords(pupilresult::maxWords) : std::vector<MissedWord>{},
                          .rounds = std::vector<RoundResult>(k == 0 ? pupilresult::maxRounds : 0, {100, 100, true}),
                          .seconds = pupilresult::maxSeconds});
        QTest::newRow("every bound reached") << highest << highest << "";

        // Past the bounds: cut to them.
        PupilResult name = masha(), expected = masha();
        // The spaces must go before the cut. Cutting first would spend two of the allowed
        // characters on the leading spaces and leave 58 letters instead of 60.
        name.name = u"  "_s + QString(70, u'я') + u"  "_s;
        expected.name = QString(pupilresult::maxNameLength, u'я');
        QTest::newRow("long name cut") << name << expected << "";
        // 59 letters and two such characters make 61 characters but 63 QChars. Keeping 60
        // characters keeps one of the two whole; a cut after 60 QChars would leave half of it.
        name.name = QString(59, u'a') + u"😺😺"_s;
        expected.name = QString(59, u'a') + u"😺"_s;
        QTest::newRow("name cut between characters beyond the basic plane") << name << expected << "";
        // The tab separates words and so turns into a space, while the other two marks vanish
        // without a trace.
        name.name = u"\u202EМаша\tИванова\u0007"_s;
        expected.name = u"Маша Иванова"_s;
        QTest::newRow("name with a tab, a bell and a reordering mark") << name << expected << "";
        PupilResult title = masha(), cutTitle = masha();
        title.title = QString(ownlist::maxTitleLength + 5, u'т');
        // Capitals are lowered when the link is made. The reader does not do this: the row "bad
        // fingerprint" further down has it refuse the same capitals in a payload.
        title.fingerprint = u"0A1B2C3D"_s;
        cutTitle.title = QString(ownlist::maxTitleLength, u'т');
        QTest::newRow("long title cut, fingerprint in capitals") << title << cutTitle << "";
        title = masha();
        title.fingerprint = u"not hex!"_s;
        cutTitle = masha();
        // A fingerprint that is not hexadecimal is dropped and the rest of the result is still
        // sent.
        cutTitle.fingerprint.clear();
        QTest::newRow("no fingerprint") << title << cutTitle << "";

        PupilResult many = masha(), lastRuns = masha();
        many.runs.clear();
        lastRuns.runs.clear();
        // Runs are dropped from the front, so the earliest five go and the newest stay. Each
        // starts a minute after the one before, which makes a wrong choice show in the comparison.
        for (int k = 0; k < pupilresult::maxRuns + 5; ++k) {
            const RunResult run = runAt(utc(2027, 2, 1, 8, 0).addSecs(60 * k), RunLevel::Easy, 1, 1);
            many.runs.push_back(run);
            if (k >= 5) lastRuns.runs.push_back(run);
        }
        QTest::newRow("65 runs, the last 60 kept") << many << lastRuns << "";

        // Each field is cut by itself, and then the fields are made to agree: an unknown level
        // becomes the easy one, 1990 becomes the first minute of 2000, and 150 questions with 160
        // right become 100 and 100. That leaves no wrong answers, so the missed word goes as well.
        // Of 25 rounds 20 remain, each cut from 200 and 300 to 100 and 100.
        PupilResult past = masha(), cut = masha();
        past.runs[0] = RunResult{.level = RunLevel(7),
                                 .started = utc(1990, 5, 1, 10, 0),
                                 .questions = 150,
                                 .right = 160,
                                 .finished = true,
                                 .missed = {cat},
                                 .rounds = std::vector<RoundResult>(25, {200, 300, false}),
                                 .seconds = 2 * pupilresult::maxSeconds};
        cut.runs[0] = RunResult{.level = RunLevel::Easy,
                                .started = utc(2000, 1, 1, 0, 0),
                                .questions = 100,
                                .right = 100,
                                .finished = true,
                                .missed = {},
                                .rounds = std::vector<RoundResult>(20, {100, 100, false}),
                                .seconds = pupilresult::maxSeconds};
        QTest::newRow("counts past their bounds") << past << cut << "";
        past = masha();
        cut = masha();
        past.runs[0].started = utc(2027, 1, 5, 11, 30, 59);
        past.runs[0].missed = {cat, dog, fox};  // one more than the two answers wrong
        QTest::newRow("start to the minute, mistakes no more than wrong answers") << past << cut << "";
        past = masha();
        past.runs[0].questions = 10;
        // With 10 questions and none right there is room for all five words, so the ones that
        // disappear do so because of what they contain and not because of the count.
        past.runs[0].right = 0;
        past.runs[0].missed = {
            {u"кот"_s, u"cat"_s}, {u"cat"_s, u""_s}, {u"a  b"_s, u"а"_s}, dog, {u"cat"_s, u"  кошка\nкот "_s}};
        cut = past;
        // Two of the five are left. The last one keeps its place with its Russian side tidied: the
        // outer spaces are gone and the line break has become a space.
        cut.runs[0].missed = {dog, {u"cat"_s, u"кошка кот"_s}};
        QTest::newRow("words no list holds left out") << past << cut << "";
        // The bound counts different words over all runs. The first run takes 60, the second the
        // other 41 and then more[0] again; the 101st finds no room, but the repeated word already
        // has a number and stays.
        PupilResult hundredOne = masha(), hundred = masha();
        const std::vector<MissedWord> more = manyWords(pupilresult::maxWords + 1);
        hundredOne.runs.assign(2, runAt(utc(2027, 3, 1, 9, 0), RunLevel::Easy, 100));
        hundredOne.runs[0].missed.assign(more.begin(), more.begin() + 60);
        hundredOne.runs[1].missed.assign(more.begin() + 60, more.end());
        hundredOne.runs[1].missed.push_back(more[0]);
        hundred.runs = hundredOne.runs;
        // The repeated word is the last entry, so end() - 2 points at the one before it,
        // more[100].
        hundred.runs[1].missed.erase(hundred.runs[1].missed.end() - 2);  // the 101st, not the repeated one
        QTest::newRow("101 different words, the first 100 kept") << hundredOne << hundred << "";
    }

    void linksReadBack()
    {
        QFETCH(PupilResult, result);
        QFETCH(PupilResult, expected);
        QFETCH(QString, prefix);
        const QString fragment = resultFragment(result);
        QVERIFY(fragment.startsWith(pupilresult::fragmentKey));
        QVERIFY(carriesResult(fragment));
        QVERIFY(std::all_of(fragment.begin() + 7, fragment.end(), isBase64Url));
        QVERIFY2(fragment.size() <= pupilresult::maxFragmentLength, qPrintable(QString::number(fragment.size())));
        const ReadResult back = resultFromFragment(prefix + fragment);
        QCOMPARE(back.error, QString());
        // Compared as text first, since a failure then shows the differing line; the comparison of
        // the results themselves after it would only say false.
        QCOMPARE(described(back.result), described(expected));
        QVERIFY(back.result == expected);
        // What was cut reads the same when made again.
        QCOMPARE(resultFragment(back.result), fragment);
    }

    // A QR code that a phone reads from a screen holds it with the site's address.
    void thirtyWordsMakeAShortLink()
    {
        // The words are ordinary ones and not those of manyWords(), whose repeating pattern
        // compresses far better and would make the length limit easy to meet.
        PupilResult result = masha();
        result.runs.clear();
        const std::vector<MissedWord> words{
            {"bedroom", "спальня"},  {"kitchen", "кухонька"}, {"brother", "братишка"}, {"teacher", "учителя"},
            {"picture", "картинка"}, {"rainbow", "радужка"},  {"chicken", "цыплёнок"}, {"monster", "чудовище"},
            {"dolphin", "дельфины"}, {"giraffe", "жирафчик"}, {"penguin", "пингвины"}, {"blanket", "одеяльце"},
            {"pancake", "блинчики"}, {"popcorn", "кукуруза"}, {"sweater", "свитерок"}, {"trainer", "кроссовка"},
            {"balloon", "шарик"},    {"rabbits", "кролики"},  {"village", "деревня"},  {"weather", "погодка"},
            {"holiday", "праздник"}, {"kittens", "котятки"},  {"letters", "письмена"}, {"library", "читальня"},
            {"brushes", "щёточки"},  {"pillows", "подушки"},  {"lettuce", "салатик"},  {"cabbage", "капустка"},
            {"carrots", "морковка"}, {"peaches", "персики"}};
        for (int k = 0; k < 3; ++k) {
            RunResult run = runAt(utc(2027, 1, 5, 11, 10 * k), RunLevel(k + 1), 40);
            run.missed.assign(words.begin() + 10 * k, words.begin() + 10 * k + 10);
            // 40 questions less 30 right leaves 10 wrong, one for each missed word of the run, so
            // nothing is cut and the result can be compared whole at the end.
            run.right = 30;
            run.finished = true;
            run.rounds = {{10, 7, true}, {3, 3, true}};
            run.seconds = 640;
            result.runs.push_back(run);
        }
        const QString fragment = resultFragment(result);
        QVERIFY2(fragment.size() < 1300, qPrintable(QString::number(fragment.size())));
        QVERIFY(resultFromFragment(fragment).result == result);
    }

    // The packed bytes as any other program can check them: the version, the CRC-32 of zlib,
    // then the payload as qCompress packs it.
    void payloadAsWritten()
    {
        QCOMPARE(standardCrc32("123456789"), 0xCBF43926u);  // the check value of CRC-32
        // The second run misses fox and then cat. The word table lists cat once, from the first
        // run, so the run line refers to them as 2,0, and fox is the only word added to the table.
        PupilResult result = masha();
        result.runs.push_back(RunResult{.level = RunLevel::Dictation,
                                        .started = utc(2027, 1, 5, 12, 0),
                                        .questions = 5,
                                        .right = 2,
                                        .finished = false,
                                        .missed = {fox, cat},
                                        .rounds = {{3, 2, false}},
                                        .seconds = 95});
        // Checks the writer and the reader separately. If they were only tested against each
        // other, a change made to both would go unnoticed although it breaks links that pupils
        // have already sent.
        const Unpacked link = unpacked(resultFragment(result));
        QCOMPARE(link.version, char(1));
        QCOMPARE(QString::fromUtf8(link.payload), writtenPayload);
        QCOMPARE(link.crc, standardCrc32(link.payload));
        QVERIFY(resultFromFragment(linkOfPayload(writtenPayload)).result == result);
        // A changed payload with its own check sum is whole, and read.
        const ReadResult other = resultFromFragment(linkOfPayload(changed(u"Маша"_s, u"Миша"_s)));
        QCOMPARE(other.error, QString());
        QCOMPARE(other.result.name, u"Миша Иванова"_s);
    }

    // `opening` tells which kind of refusal it is and `fault` the detail. Rows about a damaged
    // link leave `fault` empty, as one message serves them all.
    void faultyLinksAreRefused_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opening");  // how the message starts
        QTest::addColumn<QString>("fault");    // a part of the message after it
        const QString damaged = u"Ссылка повреждена или обрезана: результат из неё не читается."_s;
        const QString good = resultFragment(masha());
        QString oneChanged = good;
        const qsizetype middle = good.size() / 2;
        // Picks A, or B where an A already stands, so the character is certain to differ from the
        // one it replaces.
        oneChanged[middle] = oneChanged[middle] == u'A' ? u'B' : u'A';
        const QByteArray payload = writtenPayload.toUtf8();
        const quint32 crc = standardCrc32(payload);
        const QByteArray packed = qCompress(payload, 9);
        const QString list = ownListFragment(u"cat - кошка"_s);

        QTest::newRow("cut short") << good.left(good.size() - 12) << damaged << "";
        QTest::newRow("last character lost") << good.chopped(1) << damaged << "";
        QTest::newRow("one character changed") << oneChanged << damaged << "";
        // The body unpacks without trouble and reads as a proper result; only the sum, which
        // belongs to the payload with the other name, gives it away.
        QTest::newRow("check sum of another payload")
            << linkOf(1, crc, qCompress(changed(u"Маша"_s, u"Миша"_s).toUtf8(), 9)) << damaged << "";
        QTest::newRow("nothing after the key") << "result=" << damaged << "";
        QTest::newRow("garbage") << "result=%D0%BA!!" << damaged << "";
        QTest::newRow("plus and slash") << "result=ab+c/def" << damaged << "";
        // The four zero bytes are the filler that claiming() drops. What remains is the true size
        // followed by plain text where a zlib stream belongs.
        QTest::newRow("not packed") << linkOf(1, crc, claiming(quint32(payload.size()), QByteArray(4, '\0') + payload))
                                    << damaged << "";
        // The stream is whole and its sum is right; the stated size of 10 alone has to be enough
        // for a refusal.
        QTest::newRow("claims less than it holds") << linkOf(1, crc, claiming(10, packed)) << damaged << "";
        QTest::newRow("version 0") << linkOf(0, crc, packed) << damaged << "";
        QTest::newRow("nothing packed") << linkOfPayload(QString()) << damaged << "";
        QTest::newRow("a list link") << list << "Это ссылка на список слов, а не результат ученика."
                                     << "";
        QTest::newRow("a list link in an address")
            << "https://trainer.example/#" + list << "Это ссылка на список слов, а не результат ученика."
            << "";
        QTest::newRow("no result in it") << "#page=2"
                                         << "Ссылка не ведёт к результату ученика"
                                         << "«result=»";
        // A version above the known one gets advice to update, whereas version 0, a few rows up,
        // counts as damage. Sum and body are right here, so the version has to be judged before
        // the contents.
        QTest::newRow("a newer version") << linkOf(2, crc, packed) << "Ссылка сделана более новой версией тренажёра."
                                         << "Обновите тренажёр";
        // The key comes on top of maxFragmentLength characters, which makes the link seven
        // characters too long.
        QTest::newRow("too long") << "result=" + QString(pupilresult::maxFragmentLength, u'A')
                                  << "Ссылка слишком длинная"
                                  << "";
        // The stream and the sum are those of a good link, so the refusal rests on the stated
        // size. It has to be checked before unpacking, because qUncompress() reserves memory by
        // that number, here nearly 4 GB.
        QTest::newRow("claims gigabytes") << linkOf(1, crc, claiming(0xFFFFFFF0u, packed)) << "Ссылка повреждена: "
                                          << "больше 16 КБ";
        QTest::newRow("claims one byte too many")
            << linkOf(1, crc, claiming(pupilresult::maxPacked + 1, packed)) << "Ссылка повреждена: "
            << "больше 16 КБ";

        const QString contents = u"Результат в ссылке не читается: "_s;
        // Put together from raw bytes because linkOfPayload() takes a QString and would encode it
        // properly. EA opens a three-byte sequence in UTF-8 and EE cannot continue one. The sum is
        // right, so the encoding is the first thing wrong.
        QTest::newRow("not UTF-8") << linkOf(1, standardCrc32("\xEA\xEE\xF8\n"), qCompress("\xEA\xEE\xF8\n"))
                                   << contents << "не в кодировке UTF-8";
        // Packs the payload with a right sum and size, so each row below is refused for its
        // contents and the message must name that fault.
        auto row = [&contents](const char *name, const QString &payload, const QString &fault) {
            QTest::newRow(name) << linkOfPayload(payload) << contents << fault;
        };
        // The table holds three words numbered 0 to 2, which makes 3 the first number outside it.
        row("word out of the table", changed(u"\t0,1\t"_s, u"\t0,3\t"_s), u"слове, которого нет"_s);
        row("right more than asked", changed(u"\t6\t4\t"_s, u"\t6\t7\t"_s), u"ответов с первого раза больше"_s);
        // 5 right out of 6 leaves one wrong answer for the two missed words. The row before has 7
        // right out of 6, which is a different rule with its own message.
        row("more mistakes than wrong answers", changed(u"\t6\t4\t"_s, u"\t6\t5\t"_s), u"слов с ошибками больше"_s);
        row("round right more than asked", changed(u"3/2/0"_s, u"3/4/0"_s), u"в работе над ошибками ответов"_s);
        row("unknown level", changed(u"3\t29985840"_s, u"4\t29985840"_s), u"неизвестный уровень"_s);
        row("started in 1999", changed(u"29985810"_s, u"15000000"_s), u"между 2000 и 2200"_s);
        // 120968640 minutes after 1970 is 00:00 UTC on 1 January 2200, the first start refused.
        // The row "every bound reached" above uses the minute before it and is accepted.
        row("started in 2200", changed(u"29985810"_s, u"120968640"_s), u"между 2000 и 2200"_s);
        row("101 questions", changed(u"\t6\t4\t"_s, u"\t101\t4\t"_s), u"больше 100 вопросов"_s);
        row("longer than a day", changed(u"\t95\t"_s, u"\t86401\t"_s), u"длиннее суток"_s);
        row("21 rounds", changed(u"\t3/2/0\n"_s, u"\t"_s + QStringList(21, u"1/1/1"_s).join(u',') + u"\n"_s),
            u"больше 20 кругов"_s);
        row("name too long", changed(u"Маша Иванова"_s, QString(61, u'я')), u"имя ученика длиннее 60"_s);
        row("title too long", changed(u"Неделя 5"_s, QString(81, u'я')), u"название списка длиннее"_s);
        row("bad fingerprint", changed(u"0a1b2c3d"_s, u"0A1B2C3D"_s), u"метка списка"_s);
        row("English in Cyrillic", changed(u"fox\t"_s, u"фокс\t"_s), u"«фокс»"_s);
        row("word too long", changed(u"лиса"_s, QString(31, u'л')), u"длиннее 30 знаков"_s);
        row("a control character", changed(u"Маша"_s, u"Ма\u0007ша"_s), u"невидимые"_s);
        // Only the stated count changes, and the lines after it stay as they were. The message
        // names the limit and not the form, so the count is checked before that many lines are
        // looked for. The row with 101 words works the same way.
        row("61 runs", changed(u"\n2\n0\t"_s, u"\n61\n0\t"_s), u"больше 60 попыток"_s);
        row("101 words", changed(u"\n3\ncat"_s, u"\n101\ncat"_s), u"больше 100 разных слов"_s);
        // The count still says two runs, but one line follows it.
        row("a run line too few", changed(u"\n3\t29985840\t5\t2\t0\t95\t2,0\t3/2/0\n"_s, u"\n"_s), u"не по форме"_s);
        row("a field too few", changed(u"\t170\t"_s, u"\t"_s), u"не по форме"_s);
        // QString::toInt() would read +6 as 6, so accepting whatever converts to a number is not
        // enough; a count must be digits alone.
        row("a sign in a count", changed(u"\t6\t4\t"_s, u"\t+6\t4\t"_s), u"не по форме"_s);
        row("no line end at the end", writtenPayload.chopped(1), u"не по форме"_s);
    }

    void faultyLinksAreRefused()
    {
        QFETCH(QString, link);
        QFETCH(QString, opening);
        QFETCH(QString, fault);
        const ReadResult read = resultFromFragment(link);
        QVERIFY(!read.ok());
        QVERIFY2(read.error.startsWith(opening), qPrintable(read.error));
        // The search starts behind the opening, so a detail that merely repeats words of the
        // opening does not count. An empty `fault` is found at once.
        QVERIFY2(read.error.indexOf(fault, opening.size()) >= 0, qPrintable(read.error));
        QVERIFY2(read.error.endsWith(u'.'), qPrintable(read.error));
        // A refusal must leave nothing half read: the result stays as a new one, even when the
        // fault lies in the last line.
        QVERIFY(read.result == PupilResult());
    }

    // A class chat copied whole: what the pupils sent, read once each, in their order.
    void linksFoundInAChat()
    {
        // The chat holds five links: a list, Masha's result, Petya's, Petya's cut short and
        // Masha's once more. The repeated one is not counted, which leaves four. Neither
        // "passwords=abc", where the key of a list link ends a longer word, nor "result=" with a
        // space after it is a link. The comma and the full stop right behind a link must not be
        // read as part of it.
        PupilResult petya = masha();
        petya.name = u"Петя"_s;
        const QString first = resultFragment(masha()), second = resultFragment(petya);
        const QString list = ownListFragment(u"cat - кошка"_s);
        const QString cutShort = second.left(second.size() - 15);
        const QString chat = u"Марина Петровна, 18:02\nВот список на неделю: https://trainer.example/#"_s + list
                             + u"\n\nМама Маши, 19:40\nМаша прошла! https://trainer.example/#"_s + first
                             + u"\nПапа Пети, 20:15\n"_s + second + u", а ещё вот: passwords=abc и result= пусто\n"_s
                             + u"Папа Пети, 20:16\nНе та, вот: https://trainer.example/#"_s + cutShort
                             + u".\nМама Маши, 21:00\nЕщё раз на всякий случай https://trainer.example/#"_s + first;
        const FoundLinks found = findResultLinks(chat);
        QCOMPARE(found.error, QString());
        QCOMPARE(found.links.size(), size_t(4));
        // A list link is reported with its error instead of being skipped, so the teacher learns
        // why it gave no result.
        QCOMPARE(found.links[0].read.error, u"Это ссылка на список слов, а не результат ученика."_s);
        QVERIFY(found.links[0].link.startsWith(u"words="_s));
        QCOMPARE(found.links[1].read.error, QString());
        QVERIFY(found.links[1].read.result == masha());
        QVERIFY(found.links[1].link.startsWith(u"result="_s));
        // The link kept for display is shortened, with an ellipsis in it, and cannot be read again
        // as a result; the result itself is in `read`.
        QVERIFY2(found.links[1].link.size() < 60 && found.links[1].link.contains(QChar(0x2026)),
                 qPrintable(found.links[1].link));
        QVERIFY(found.links[2].read.result == petya);
        QVERIFY2(found.links[3].read.error.startsWith(u"Ссылка повреждена или обрезана"_s),
                 qPrintable(found.links[3].read.error));
    }

    void textsWithoutResults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("links");
        QTest::addColumn<QString>("fault");
        QTest::newRow("empty") << "" << 0 << "нет ни одной ссылки с результатом";
        QTest::newRow("a chat without links") << "Завтра контрольная, result = 5" << 0 << "нет ни одной ссылки";
        QTest::newRow("keys inside words") << "keywords=abc myresult=abc" << 0 << "нет ни одной ссылки";
        // The text does contain a key, yet no link is counted: its length is checked before the
        // search for links begins.
        QTest::newRow("too long") << "result=AAAA " + QString(pupilresult::maxTextLength, u'x') << 0
                                  << "Текст слишком большой";
        QString many;
        // The loop runs one past the limit. The number makes each link different, as equal links
        // would be counted once and the limit never reached. What the links contain is no matter:
        // faulty ones count too.
        for (int k = 0; k <= pupilresult::maxLinksInText; ++k) many += u"result=A"_s + QString::number(k) + u'\n';
        QTest::newRow("a link past the most read") << many << pupilresult::maxLinksInText << "прочитаны первые 500";
    }

    void textsWithoutResults()
    {
        QFETCH(QString, text);
        QFETCH(int, links);
        QFETCH(QString, fault);
        const FoundLinks found = findResultLinks(text);
        QCOMPARE(found.links.size(), size_t(links));
        QVERIFY2(found.error.contains(fault), qPrintable(found.error));
        QVERIFY2(found.error.endsWith(u'.'), qPrintable(found.error));
    }

    // Each run once, however often it came; a pupil's rows together.
    void classCountsEachRunOnce()
    {
        const PupilResult first = masha();
        // Holds the run already added and a new one, as when a pupil sends a second link after
        // another try. Only the new run may be counted.
        PupilResult later = masha();
        later.runs.push_back(runAt(utc(2027, 1, 5, 11, 50), RunLevel::Hard, 6));
        PupilResult sameName = later;
        // Differs from "Маша Иванова" in letter case and spaces only, so it is the same pupil and
        // adds nothing; the table goes on showing the first spelling.
        sameName.name = u"  маша   ИВАНОВА "_s;
        PupilResult otherList = masha();
        otherList.fingerprint = u"99999999"_s;
        otherList.title = u"Неделя 4"_s;
        PupilResult otherPupil = masha(), yo = masha(), zhe = masha(), small = masha();
        otherPupil.name = u"Егоров Иван"_s;
        yo.name = u"Ёжиков Олег"_s;
        zhe.name = u"Жуков Лев"_s;
        small.name = u"андреев Коля"_s;
        PupilResult wrongAgain = masha();
        // Same pupil, list and start, but 3 right instead of 4. That makes it another run, so the
        // start alone does not identify one.
        wrongAgain.runs[0].right = 3;

        ResultTable results;
        QVERIFY(results.isEmpty());
        QCOMPARE(results.add(first), 1);
        QCOMPARE(results.add(first), 0);
        QCOMPARE(results.add(later), 1);
        QCOMPARE(results.add(sameName), 0);
        QCOMPARE(results.add(otherList), 1);
        QCOMPARE(results.add(wrongAgain), 1);
        QCOMPARE(results.add(zhe), 1);
        QCOMPARE(results.add(yo), 1);
        QCOMPARE(results.add(otherPupil), 1);
        QCOMPARE(results.add(small), 1);
        QStringList rows;
        for (const ResultRow &row : results.rows())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(row.pupil, row.title, row.run.started.toUTC().toString(u"HH:mm"_s))
                        .arg(row.run.right);
        // Names are ordered without regard to case, so "андреев" comes first although small
        // letters have higher codes than capitals. Ё stands between Е and Ж, where its code would
        // put it before А. Of the two runs that differ only in right answers, the one added first
        // comes first.
        QCOMPARE(rows, (QStringList{"андреев Коля|Неделя 5|11:30|4", "Егоров Иван|Неделя 5|11:30|4",
                                    "Ёжиков Олег|Неделя 5|11:30|4", "Жуков Лев|Неделя 5|11:30|4",
                                    "Маша Иванова|Неделя 4|11:30|4", "Маша Иванова|Неделя 5|11:30|4",
                                    "Маша Иванова|Неделя 5|11:30|3", "Маша Иванова|Неделя 5|11:50|0"}));
        results.clear();
        QVERIFY(results.isEmpty());
    }

    // The words most pupils missed, each pupil once, then those missed first.
    void hardWordsByPupils()
    {
        // The two are there for the question of what counts as one word: another Russian side
        // makes another word, while a capital letter on the English side does not.
        const MissedWord catAlso{u"cat"_s, u"кот"_s}, capitalCat{u"Cat"_s, u"кошка"_s};
        auto result = [](const QString &name, std::vector<RunResult> runs) {
            return PupilResult{u"Неделя 5"_s, u"0a1b2c3d"_s, name, std::move(runs)};
        };
        auto run = [](const QDateTime &started, std::vector<MissedWord> missed) {
            RunResult r = runAt(started, RunLevel::Easy, 10);
            r.missed = std::move(missed);
            return r;
        };
        ResultTable results;
        // Masha misses dog in two runs here and in a third under another spelling of her name in
        // the next result, and it still counts as one pupil.
        results.add(result(u"Маша"_s, {run(utc(2027, 1, 5, 10, 0), {cat, dog}), run(utc(2027, 1, 5, 10, 20), {dog})}));
        results.add(result(u"МАША "_s, {run(utc(2027, 1, 5, 10, 40), {dog})}));
        // Added after Masha's results but run an hour earlier, so the order by first miss cannot
        // be mistaken for the order of adding.
        results.add(result(u"Петя"_s, {run(utc(2027, 1, 5, 9, 0), {fox, capitalCat})}));
        results.add(result(u"Вася"_s, {run(utc(2027, 1, 5, 11, 0), {fox, catAlso, cat})}));
        QStringList hard;
        for (const ResultTable::HardWord &w : results.hardWords())
            hard << QStringLiteral("%1 — %2: %3").arg(w.word.english, w.word.russian).arg(w.pupils);
        // Masha, Petya and Vasya all missed cat — кошка, which gives 3, and it is written "Cat" as
        // in the earliest miss, Petya's at 9:00. Petya and Vasya missed fox. The last two words
        // have one pupil each; dog stands first because it was missed at 10:00 and cat — кот at
        // 11:00.
        QCOMPARE(hard, (QStringList{"Cat — кошка: 3", "fox — лиса: 2", "dog — собака: 1", "cat — кот: 1"}));
    }

    void repeatListReadsBack_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("words");  // english|russian, in the order given
        QTest::addColumn<QString>("listTitle");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("plain words") << "Неделя 5: трудные слова" << QStringList{"cat|кошка", "ice cream|мороженое"}
                                     << "Неделя 5: трудные слова" << QStringList{"cat|кошка", "ice cream|мороженое"};
        // Dashes with spaces around them, semicolons, commas and quotes could each be taken for a
        // separator or a wrapping when the list is read, so the written text has to protect them.
        // The empty title shows the default one.
        QTest::newRow("what a list line could mistake")
            << "" << QStringList{"good - bye|\"пока\"; до свидания", "don't|не надо - нельзя", "x-ray|рентген, снимок"}
            << "Трудные слова"
            << QStringList{"good - bye|\"пока\"; до свидания", "don't|не надо - нельзя", "x-ray|рентген, снимок"};
        // Such a line looks like the heading of a table and could be skipped as one; here it is a
        // pair the pupils missed and must stay.
        QTest::newRow("a first pair that names columns") << "Слова" << QStringList{"word|перевод", "cat|кошка"}
                                                         << "Слова" << QStringList{"word|перевод", "cat|кошка"};
        // "Cat" repeats "cat" apart from its case, so the first translation wins. The pair with
        // its languages swapped is left out too, and the line break in the title becomes a space,
        // as the title has one line to stand on.
        QTest::newRow("one English word twice, a word no list holds")
            << "Урок\n2" << QStringList{"cat|кошка", "Cat|кот", "кот|cat", "dog|собака"} << "Урок 2"
            << QStringList{"cat|кошка", "dog|собака"};
    }

    void repeatListReadsBack()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, words);
        QFETCH(QString, listTitle);
        QFETCH(QStringList, pairs);
        std::vector<ResultTable::HardWord> hard;
        // The second section() runs to the end of the string, so everything after the first bar is
        // the Russian side, with its own punctuation untouched.
        for (const QString &w : words) hard.push_back({{w.section(u'|', 0, 0), w.section(u'|', 1)}, 1});
        const QString text = repeatListText(hard, title);
        QVERIFY2(text.startsWith(u"# "_s), qPrintable(text));
        // Reading the text with the program's own parser is the real test: how repeatListText()
        // quotes a word may change as long as the same pairs come back.
        const OwnList list = parseOwnList(text);
        QCOMPARE(list.error, QString());
        QCOMPARE(list.title, listTitle);
        QStringList read;
        for (const OwnPair &p : list.pairs) read << p.english + u'|' + p.russian;
        QCOMPARE(read, pairs);
    }

    // The separator is a semicolon and lines end in CR LF. Cells with a semicolon, a quote or a
    // line break are quoted, with inner quotes doubled. Cells that start with =, +, -, @ or a tab
    // get an apostrophe in front, so that a spreadsheet shows them as text instead of calculating;
    // the apostrophe goes inside the quotes where both apply.
    void csvForSpreadsheets()
    {
        const ResultRow first{u"Маша Иванова"_s, u"Неделя 5"_s, u"0a1b2c3d"_s, masha().runs[0]};
        ResultRow formula{u"=HYPERLINK(\"x\")"_s, u"Урок; 2"_s, {}, {}};
        // 21:05 UTC is 00:05 on the next day in the test's time zone, so the file has to show 7
        // January.
        formula.run = RunResult{.level = RunLevel::Dictation,
                                .started = utc(2027, 1, 6, 21, 5),
                                .questions = 3,
                                .right = 1,
                                .finished = false,
                                .missed = {{u"-ing"_s, u"окончание"_s}},
                                .rounds = {{2, 1, false}},
                                .seconds = 20};
        // The two rows also cover a run with no questions, mistakes or rounds: the counts are
        // written as 0, the cells for mistakes and rounds stay empty and the time is still 1
        // minute.
        const ResultRow signs{u"-Петя"_s, u"@класс\nвторой"_s, {}, runAt(utc(2027, 1, 5, 8, 0))};
        const ResultRow plus{u"+7 Вася"_s, u"\tтаб"_s, {}, runAt(utc(2027, 1, 5, 8, 0))};
        const QByteArray csv = resultsCsv({first, formula, signs, plus});
        const QString expected =
            u"Ученик;Список;Уровень;Начало;С первого раза;Вопросов;Ошибки;Работа над ошибками;Минут;Закончен\r\n"
            "Маша Иванова;Неделя 5;Лёгкий уровень;05.01.2027 14:30;4;6;cat — кошка, dog — собака;1 из 2, 1 из "
            "1;3;да\r\n"
            "\"'=HYPERLINK(\"\"x\"\")\";\"Урок; 2\";Диктант;07.01.2027 00:05;1;3;'-ing — окончание;"
            "1 из 2 (не закончена);1;нет\r\n"
            "'-Петя;\"'@класс\nвторой\";Лёгкий уровень;05.01.2027 11:00;0;0;;;1;нет\r\n"
            "'+7 Вася;'\tтаб;Лёгкий уровень;05.01.2027 11:00;0;0;;;1;нет\r\n"_s;
        // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs tell the
        // encoding and show Cyrillic properly. It is skipped before the text is compared.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(csv.mid(3)), expected);
    }

    void summaryForTheTeacher()
    {
        PupilResult result = masha();
        result.runs.push_back(RunResult{.level = RunLevel::Dictation,
                                        .started = utc(2027, 1, 5, 12, 0),
                                        .questions = 5,
                                        .right = 2,
                                        .finished = false,
                                        .missed = {fox},
                                        .rounds = {{3, 2, false}},
                                        .seconds = 95});
        QCOMPARE(resultSummary(result), u"Список: Неделя 5\nУченик: Маша Иванова\n\n"
                                        "Лёгкий уровень, 05.01.2027 14:30, 3 мин\nС первого раза: 4 из 6\n"
                                        "Ошибки: cat — кошка, dog — собака\nРабота над ошибками: 1 из 2\n"
                                        "Работа над ошибками: 1 из 1\n\n"
                                        "Диктант, 05.01.2027 15:00, 2 мин, не закончен\nС первого раза: 2 из 5\n"
                                        "Ошибки: fox — лиса\nРабота над ошибками: 2 из 3, не закончена"_s);
        // Without a title the list line says so, but without a name the pupil's line is left out
        // altogether, and so are the lines for mistakes and rounds when there are none.
        result.title.clear();
        result.name.clear();
        result.runs.resize(1);
        result.runs[0].missed.clear();
        result.runs[0].rounds.clear();
        QCOMPARE(resultSummary(result),
                 u"Список без названия\n\nЛёгкий уровень, 05.01.2027 14:30, 3 мин\nС первого раза: 4 из 6"_s);
    }

    // The captions are worked out while the rows are made. That is early enough for local time, as
    // initTestCase() has already set the zone.
    void captions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no time at all") << minutesCaption(0) << "1 мин";
        QTest::newRow("under half a minute") << minutesCaption(29) << "1 мин";
        // Minutes are rounded to the nearest and never fall below 1: 29 seconds would round to 0
        // and shows 1, 90 gives 2, and 149, just under two and a half minutes, still gives 2.
        // Longer times stay in minutes, so an hour is 60.
        QTest::newRow("a minute and a half") << minutesCaption(90) << "2 мин";
        QTest::newRow("just under two and a half") << minutesCaption(149) << "2 мин";
        QTest::newRow("an hour") << minutesCaption(3600) << "60 мин";
        QTest::newRow("first try") << firstTryCaption(4, 6) << "С первого раза: 4 из 6";
        QTest::newRow("start in local time") << startCaption(utc(2027, 1, 5, 11, 30)) << "05.01.2027 14:30";
        QTest::newRow("start past midnight") << startCaption(utc(2026, 12, 31, 22, 5)) << "01.01.2027 01:05";
        QTest::newRow("easy") << runLevelCaption(RunLevel::Easy) << "Лёгкий уровень";
        QTest::newRow("normal") << runLevelCaption(RunLevel::Normal) << "Средний уровень";
        QTest::newRow("hard") << runLevelCaption(RunLevel::Hard) << "Сложный уровень";
        QTest::newRow("dictation") << runLevelCaption(RunLevel::Dictation) << "Диктант";
    }

    void captions()
    {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(caption, expected);
    }

    // The same pairs give the same fingerprint on every system; their sides and order count.
    void fingerprints()
    {
        // The third member of a pair is changed to 7 and 9 below with the same fingerprint
        // expected, so it must stay out of the sum.
        const std::vector<OwnPair> pairs{{u"cat"_s, u"кошка"_s, 1}, {u"dog"_s, u"собака"_s, 2}};
        // The first four bytes of SHA-1 of "cat" 1F "кошка" 1E "dog" 1F "собака" 1E in UTF-8.
        QCOMPARE(listFingerprint(pairs), u"3f5633b2"_s);
        QCOMPARE(listFingerprint({{u"cat"_s, u"кошка"_s, 7}, {u"dog"_s, u"собака"_s, 9}}), u"3f5633b2"_s);
        QVERIFY(listFingerprint({pairs[1], pairs[0]}) != listFingerprint(pairs));
        // Moves a letter across the border between the sides. Joined without the separator 1F,
        // both lists would give the same bytes and so the same fingerprint; the next line does the
        // same with the border between pairs.
        QVERIFY(listFingerprint({{u"ca"_s, u"tкошка"_s, 1}, pairs[1]}) != listFingerprint(pairs));
        QVERIFY(listFingerprint({{u"cat"_s, u"кошкаdog"_s, 1}, {u""_s, u"собака"_s, 2}}) != listFingerprint(pairs));
        // An empty list has a fingerprint too: the first four bytes of SHA-1 of no input at all.
        QCOMPARE(listFingerprint({}), u"da39a3ee"_s);
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it or the test would not link.
QTEST_MAIN(PupilResultTest)
#include "test_pupilresult.moc"
