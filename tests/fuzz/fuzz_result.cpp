// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of pupils' result links on any input, four ways from each: the bytes as a text
// pasted with links in it, and as one link; as the payload of a link whose version and check
// sum are right, so that the reading of its contents is reached; as the packed bytes after
// "result="; and as the makings of a result of any counts and texts, whose link must read
// back within the bounds. Whatever is read is made a link again, put in a class's table, its
// hard words made a list and the table a CSV file.
#include "promises.h"
#include "wordbanks/pupilresult.h"

#include <QSet>
#include <QTimeZone>
#include <QtEndian>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The CRC-32 of zlib, bit by bit, for links whose check sum is right.
quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

QString linkOf(const QByteArray &packed)
{
    return pupilresult::fragmentKey
           + QString::fromLatin1(packed.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A link that carries `payload` as the program's own links do.
QString linkOfPayload(const QByteArray &payload)
{
    QByteArray packed(5, '\0');
    packed[0] = 1;
    qToBigEndian(crc32(payload), packed.data() + 1);
    return linkOf(packed + qCompress(payload, 9));
}

bool isHidden(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0x200B && u <= 0x200F) || (u >= 0x2028 && u <= 0x202E)
           || (u >= 0x2066 && u <= 0x2069) || u == 0x061C || u == 0xFEFF;
}

qsizetype characters(const QString &s)
{
    return s.size() - std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLowSurrogate(); });
}

void checkPlain(const QString &s, qsizetype length, const char *what)
{
    if (characters(s) > length) broken(QStringLiteral("%1 of %2 characters: «%3»").arg(what).arg(characters(s)).arg(s));
    if (std::any_of(s.begin(), s.end(), isHidden) || ownlist::loneSurrogate(s) >= 0)
        broken(QStringLiteral("%1 with a hidden or broken character: «%2»").arg(what, s));
}

void checkWord(const MissedWord &w)
{
    const QString &e = w.english;
    const bool latin = std::all_of(e.begin(), e.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u' ' || c == u'\'' || c == u'-';
    });
    if (e.isEmpty() || e.size() > ownlist::maxSideLength || !latin || e != e.simplified()
        || !std::any_of(e.begin(), e.end(), [](QChar c) { return c.isLetter(); }))
        broken(QStringLiteral("a missed word no list holds: «%1»").arg(e));
    if (w.russian.isEmpty() || w.russian != w.russian.trimmed())
        broken(QStringLiteral("a meaning with blanks at an end or none: «%1»").arg(w.russian));
    checkPlain(w.russian, ownlist::maxSideLength, "a meaning");
}

