// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results packed into a link and read back, the class's table made of them, and
// what the teacher is shown and saves of it.
//
// The packed bytes: a version byte (1), the CRC-32 of the payload (big-endian), then
// qCompress(payload). The payload is UTF-8 text, one record a line ("\n" after each), fields
// separated by tabs:
//   title
//   fingerprint
//   name
//   W                      (the different words missed)
//   english<tab>russian    (W lines; runs name them by their place here, from 0)
//   M                      (the runs)
//   level<tab>start<tab>questions<tab>right<tab>finished<tab>seconds<tab>missed<tab>rounds
//                          (M lines: the level 0-3, the start in minutes since 1970 UTC,
//                          finished 0 or 1, missed the words' places separated by ",",
//                          rounds "asked/right/finished" separated by ",")
#include "pupilresult.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace pupilresult;

namespace {

constexpr char formatVersion = 1;
constexpr qsizetype headerSize = 5;  // the version byte and the check sum

// Starts between 2000 and 2200, in minutes since 1970 (UTC): anything else is no real start.
constexpr qint64 earliestMinute = 946684800 / 60;
constexpr qint64 endMinute = 7258118400 / 60;  // the first minute past the range

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), so that any other program
// can check a link.
constexpr std::array<quint32, 256> crcTable = [] {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

quint32 crc32(QByteArrayView bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes) c = crcTable[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Controls, and marks that reorder, hide or break text: none may stand in a name or a word.
bool isHiddenMark(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069) || c == 0x061C || c == 0xFEFF;
}

bool isLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBase64Url(QChar c) { return isLatinLetter(c) || isDigit(c) || c == u'-' || c == u'_'; }

// Characters as the teacher counts them: one outside the basic plane is one, not two.
qsizetype characterCount(QStringView s)
{
    return s.size() - std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLowSurrogate(); });
}

bool isPlain(QStringView s)
{
    return std::none_of(s.begin(), s.end(), [](QChar c) { return isHiddenMark(c.unicode()); })
           && ownlist::loneSurrogate(s) < 0;
}

