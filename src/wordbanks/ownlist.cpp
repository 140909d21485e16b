// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a teacher's list: its pairs line by line, and the text a link carries.
#include "ownlist.h"

#include <QHash>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A blank between words: what a space bar, a tab or a pasted no-break space gives.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0xA0) || (c.isSpace() && c.unicode() > 0xFF); }

// Characters that do not show but change what a line means or how it is displayed: controls
// and the marks that reorder or hide text. A list line must not hold any.
bool isHiddenMark(char16_t c)
{
    if (c == u'\t') return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069) || c == 0x061C || c == 0xFEFF;
}

bool isLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isCyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x052F; }

// Characters as the teacher counts them: a character outside the basic plane is one, not two.
qsizetype characterCount(const QString &s)
{
    qsizetype n = 0;
    for (QChar c : s) n += c.isLowSurrogate() ? 0 : 1;
    return n;
}

// Where each kind of separator first stands in a line, outside quoted fields. A quote opens
// a field where a column starts (at the line's start or after a tab, ";" or ",", blanks
// allowed before it) and runs to the next quote that is not doubled; the search ends at a
// quote that opens and never closes.
struct SeparatorPlaces {
    qsizetype tab = -1, semicolon = -1, dash = -1, comma = -1;
    bool openQuote = false;
};

// Where a quoted field that opens at `quote` closes, or -1.
qsizetype closingQuote(QStringView line, qsizetype quote)
{
    for (qsizetype k = quote + 1; k < line.size(); ++k) {
        if (line[k] != u'"') continue;
        if (k + 1 < line.size() && line[k + 1] == u'"') {
            ++k;
            continue;
        }
        return k;
    }
    return -1;
}

bool isDash(QChar c) { return c == u'-' || c == u'\u2013' || c == u'\u2014'; }

SeparatorPlaces separatorPlaces(QStringView line)
{
    SeparatorPlaces at;
    bool columnStart = true;
    auto note = [](qsizetype &place, qsizetype k) {
        if (place < 0) place = k;
    };
    for (qsizetype k = 0; k < line.size(); ++k) {
        const QChar c = line[k];
        if (columnStart && c == u'"') {
            k = closingQuote(line, k);
            if (k < 0) {
                at.openQuote = true;
                return at;
            }
            columnStart = false;
        } else if (c == u'\t' || c == u';' || c == u',') {
            note(c == u'\t' ? at.tab : c == u';' ? at.semicolon : at.comma, k);
            columnStart = true;
        } else if (isDash(c) && (k == 0 || isBlank(line[k - 1])) && (k + 1 == line.size() || isBlank(line[k + 1]))) {
            note(at.dash, k);
            columnStart = false;
        } else if (!isBlank(c)) {
            columnStart = false;
        }
    }
    return at;
}

// A line's two sides as written, before any check.
struct Sides {
    QString first, second;
    bool moreColumns = false;  // a third column with something in it
};

// The columns of a line between `separator`s, quoted fields read as spreadsheets write
// them: the quotes dropped, "" a quote, text after the closing quote kept. Nothing when a
// quote never closes.
std::optional<QStringList> columns(QStringView line, QChar separator)
{
    QStringList fields;
    qsizetype k = 0;
    while (true) {
        qsizetype quote = k;  // where a quoted field would open, blanks before it allowed
        while (quote < line.size() && line[quote] != separator && isBlank(line[quote])) ++quote;
        QString field;
        qsizetype end = k;  // where the field's text as written goes on
        if (quote < line.size() && line[quote] == u'"') {
            const qsizetype close = closingQuote(line, quote);
            if (close < 0) return std::nullopt;
            field =
                line.mid(quote + 1, close - quote - 1).toString().replace(QLatin1String("\"\""), QLatin1String("\""));
            end = close + 1;
        }
        const qsizetype next = line.indexOf(separator, end);
        const qsizetype stop = next < 0 ? line.size() : next;
        field += line.mid(end, stop - end);
        fields << field;
        if (next < 0) return fields;
        k = next + 1;
    }
}