// A result read: within every bound the header names.
void checkBounds(const PupilResult &r)
{
    checkPlain(r.title, ownlist::maxTitleLength, "a title");
    checkPlain(r.name, pupilresult::maxNameLength, "a name");
    if (r.name != r.name.trimmed()) broken(QStringLiteral("a name with blanks at an end: «%1»").arg(r.name));
    const bool hex = std::all_of(r.fingerprint.begin(), r.fingerprint.end(),
                                 [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
    if (!(r.fingerprint.isEmpty() || (r.fingerprint.size() == 8 && hex)))
        broken(QStringLiteral("fingerprint «%1»").arg(r.fingerprint));
    if (r.runs.size() > size_t(pupilresult::maxRuns)) broken(QStringLiteral("%1 runs").arg(r.runs.size()));
    QSet<QString> words;
    for (const RunResult &run : r.runs) {
        if (int(run.level) < 0 || int(run.level) > int(RunLevel::Dictation))
            broken(QStringLiteral("level %1").arg(int(run.level)));
        const QDateTime start = run.started.toUTC();
        if (!start.isValid() || start.time().second() != 0 || start.time().msec() != 0 || start.date().year() < 2000
            || start.date().year() >= 2200)
            broken(QStringLiteral("a run started %1").arg(start.toString(Qt::ISODate)));
        if (run.questions < 0 || run.questions > pupilresult::maxQuestions || run.right < 0
            || run.right + qsizetype(run.missed.size()) > run.questions)
            broken(QStringLiteral("%1 right and %2 missed of %3")
                       .arg(run.right)
                       .arg(run.missed.size())
                       .arg(run.questions));
        if (run.seconds < 0 || run.seconds > pupilresult::maxSeconds)
            broken(QStringLiteral("a run of %1 s").arg(run.seconds));
        if (run.rounds.size() > size_t(pupilresult::maxRounds))
            broken(QStringLiteral("%1 rounds").arg(run.rounds.size()));
        for (const RoundResult &round : run.rounds)
            if (round.right < 0 || round.right > round.asked || round.asked > pupilresult::maxQuestions)
                broken(QStringLiteral("a round of %1 right of %2").arg(round.right).arg(round.asked));
        for (const MissedWord &w : run.missed) {
            checkWord(w);
            words.insert(w.english + u'\t' + w.russian);
        }
    }
    if (words.size() > pupilresult::maxWords) broken(QStringLiteral("%1 different words missed").arg(words.size()));
}

// What the teacher does with a result read: its summary, the class's table, the list of its
// hard words and the CSV file.
void checkUses(const PupilResult &r)
{
    const QString summary = resultSummary(r);
    if (std::any_of(summary.begin(), summary.end(), [](QChar c) { return c != u'\n' && isHidden(c); }))
        broken(QStringLiteral("a hidden character in the summary"));
    ResultTable table;
    const int added = table.add(r);
    if (added < (r.runs.empty() ? 0 : 1) || added > int(r.runs.size()) || size_t(added) != table.rows().size())
        broken(QStringLiteral("%1 of %2 runs added").arg(added).arg(r.runs.size()));
    if (table.add(r) != 0) broken(QStringLiteral("the same runs added twice"));
    const std::vector<ResultTable::HardWord> hard = table.hardWords();
    QSet<QString> english;
    QStringList expected;  // the pairs the list must hold: each English word once, as first given
    for (const ResultTable::HardWord &w : hard) {
        if (w.pupils != 1) broken(QStringLiteral("one pupil counted %1 times").arg(w.pupils));
        if (!english.contains(w.word.english.toLower())) expected << w.word.english + u'|' + w.word.russian;
        english.insert(w.word.english.toLower());
    }
    if (!hard.empty()) {
        const QString text = repeatListText(hard, r.title);
        const OwnList list = parseOwnList(text);
        checkList(text, list);
        if (!list.ok()) broken(QStringLiteral("the hard words' list is refused: ") + list.error);
        QStringList pairs;
        for (const OwnPair &p : list.pairs) pairs << p.english + u'|' + p.russian;
        if (pairs != expected) broken(QStringLiteral("the hard words' list reads ") + pairs.join(u", "_s));
    }
    const QByteArray csv = resultsCsv(table.rows());
    if (!csv.startsWith("\xEF\xBB\xBF") || !csv.endsWith("\r\n")) broken(QStringLiteral("a CSV file without its ends"));
}

// More bytes than the payload of a link made of `r` can take: its texts, each different word
// once, and each run with the longest numbers it may hold.
qsizetype payloadBound(const PupilResult &r)
{
    qsizetype bytes = r.title.toUtf8().size() + r.fingerprint.size() + r.name.toUtf8().size() + 16;
    QSet<QString> words;
    for (const RunResult &run : r.runs) {
        bytes += 40 + 4 * qsizetype(run.missed.size()) + 12 * qsizetype(run.rounds.size());
        for (const MissedWord &w : run.missed)
            if (!words.contains(w.english + u'\t' + w.russian)) {
                words.insert(w.english + u'\t' + w.russian);
                bytes += w.english.toUtf8().size() + w.russian.toUtf8().size() + 2;
            }
    }
    return bytes;
}

// A read: whole, or nothing and why. What was read makes a link that reads the same again;
// only a result whose link might not fit may lose its earliest runs on the way (a payload
// that packs to no more than itself fits in any link under 4400 bytes).
void checkRead(const ReadResult &read)
{
    if (!read.ok()) {
        if (!(read.result == PupilResult())) broken(QStringLiteral("a refused link keeps something: ") + read.error);
        if (!read.error.endsWith(u'.')) broken(QStringLiteral("a message without its full stop: ") + read.error);
        return;
    }
    const PupilResult &r = read.result;
    checkBounds(r);
    const QString again = resultFragment(r);
    const ReadResult back = resultFromFragment(again);
    if (!back.ok()) broken(QStringLiteral("a link made of a result read is refused: ") + back.error);
    const PupilResult &b = back.result;
    const bool lastRuns = b.runs.size() <= r.runs.size()
                          && std::equal(b.runs.begin(), b.runs.end(), r.runs.end() - qsizetype(b.runs.size()));
    if (b.title != r.title || b.fingerprint != r.fingerprint || b.name != r.name || !lastRuns)
        broken(QStringLiteral("a result read reads back otherwise"));
    if (payloadBound(r) <= 4400 && b.runs.size() != r.runs.size())
        broken(QStringLiteral("%1 of %2 runs read back from a small link").arg(b.runs.size()).arg(r.runs.size()));
    checkUses(r);
}

// The makings of a result read off the fuzzer's bytes: counts of any size, texts of any
// characters (halves of surrogate pairs too), starts of any time, levels past the four.
class Makings {
public:
    Makings(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool more() const { return m_at < m_size; }
    quint8 byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    qint32 any()
    {
        quint32 n = 0;
        for (int k = 0; k < 4; ++k) n = n << 8 | byte();
        return qint32(n);
    }
    // Mostly small counts, now and then any number at all.
    int count()
    {
        const quint8 b = byte();
        return b == 0xFF ? any() : b;
    }
    QString text()
    {
        const quint8 length = byte();
        if (length & 0x80) {
            QString units;
            for (int k = 0; k < (length & 0x7F); ++k) units += QChar(char16_t(byte() << 8 | byte()));
            return units;
        }
        QByteArray bytes;
        for (int k = 0; k < length; ++k) bytes += char(byte());
        return QString::fromUtf8(bytes);
    }
    // A word of a list, or anything.
    MissedWord word()
    {
        if (byte() & 1) return MissedWord{text(), text()};
        static const MissedWord words[] = {{u"cat"_s, u"кошка"_s},
                                           {u"ice cream"_s, u"мороженое"_s},
                                           {u"don't"_s, u"не надо"_s},
                                           {u"good - bye"_s, u"\"пока\""_s},
                                           {u"word"_s, u"перевод"_s},
                                           {u"Cat"_s, u"кот"_s},
                                           {u"x-ray"_s, u"рентген; снимок"_s},
                                           {u"dog"_s, u"собака 😺"_s}};
        return words[byte() % std::size(words)];
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

PupilResult madeOf(Makings &m)
{
    PupilResult r;
    r.title = m.text();
    r.fingerprint = m.byte() & 1 ? m.text() : u"0a1b2c3d"_s;
    r.name = m.text();
    for (int runs = std::min(m.count(), 200); runs > 0 && m.more(); --runs) {
        RunResult run;
        run.level = RunLevel(int(m.byte() % 6) - 1);
        if (m.byte() & 1) run.started = QDateTime::fromSecsSinceEpoch(qint64(m.any()) * 128, QTimeZone::utc());
        run.questions = m.count();
        run.right = m.count();
        run.finished = m.byte() & 1;
        for (int words = std::min(m.count(), 200); words > 0; --words) run.missed.push_back(m.word());
        for (int rounds = std::min(m.count(), 40); rounds > 0; --rounds)
            run.rounds.push_back(RoundResult{m.count(), m.count(), bool(m.byte() & 1)});
        run.seconds = m.any();
        r.runs.push_back(std::move(run));
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = fuzzText(data, size);

    // A paste, and a link.
    checkRead(resultFromFragment(text));
    const FoundLinks found = findResultLinks(text);
    if (found.links.size() > size_t(pupilresult::maxLinksInText))
        broken(QStringLiteral("%1 links read").arg(found.links.size()));
    if (found.links.empty() && found.error.isEmpty()) broken(QStringLiteral("no link found, and nothing said"));
    if (!found.error.isEmpty() && !found.error.endsWith(u'.'))
        broken(u"a message without its full stop: "_s + found.error);
    for (const FoundLink &link : found.links) checkRead(link.read);

    // The contents behind a right check sum, and the packed bytes.
    checkRead(resultFromFragment(linkOfPayload(bytes)));
    checkRead(resultFromFragment(linkOf(bytes)));

    // A result of anything: its link reads back, cut to the bounds, and makes the same link.
    Makings makings(data, size);
    const PupilResult made = madeOf(makings);
    const QString link = resultFragment(made);
    if (link.size() > pupilresult::maxFragmentLength)
        broken(QStringLiteral("a link of %1 characters").arg(link.size()));
    const ReadResult read = resultFromFragment(link);
    if (!read.ok()) broken(QStringLiteral("a link made of a result is refused: ") + read.error);
    checkRead(read);
    if (resultFragment(read.result) != link) broken(QStringLiteral("a result cut to the bounds makes another link"));
    return 0;
}