// `text` as plain text: controls that separate words (tabs, line ends) become blanks, other
// hidden marks and halves of broken characters are dropped.
QString plainText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c.isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
            out += c;
            out += text[++k];
        } else if (c.isSurrogate()) {
            continue;
        } else if (isHiddenMark(c.unicode())) {
            if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f') out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

// The first `length` characters of `s`, never half of one.
QString cutTo(const QString &s, qsizetype length)
{
    qsizetype units = 0;
    for (qsizetype count = 0; units < s.size() && count < length; ++count)
        units += s[units].isHighSurrogate() && units + 1 < s.size() ? 2 : 1;
    return s.left(units);
}

// An English word as a list holds it: Latin letters with single spaces, apostrophes and
// hyphens between them.
bool isEnglish(QStringView e)
{
    if (e.isEmpty() || e.size() > ownlist::maxSideLength || e.front() == u' ' || e.back() == u' ' || e.contains(u"  "))
        return false;
    bool letter = false;
    for (QChar c : e) {
        if (isLatinLetter(c))
            letter = true;
        else if (c != u' ' && c != u'\'' && c != u'-')
            return false;
    }
    return letter;
}

// A meaning as a list holds it, plain text without blanks at either end.
bool isMeaning(const QString &r)
{
    return !r.isEmpty() && characterCount(r) <= ownlist::maxSideLength && r == r.trimmed() && isPlain(r);
}

bool isFingerprint(QStringView s)
{
    return s.size() == 8
           && std::all_of(s.begin(), s.end(), [](QChar c) { return isDigit(c) || (c >= u'a' && c <= u'f'); });
}

bool isLevel(RunLevel level) { return int(level) >= int(RunLevel::Easy) && int(level) <= int(RunLevel::Dictation); }

QString wordKey(const MissedWord &w) { return w.english + u'\t' + w.russian; }

// Minutes since 1970, rounded down, within the range a start may have.
qint64 startMinute(const QDateTime &started)
{
    if (!started.isValid()) return earliestMinute;
    const qint64 seconds = started.toSecsSinceEpoch();
    const qint64 minute = seconds >= 0 ? seconds / 60 : -((59 - seconds) / 60);
    return std::clamp(minute, earliestMinute, endMinute - 1);
}

QDateTime minuteTime(qint64 minute) { return QDateTime::fromSecsSinceEpoch(minute * 60, Qt::UTC); }

// `result` with every count and length cut to what a link may hold, from its run `firstRun`
// on. A run keeps no more missed words than answers not right at the first try; a missed word
// that no list could hold is left out, and so is a new one once the table is full.
PupilResult bounded(const PupilResult &result, size_t firstRun)
{
    PupilResult b;
    b.title = cutTo(plainText(result.title), ownlist::maxTitleLength);
    const QString fingerprint = result.fingerprint.toLower();
    b.fingerprint = isFingerprint(fingerprint) ? fingerprint : QString();
    b.name = cutTo(plainText(result.name).trimmed(), maxNameLength).trimmed();
    QSet<QString> words;
    for (size_t k = firstRun; k < result.runs.size(); ++k) {
        const RunResult &run = result.runs[k];
        RunResult r;
        r.level = isLevel(run.level) ? run.level : RunLevel::Easy;
        r.started = minuteTime(startMinute(run.started));
        r.questions = std::clamp(run.questions, 0, maxQuestions);
        r.right = std::clamp(run.right, 0, r.questions);
        r.finished = run.finished;
        for (const MissedWord &word : run.missed) {
            if (r.right + int(r.missed.size()) == r.questions) break;
            const MissedWord w{word.english,
                               cutTo(plainText(word.russian).trimmed(), ownlist::maxSideLength).trimmed()};
            if (!isEnglish(w.english) || !isMeaning(w.russian)) continue;
            const QString key = wordKey(w);
            if (!words.contains(key)) {
                if (words.size() == maxWords) continue;
                words.insert(key);
            }
            r.missed.push_back(w);
        }
        for (const RoundResult &round : run.rounds) {
            if (r.rounds.size() == size_t(maxRounds)) break;
            const int asked = std::clamp(round.asked, 0, maxQuestions);
            r.rounds.push_back(RoundResult{asked, std::clamp(round.right, 0, asked), round.finished});
        }
        r.seconds = std::clamp(run.seconds, 0, maxSeconds);
        b.runs.push_back(std::move(r));
    }
    return b;
}

// The payload of a result already within the bounds.
QByteArray payloadOf(const PupilResult &b)
{
    std::vector<const MissedWord *> words;
    QHash<QString, int> places;
    QString runs;
    for (const RunResult &run : b.runs) {
        QStringList missed, rounds;
        for (const MissedWord &w : run.missed) {
            const QString key = wordKey(w);
            auto place = places.constFind(key);
            if (place == places.cend()) {
                place = places.insert(key, int(words.size()));
                words.push_back(&w);
            }
            missed << QString::number(*place);
        }
        for (const RoundResult &round : run.rounds)
            rounds << QStringLiteral("%1/%2/%3").arg(round.asked).arg(round.right).arg(round.finished ? 1 : 0);
        runs += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t")
                    .arg(int(run.level))
                    .arg(startMinute(run.started))
                    .arg(run.questions)
                    .arg(run.right)
                    .arg(run.finished ? 1 : 0)
                    .arg(run.seconds)
                + missed.join(u',') + u'\t' + rounds.join(u',') + u'\n';
    }
    QString text = b.title + u'\n' + b.fingerprint + u'\n' + b.name + u'\n' + QString::number(words.size()) + u'\n';
    for (const MissedWord *w : words) text += w->english + u'\t' + w->russian + u'\n';
    text += QString::number(b.runs.size()) + u'\n' + runs;
    return text.toUtf8();
}

QString fragmentOf(const QByteArray &payload)
{
    QByteArray packed(headerSize, '\0');
    packed[0] = formatVersion;
    qToBigEndian(crc32(payload), packed.data() + 1);
    packed += qCompress(payload, 9);
    return fragmentKey
           + QString::fromLatin1(packed.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

ReadResult refused(const QString &message) { return ReadResult{PupilResult(), message}; }

const QString listKey = u"words="_s;

const QString damagedMessage = u"Ссылка повреждена или обрезана: результат из неё не читается. Попросите ученика "
                               "прислать её ещё раз."_s;

// Contents that passed the check sum but are no result this program makes.
ReadResult faulty(const QString &why) { return refused(u"Результат в ссылке не читается: "_s + why + u'.'); }

// A count or a number of minutes: decimal digits only.
std::optional<qint64> number(QStringView s)
{
    if (s.isEmpty() || s.size() > 12 || !std::all_of(s.begin(), s.end(), isDigit)) return std::nullopt;
    return s.toLongLong();
}

std::optional<bool> flag(QStringView s)
{
    if (s == u"0") return false;
    if (s == u"1") return true;
    return std::nullopt;
}

ReadResult parsePayload(const QString &text)
{
    const QString malformed = u"он записан не по форме"_s;
    for (QChar c : text)
        if (c != u'\n' && c != u'\t' && isHiddenMark(c.unicode()))
            return faulty(u"в нём есть невидимые управляющие знаки"_s);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    if (lines.size() < 6 || !lines.back().isEmpty()) return faulty(malformed);
    auto textLine = [&lines](qsizetype k) { return lines[k].contains(u'\t') ? std::nullopt : std::optional(lines[k]); };
    const auto title = textLine(0), fingerprint = textLine(1), name = textLine(2);
    if (!title || !fingerprint || !name) return faulty(malformed);
    PupilResult r;
    if (characterCount(*title) > ownlist::maxTitleLength)
        return faulty(u"название списка длиннее %1 знаков"_s.arg(ownlist::maxTitleLength));
    r.title = title->toString();
    if (!fingerprint->isEmpty() && !isFingerprint(*fingerprint)) return faulty(u"метка списка испорчена"_s);
    r.fingerprint = fingerprint->toString();
    if (characterCount(*name) > maxNameLength) return faulty(u"имя ученика длиннее %1 знаков"_s.arg(maxNameLength));
    r.name = name->trimmed().toString();

    const std::optional<qint64> wordCount = number(lines[3]);
    if (!wordCount) return faulty(malformed);
    if (*wordCount > maxWords) return faulty(u"в нём больше %1 разных слов с ошибками"_s.arg(maxWords));
    if (lines.size() < 6 + *wordCount) return faulty(malformed);
    std::vector<MissedWord> words;
    for (qsizetype k = 4; k < 4 + *wordCount; ++k) {
        const QList<QStringView> sides = lines[k].split(u'\t');
        if (sides.size() != 2) return faulty(malformed);
        if (sides[0].isEmpty() || sides[1].isEmpty()) return faulty(u"в нём пустое слово или перевод"_s);
        if (characterCount(sides[0]) > ownlist::maxSideLength || characterCount(sides[1]) > ownlist::maxSideLength)
            return faulty(u"в нём слово или перевод длиннее %1 знаков"_s.arg(ownlist::maxSideLength));
        MissedWord w{sides[0].toString(), sides[1].toString()};
        if (!isEnglish(w.english))
            return faulty(u"английское слово «%1» записано не так, как в списках"_s.arg(w.english));
        if (!isMeaning(w.russian)) return faulty(malformed);
        words.push_back(std::move(w));
    }

    const qsizetype runsAt = 4 + *wordCount;
    const std::optional<qint64> runCount = number(lines[runsAt]);
    if (!runCount) return faulty(malformed);
    if (*runCount > maxRuns) return faulty(u"в нём больше %1 попыток"_s.arg(maxRuns));
    if (lines.size() != runsAt + 2 + *runCount) return faulty(malformed);
    for (qsizetype k = runsAt + 1; k < runsAt + 1 + *runCount; ++k) {
        const QList<QStringView> fields = lines[k].split(u'\t');
        if (fields.size() != 8) return faulty(malformed);
        const auto level = number(fields[0]), start = number(fields[1]), questions = number(fields[2]),
                   right = number(fields[3]), seconds = number(fields[5]);
        const auto finished = flag(fields[4]);
        if (!level || !start || !questions || !right || !finished || !seconds) return faulty(malformed);
        RunResult run;
        if (*level > int(RunLevel::Dictation)) return faulty(u"в нём неизвестный уровень"_s);
        run.level = RunLevel(*level);
        if (*start < earliestMinute || *start >= endMinute)
            return faulty(u"время начала попытки не между 2000 и 2200 годами"_s);
        run.started = minuteTime(*start);
        if (*questions > maxQuestions) return faulty(u"в одной попытке больше %1 вопросов"_s.arg(maxQuestions));
        run.questions = int(*questions);
        if (*right > *questions) return faulty(u"ответов с первого раза больше, чем вопросов"_s);
        run.right = int(*right);
        run.finished = *finished;
        if (*seconds > maxSeconds) return faulty(u"попытка длиннее суток"_s);
        run.seconds = int(*seconds);
        if (!fields[6].isEmpty()) {
            const QList<QStringView> places = fields[6].split(u',');
            if (places.size() > run.questions - run.right)
                return faulty(u"слов с ошибками больше, чем вопросов без ответа с первого раза"_s);
            for (QStringView p : places) {
                const std::optional<qint64> place = number(p);
                if (!place) return faulty(malformed);
                if (*place >= *wordCount) return faulty(u"в нём ошибка в слове, которого нет в списке ошибок"_s);
                run.missed.push_back(words[size_t(*place)]);
            }
        }
        if (!fields[7].isEmpty()) {
            const QList<QStringView> rounds = fields[7].split(u',');
            if (rounds.size() > maxRounds)
                return faulty(u"после попытки больше %1 кругов работы над ошибками"_s.arg(maxRounds));
            for (QStringView text : rounds) {
                const QList<QStringView> parts = text.split(u'/');
                if (parts.size() != 3) return faulty(malformed);
                const auto asked = number(parts[0]), roundRight = number(parts[1]);
                const auto roundFinished = flag(parts[2]);
                if (!asked || !roundRight || !roundFinished) return faulty(malformed);
                if (*asked > maxQuestions)
                    return faulty(u"в работе над ошибками больше %1 вопросов за круг"_s.arg(maxQuestions));
                if (*roundRight > *asked)
                    return faulty(u"в работе над ошибками ответов с первого раза больше, чем вопросов"_s);
                run.rounds.push_back(RoundResult{int(*asked), int(*roundRight), *roundFinished});
            }
        }
        r.runs.push_back(std::move(run));
    }
    return ReadResult{std::move(r), QString()};
}

// Letters in the order of the Russian alphabet, small and capital alike: "ё" just after "е".
std::vector<uint> collationKey(const QString &s)
{
    std::vector<uint> key;
    key.reserve(size_t(s.size()));
    for (QChar c : s.simplified().toLower()) key.push_back(c == u'ё' ? 2u * u'е' + 1 : 2u * c.unicode());
    return key;
}

QString pupilKey(const QString &name) { return name.simplified().toLower(); }

// Where a row stands in the table: by the pupil, then the list's title, then the start.
struct RowOrder {
    std::vector<uint> pupil, title;
    QDateTime started;
    bool operator<(const RowOrder &o) const
    {
        if (pupil != o.pupil) return pupil < o.pupil;
        if (title != o.title) return title < o.title;
        return started < o.started;
    }
};

RowOrder orderOf(const QString &pupil, const QString &title, const QDateTime &started)
{
    return RowOrder{collationKey(pupil), collationKey(title), started};
}

// A run told from every other: whose, of which list, and all it holds. Every text is led by
// its length, so that no two runs make one key.
QString runKey(const QString &fingerprint, const QString &pupil, const RunResult &run)
{
    auto part = [](const QString &s) { return QString::number(s.size()) + u':' + s; };
    QString key = part(fingerprint) + part(pupilKey(pupil));
    key += QStringLiteral("%1 %2 %3 %4 %5 %6 ")
               .arg(int(run.level))
               .arg(run.started.toSecsSinceEpoch())
               .arg(run.questions)
               .arg(run.right)
               .arg(run.finished ? 1 : 0)
               .arg(run.seconds);
    for (const MissedWord &w : run.missed) key += part(w.english.toLower()) + part(w.russian);
    key += u'|';
    for (const RoundResult &round : run.rounds)
        key += QStringLiteral("%1/%2/%3 ").arg(round.asked).arg(round.right).arg(round.finished ? 1 : 0);
    return key;
}

QString roundCaption(const RoundResult &round) { return QStringLiteral("%1 из %2").arg(round.right).arg(round.asked); }

int roundedMinutes(int seconds) { return std::max(1, (std::max(seconds, 0) + 30) / 60); }

// A link as a message shows it: where it is long, its start and its end, so that links of one
// pupil (which start alike) are told apart.
QString shownLink(QStringView link)
{
    constexpr qsizetype start = 24, end = 12;
    if (link.size() <= start + end + 1) return link.toString();
    return link.left(start).toString() + QChar(0x2026) + link.right(end).toString();
}

}  // namespace

QString runLevelCaption(RunLevel level)
{
    switch (level) {
    case RunLevel::Easy: return u"Лёгкий уровень"_s;
    case RunLevel::Normal: return u"Средний уровень"_s;
    case RunLevel::Hard: return u"Сложный уровень"_s;
    case RunLevel::Dictation: return u"Диктант"_s;
    }
    return {};
}

QString listFingerprint(const std::vector<OwnPair> &pairs)
{
    // Unit and record separators: controls, which no side of a list may hold.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const OwnPair &p : pairs) {
        hash.addData(p.english.toUtf8());
        hash.addData("\x1F");
        hash.addData(p.russian.toUtf8());
        hash.addData("\x1E");
    }
    return QString::fromLatin1(hash.result().left(4).toHex());
}

QString resultFragment(const PupilResult &result)
{
    // The latest runs are kept: a link that grows with every run carries the newest ones.
    const size_t count = result.runs.size();
    for (size_t first = count > size_t(maxRuns) ? count - size_t(maxRuns) : 0;; ++first) {
        const QByteArray payload = payloadOf(bounded(result, first));
        if (payload.size() > maxPacked && first < count) continue;
        const QString fragment = fragmentOf(payload);
        if (fragment.size() <= maxFragmentLength || first == count) return fragment;
    }
}

ReadResult resultFromFragment(QStringView fragment)
{
    QStringView rest = fragment.trimmed();
    if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0) rest = rest.mid(hash + 1);
    if (rest.startsWith(listKey)) return refused(u"Это ссылка на список слов, а не результат ученика."_s);
    if (rest.size() > maxFragmentLength)
        return refused(u"Ссылка слишком длинная: результата такой длины не бывает. Проверьте, та ли это ссылка."_s);
    if (!rest.startsWith(fragmentKey))
        return refused(u"Ссылка не ведёт к результату ученика: в ней нет части «%1»."_s.arg(fragmentKey));
    rest = rest.mid(fragmentKey.size());
    if (!std::all_of(rest.begin(), rest.end(), isBase64Url)) return refused(damagedMessage);
    const auto decoded = QByteArray::fromBase64Encoding(rest.toLatin1(), QByteArray::Base64UrlEncoding
                                                                             | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &packed = decoded.decoded;
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || packed.size() < headerSize + 4)
        return refused(damagedMessage);
    if (packed[0] == 0) return refused(damagedMessage);
    if (packed[0] != formatVersion)
        return refused(u"Ссылка сделана более новой версией тренажёра. Обновите тренажёр, чтобы прочитать этот "
                       "результат."_s);
    // qCompress puts the unpacked size first, and qUncompress allocates what it claims: a
    // crafted link is refused before it could make the program take gigabytes.
    const quint32 claimed = qFromBigEndian<quint32>(packed.constData() + headerSize);
    if (claimed > quint32(maxPacked))
        return refused(
            u"Ссылка повреждена: результат в ней больше %1 КБ, таких результатов не бывает."_s.arg(maxPacked / 1024));
    if (claimed == 0) return refused(damagedMessage);
    const QByteArray payload = qUncompress(packed.mid(headerSize));
    if (payload.size() != qsizetype(claimed)) return refused(damagedMessage);
    if (qFromBigEndian<quint32>(packed.constData() + 1) != crc32(payload)) return refused(damagedMessage);
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(payload);
    if (decoder.hasError()) return faulty(u"текст в ней не в кодировке UTF-8"_s);
    return parsePayload(text);
}