// Blanks at either end dropped, every run of blanks inside one space.
QString singleSpaced(const QString &s)
{
    QString out;
    bool blank = false;
    for (QChar c : s) {
        if (isBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty()) out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

// A first line that names the two columns, one the English and one the Russian, in either
// order and either language ("English;Russian", "Слово<tab>Перевод"). A pair such as
// "English - английский" names one column twice, and stays a pair.
bool namesTheColumns(const QString &first, const QString &second)
{
    static const QStringList englishColumn =
        u"english|eng|en|word|words|english word|english words|английский|английское слово|английские слова|англ|"
        "англ.|по-английски|на английском|слово|слова"_s.split(u'|');
    static const QStringList russianColumn = u"russian|rus|ru|translation|meaning|russian word|перевод|русский|"
                                             "русское слово|значение|по-русски|на русском|рус|рус."_s.split(u'|');
    const QString a = singleSpaced(first).toLower(), b = singleSpaced(second).toLower();
    return (englishColumn.contains(a) && russianColumn.contains(b))
           || (russianColumn.contains(a) && englishColumn.contains(b));
}

bool hasLatinLetter(const QString &s) { return std::any_of(s.begin(), s.end(), isLatinLetter); }
bool hasCyrillic(const QString &s) { return std::any_of(s.begin(), s.end(), isCyrillic); }

// Line numbers for a note: "2, 5 и 9"; past six, the first five and how many more.
QString lineNumbers(const std::vector<int> &lines)
{
    QStringList shown;
    for (size_t k = 0; k < lines.size() && k < 5; ++k) shown << QString::number(lines[k]);
    if (lines.size() > 6)
        return shown.join(QLatin1String(", ")) + QStringLiteral(" и ещё в %1 других").arg(lines.size() - 5);
    if (lines.size() == 6) shown << QString::number(lines[5]);
    const QString last = shown.takeLast();
    return shown.isEmpty() ? last : shown.join(QLatin1String(", ")) + QStringLiteral(" и ") + last;
}

QString hex(char16_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

// Why the English side cannot be a word to learn, or nothing when it can.
QString englishFault(const QString &english)
{
    bool letter = false;
    for (QChar c : english) {
        if (isLatinLetter(c)) {
            letter = true;
            continue;
        }
        if (c == u' ' || c == u'\'' || c == u'-') continue;
        if (isCyrillic(c))
            return QStringLiteral("в английском слове есть русская буква «%1». Переключите клавиатуру на английский "
                                  "язык и напишите слово латинскими буквами.")
                .arg(c);
        const QString shown = c.isPrint() && !c.isSurrogate() ? QString(c) : hex(c.unicode());
        return QStringLiteral("в английском слове есть знак «%1». Можно писать только латинские буквы, пробел, "
                              "апостроф и дефис.")
            .arg(shown);
    }
    if (!letter) return QStringLiteral("в английском слове нет ни одной латинской буквы.");
    return {};
}

enum class TextFault { None, Binary, NotUtf8 };

// Decodes UTF-8 bytes exactly: a byte order mark at the start stays, so that a link gives back
// the very text it was made of (the list's reading skips the mark).
TextFault decodeText(const QByteArray &bytes, QString &text)
{
    if (bytes.contains('\0')) return TextFault::Binary;
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text = decoder.decode(bytes);
    if (decoder.hasError()) return TextFault::NotUtf8;
    return TextFault::None;
}

// A comment line as a title: the words after its "#" marks, cut to a length a heading holds.
QString titleOf(const QString &comment)
{
    qsizetype hashes = 0;
    while (hashes < comment.size() && comment[hashes] == u'#') ++hashes;
    QString title = comment.mid(hashes).trimmed();
    if (title.size() > ownlist::maxTitleLength) {
        title.truncate(ownlist::maxTitleLength - 1);
        // Never half a character outside the basic plane.
        if (!title.isEmpty() && title.back().isHighSurrogate()) title.chop(1);
        title = title.trimmed() + QChar(0x2026);
    }
    return title;
}

OwnText refused(const QString &message) { return OwnText{QString(), message}; }

const QLatin1String fragmentKey("words=");

// A line's two sides, or why it has none.
std::optional<Sides> sidesOf(const QString &line, QString &fault)
{
    const SeparatorPlaces at = separatorPlaces(line);
    qsizetype separator = at.tab;
    if (separator < 0) {
        separator = at.semicolon;
        if (at.dash >= 0 && (separator < 0 || at.dash < separator)) separator = at.dash;
    }
    if (separator < 0) separator = at.comma;
    if (separator >= 0 && separator == at.dash) return Sides{line.left(separator), line.mid(separator + 1), false};
    const std::optional<QStringList> fields = separator >= 0 ? columns(line, line[separator]) : std::nullopt;
    if (!fields) {
        fault = at.openQuote || separator >= 0
                    ? u"кавычка «\"» открыта, но не закрыта. Может быть, в ячейке таблицы перенос строки: уберите его "
                      "или кавычку."_s
                    : u"нет разделителя между английским словом и переводом. Разделите их табуляцией, « - », « — », "
                      "«;» или «,»."_s;
        return std::nullopt;
    }
    const bool more = std::any_of(fields->begin() + 2, fields->end(),
                                  [](const QString &field) { return !singleSpaced(field).isEmpty(); });
    return Sides{fields->at(0), fields->at(1), more};
}

}  // namespace

OwnList parseOwnList(const QString &text)
{
    OwnList list;
    auto fail = [&list](int line, const QString &why) {
        list.pairs.clear();
        list.note.clear();
        list.title.clear();
        list.error = line > 0 ? QStringLiteral("Строка %1: %2").arg(line).arg(why) : why;
        list.errorLine = line;
        return list;
    };
    // Larger than any file that is read: a paste of something else.
    if (text.size() > ownlist::maxFileBytes)
        return fail(0, QStringLiteral("Текст списка больше 64 КБ. Список слов так велик не бывает: проверьте, то ли "
                                      "вставлено."));
    QHash<QString, int> seen;  // an English word in small letters -> its line
    std::vector<int> swapped;  // lines read Russian side first
    bool moreColumns = false;
    bool firstLine = true;
    // Byte order marks at the start, one from each program that added its own.
    QStringView all = text;
    while (all.startsWith(u'\uFEFF')) all = all.mid(1);
    int number = 0;
    for (QStringView view : all.split(u'\n')) {
        ++number;
        if (view.endsWith(u'\r')) view.chop(1);
        for (QChar c : view)
            if (isHiddenMark(c.unicode()))
                return fail(number,
                            QStringLiteral("невидимый управляющий знак %1. Удалите его.").arg(hex(c.unicode())));
        if (const qsizetype half = ownlist::loneSurrogate(view); half >= 0)
            return fail(number, QStringLiteral("повреждённый знак %1: от него осталась половина. Удалите его.")
                                    .arg(hex(view[half].unicode())));
        const QString line = view.toString();
        const QString trimmed = singleSpaced(line);
        if (trimmed.startsWith(u'#')) {
            if (list.title.isEmpty()) list.title = titleOf(trimmed);
            continue;
        }
        if (trimmed.isEmpty()) continue;
        QString fault;
        std::optional<Sides> sides = sidesOf(line, fault);
        if (!sides) return fail(number, fault);
        if (std::exchange(firstLine, false) && namesTheColumns(sides->first, sides->second)) continue;
        if (list.pairs.size() == size_t(ownlist::maxPairs))
            return fail(
                number,
                QStringLiteral("в списке больше %1 пар. Разделите его на несколько списков.").arg(ownlist::maxPairs));
        // The English side is the one in Latin letters, whichever comes first.
        if (hasCyrillic(sides->first) && !hasLatinLetter(sides->first) && hasLatinLetter(sides->second)) {
            std::swap(sides->first, sides->second);
            swapped.push_back(number);
        }
        moreColumns = moreColumns || sides->moreColumns;
        QString english = singleSpaced(sides->first);
        english.replace(u'\u2019', u'\'');
        const QString russian = sides->second.trimmed();
        if (english.isEmpty()) return fail(number, QStringLiteral("нет английского слова."));
        if (russian.isEmpty()) return fail(number, QStringLiteral("нет перевода."));
        if (characterCount(english) > ownlist::maxSideLength)
            return fail(number, QStringLiteral("английское слово длиннее %1 знаков.").arg(ownlist::maxSideLength));
        if (characterCount(russian) > ownlist::maxSideLength)
            return fail(number, QStringLiteral("перевод длиннее %1 знаков.").arg(ownlist::maxSideLength));
        if (const QString fault = englishFault(english); !fault.isEmpty()) return fail(number, fault);
        const QString key = english.toLower();
        if (const auto earlier = seen.constFind(key); earlier != seen.cend())
            return fail(number, QStringLiteral("слово «%1» уже есть в строке %2.").arg(english).arg(*earlier));
        seen.insert(key, number);
        list.pairs.push_back(OwnPair{english, russian, number});
    }
    if (list.pairs.empty())
        return fail(0, QStringLiteral("В списке нет ни одной пары слов. Напишите в каждой строке английское слово и "
                                      "его перевод, например: cat - кошка"));
    QStringList notes;
    if (moreColumns)
        notes << QStringLiteral("Столбцы после второго пропущены: из каждой строки взяты английское слово и перевод.");
    if (swapped.size() == list.pairs.size())
        notes << QStringLiteral(
            "Во всех строках сначала стоит русское слово, а потом английское: так они и прочитаны.");
    else if (!swapped.empty())
        notes << QStringLiteral("В %1 %2 сначала стоит русское слово, а потом английское: так %3 и %4.")
                     .arg(swapped.size() == 1 ? u"строке"_s : u"строках"_s, lineNumbers(swapped),
                          swapped.size() == 1 ? u"она"_s : u"они"_s,
                          swapped.size() == 1 ? u"прочитана"_s : u"прочитаны"_s);
    list.note = notes.join(u' ');
    return list;
}

QString ownListFragment(const QString &text)
{
    const QByteArray packed = qCompress(text.toUtf8(), 9);
    return fragmentKey
           + QString::fromLatin1(packed.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

OwnText ownListFromFragment(const QString &fragment)
{
    const QString damaged = QStringLiteral("Ссылка повреждена или обрезана: список слов из неё не читается. Попросите "
                                           "прислать её ещё раз.");
    QStringView rest = fragment;
    if (rest.startsWith(u'#')) rest = rest.mid(1);
    if (rest.size() > ownlist::maxFragmentLength)
        return refused(QStringLiteral("Ссылка слишком длинная: списка слов такой длины не бывает. Попросите "
                                      "прислать её ещё раз."));
    if (!rest.startsWith(fragmentKey))
        return refused(QStringLiteral("Ссылка не ведёт к списку слов: в ней нет части «%1».").arg(fragmentKey));
    rest = rest.mid(fragmentKey.size());
    for (QChar c : rest)
        if (!isLatinLetter(c) && !(c >= u'0' && c <= u'9') && c != u'-' && c != u'_') return refused(damaged);
    const auto decoded = QByteArray::fromBase64Encoding(rest.toLatin1(), QByteArray::Base64UrlEncoding
                                                                             | QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.size() < 4)
        return refused(damaged);
    // qCompress puts the unpacked size first, and qUncompress allocates what it claims: a
    // crafted link is refused before it could make the program take gigabytes.
    const quint32 claimed = qFromBigEndian<quint32>(decoded.decoded.constData());
    if (claimed > quint32(ownlist::maxFileBytes))
        return refused(QStringLiteral("Ссылка повреждена: список в ней больше 64 КБ, таких списков не бывает."));
    QByteArray bytes;
    if (claimed > 0) {
        bytes = qUncompress(decoded.decoded);
        if (bytes.size() != qsizetype(claimed)) return refused(damaged);
    }
    OwnText result;
    switch (decodeText(bytes, result.text)) {
    case TextFault::Binary: return refused(QStringLiteral("Ссылка повреждена: в ней не текст, а что-то другое."));
    case TextFault::NotUtf8: return refused(QStringLiteral("Ссылка повреждена: текст в ней не в кодировке UTF-8."));
    case TextFault::None: break;
    }
    return result;
}

qsizetype ownlist::loneSurrogate(QStringView text)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate())
            ++k;
        else if (text[k].isSurrogate())
            return k;
    }
    return -1;
}

bool carriesOwnList(const QString &fragment) { return fragment.startsWith(fragmentKey); }