bool carriesResult(QStringView fragment) { return fragment.startsWith(fragmentKey); }

QString resultSummary(const PupilResult &result)
{
    QStringList lines;
    lines << (result.title.isEmpty() ? u"Список без названия"_s : u"Список: "_s + result.title);
    if (!result.name.isEmpty()) lines << u"Ученик: "_s + result.name;
    if (result.runs.empty()) lines << u"Ни одной попытки."_s;
    for (const RunResult &run : result.runs) {
        lines << QString();
        QString head =
            runLevelCaption(run.level) + u", "_s + startCaption(run.started) + u", "_s + minutesCaption(run.seconds);
        if (!run.finished) head += u", не закончен"_s;
        lines << head << firstTryCaption(run.right, run.questions);
        if (!run.missed.empty()) lines << u"Ошибки: "_s + missedWordsCaption(run.missed);
        for (const RoundResult &round : run.rounds)
            lines << u"Работа над ошибками: "_s + roundCaption(round) + (round.finished ? u""_s : u", не закончена"_s);
    }
    return lines.join(u'\n');
}

FoundLinks findResultLinks(QStringView text)
{
    FoundLinks found;
    if (text.size() > maxTextLength) {
        found.error = u"Текст слишком большой: в нём больше %1 знаков. Вставьте только сообщения с результатами."_s.arg(
            maxTextLength);
        return found;
    }
    QSet<QString> seen;
    qsizetype nextResult = text.indexOf(fragmentKey), nextList = text.indexOf(listKey);
    while (nextResult >= 0 || nextList >= 0) {
        const bool isResult = nextList < 0 || (nextResult >= 0 && nextResult < nextList);
        const qsizetype at = isResult ? nextResult : nextList;
        qsizetype end = at + (isResult ? fragmentKey.size() : listKey.size());
        const qsizetype data = end;
        while (end < text.size() && isBase64Url(text[end])) ++end;
        if (isResult)
            nextResult = text.indexOf(fragmentKey, end);
        else
            nextList = text.indexOf(listKey, end);
        // A key inside a longer word ("passwords=") or with nothing after it is no link.
        if (end == data || (at > 0 && (isBase64Url(text[at - 1])))) continue;
        const QStringView link = text.mid(at, end - at);
        const QString whole = link.toString();
        if (seen.contains(whole)) continue;
        if (found.links.size() == size_t(maxLinksInText)) {
            found.error = u"В тексте больше %1 ссылок: прочитаны первые %1, остальные нет. Вставьте остальные "
                          "отдельно."_s.arg(maxLinksInText);
            break;
        }
        seen.insert(whole);
        found.links.push_back(FoundLink{shownLink(link), resultFromFragment(link)});
    }
    if (found.links.empty())
        found.error = u"В тексте нет ни одной ссылки с результатом ученика (в ней есть «%1»)."_s.arg(fragmentKey);
    return found;
}

int ResultTable::add(const PupilResult &result)
{
    // The rows are kept in order, so the pupil's rows stand together and hold every run of
    // theirs already counted; a new row goes after the rows it does not come before.
    const std::vector<uint> pupil = collationKey(result.name);
    const auto first = std::lower_bound(m_rows.begin(), m_rows.end(), pupil, [](const ResultRow &row, const auto &key) {
        return collationKey(row.pupil) < key;
    });
    QSet<QString> known;
    for (auto row = first; row != m_rows.end() && collationKey(row->pupil) == pupil; ++row)
        known.insert(runKey(row->fingerprint, row->pupil, row->run));
    int added = 0;
    for (const RunResult &run : result.runs) {
        const QString key = runKey(result.fingerprint, result.name, run);
        if (known.contains(key)) continue;
        known.insert(key);
        const RowOrder order = orderOf(result.name, result.title, run.started);
        const auto at =
            std::upper_bound(m_rows.begin(), m_rows.end(), order, [](const RowOrder &o, const ResultRow &row) {
                return o < orderOf(row.pupil, row.title, row.run.started);
            });
        m_rows.insert(at, ResultRow{result.name, result.title, result.fingerprint, run});
        ++added;
    }
    return added;
}

std::vector<ResultTable::HardWord> ResultTable::hardWords() const
{
    struct Word {
        MissedWord word;
        QSet<QString> pupils;
        QDateTime first;   // the start of the earliest run that missed it
        size_t place = 0;  // its place among that run's missed words
    };
    std::vector<Word> words;
    QHash<QString, size_t> index;  // English in small letters and the meaning -> its place in `words`
    for (const ResultRow &row : m_rows) {
        const QString pupil = pupilKey(row.pupil);
        for (size_t k = 0; k < row.run.missed.size(); ++k) {
            const MissedWord &w = row.run.missed[k];
            const QString key = w.english.toLower() + u'\t' + w.russian;
            auto at = index.constFind(key);
            if (at == index.cend()) {
                at = index.insert(key, words.size());
                words.push_back(Word{w, {}, row.run.started, k});
            }
            Word &word = words[*at];
            word.pupils.insert(pupil);
            if (row.run.started < word.first || (row.run.started == word.first && k < word.place)) {
                word.word = w;  // shown as it was written where first missed
                word.first = row.run.started;
                word.place = k;
            }
        }
    }
    std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        if (a.pupils.size() != b.pupils.size()) return a.pupils.size() > b.pupils.size();
        if (a.first != b.first) return a.first < b.first;
        return a.place < b.place;
    });
    std::vector<HardWord> hard;
    for (const Word &w : words) hard.push_back(HardWord{w.word, int(w.pupils.size())});
    return hard;
}

QString repeatListText(const std::vector<ResultTable::HardWord> &words, const QString &title)
{
    const QString heading = plainText(title).simplified();
    QString text = u"# "_s + (heading.isEmpty() ? u"Трудные слова"_s : heading) + u'\n';
    // A list holds each English word once, and no more than its pairs.
    QSet<QString> written;
    for (const ResultTable::HardWord &hard : words) {
        const MissedWord &w = hard.word;
        if (written.size() == ownlist::maxPairs) break;
        if (!isEnglish(w.english) || !isMeaning(w.russian) || written.contains(w.english.toLower())) continue;
        // A word with " - " inside is separated from its meaning by a tab, the meaning quoted.
        const QString line = w.english.contains(u" - "_s)
                                 ? w.english + u"\t\""_s + QString(w.russian).replace(u'"', u"\"\""_s) + u'"'
                                 : w.english + u" - "_s + w.russian;
        // A first pair that would be taken for the names of the columns ("word - перевод")
        // gets the names before it.
        if (written.isEmpty() && parseOwnList(line).pairs.empty()) text += u"English - Russian\n"_s;
        written.insert(w.english.toLower());
        text += line + u'\n';
    }
    return text;
}

QByteArray resultsCsv(const std::vector<ResultRow> &rows)
{
    auto field = [](QString s) {
        // A spreadsheet takes these first for a formula: the apostrophe keeps the text as it is.
        if (!s.isEmpty()
            && (s[0] == u'=' || s[0] == u'+' || s[0] == u'-' || s[0] == u'@' || s[0] == u'\t' || s[0] == u'\r'))
            s.prepend(u'\'');
        if (s.contains(u';') || s.contains(u'"') || s.contains(u'\r') || s.contains(u'\n'))
            s = u'"' + s.replace(u'"', u"\"\""_s) + u'"';
        return s;
    };
    QString text = u"Ученик;Список;Уровень;Начало;С первого раза;Вопросов;Ошибки;Работа над ошибками;Минут;"
                   "Закончен\r\n"_s;
    for (const ResultRow &row : rows) {
        const RunResult &run = row.run;
        QStringList rounds;
        for (const RoundResult &round : run.rounds)
            rounds << roundCaption(round) + (round.finished ? u""_s : u" (не закончена)"_s);
        const QStringList cells{row.pupil,
                                row.title,
                                runLevelCaption(run.level),
                                startCaption(run.started),
                                QString::number(run.right),
                                QString::number(run.questions),
                                missedWordsCaption(run.missed),
                                rounds.join(u", "_s),
                                QString::number(roundedMinutes(run.seconds)),
                                run.finished ? u"да"_s : u"нет"_s};
        QStringList quoted;
        for (const QString &cell : cells) quoted << field(cell);
        text += quoted.join(u';') + u"\r\n"_s;
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString missedWordsCaption(const std::vector<MissedWord> &missed)
{
    QStringList words;
    for (const MissedWord &w : missed) words << w.english + u" — "_s + w.russian;
    return words.join(u", "_s);
}

QString startCaption(const QDateTime &started)
{
    if (!started.isValid()) return {};
    return started.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s);
}

QString minutesCaption(int seconds) { return QStringLiteral("%1 мин").arg(roundedMinutes(seconds)); }

QString firstTryCaption(int right, int questions)
{
    return QStringLiteral("С первого раза: %1 из %2").arg(right).arg(questions);
}
