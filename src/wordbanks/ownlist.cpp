// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a teacher's list: the text of a file or a link, then its pairs line by line.
#include "ownlist.h"

#include <QHash>
#include <QStringDecoder>
#include <QtEndian>
#include <optional>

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

// Where the line's separator starts and how long it is: its first tab, or else the first of
// ";" and a dash with a blank (or the line's end) on each side.
std::optional<std::pair<qsizetype, qsizetype>> separator(const QString &line)
{
    if (const qsizetype tab = line.indexOf(u'\t'); tab >= 0) return std::pair{tab, qsizetype(1)};
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u';') return std::pair{i, qsizetype(1)};
        if (c != u'-' && c != u'\u2013' && c != u'\u2014') continue;
        const bool blankBefore = i == 0 || isBlank(line[i - 1]);
        const bool blankAfter = i + 1 == line.size() || isBlank(line[i + 1]);
        if (blankBefore && blankAfter) return std::pair{i, qsizetype(1)};
    }
    return std::nullopt;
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

// Decodes UTF-8 bytes, a byte order mark at the start dropped.
TextFault decodeText(QByteArray bytes, QString &text)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    if (bytes.contains('\0')) return TextFault::Binary;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    if (decoder.hasError()) return TextFault::NotUtf8;
    return TextFault::None;
}

OwnText refused(const QString &message) { return OwnText{QString(), message}; }

const QLatin1String fragmentKey("words=");

}  // namespace

OwnList parseOwnList(const QString &text)
{
    OwnList list;
    auto fail = [&list](int line, const QString &why) {
        list.pairs.clear();
        list.error = line > 0 ? QStringLiteral("Строка %1: %2").arg(line).arg(why) : why;
        list.errorLine = line;
        return list;
    };
    // Larger than any file that is read: a paste of something else.
    if (text.size() > ownlist::maxFileBytes)
        return fail(0, QStringLiteral("Текст списка больше 64 КБ. Список слов так велик не бывает: проверьте, то ли "
                                      "вставлено."));
    QHash<QString, int> seen;  // an English word in small letters -> its line
    const QStringView all = QStringView(text).startsWith(u'\uFEFF') ? QStringView(text).mid(1) : QStringView(text);
    int number = 0;
    for (QStringView view : all.split(u'\n')) {
        ++number;
        if (view.endsWith(u'\r')) view.chop(1);
        for (QChar c : view)
            if (isHiddenMark(c.unicode()))
                return fail(number,
                            QStringLiteral("невидимый управляющий знак %1. Удалите его.").arg(hex(c.unicode())));
        const QString line = view.toString();
        const QString trimmed = singleSpaced(line);
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
        if (list.pairs.size() == size_t(ownlist::maxPairs))
            return fail(
                number,
                QStringLiteral("в списке больше %1 пар. Разделите его на несколько списков.").arg(ownlist::maxPairs));
        const auto split = separator(line);
        if (!split)
            return fail(number, QStringLiteral("нет разделителя между английским словом и переводом. Разделите их "
                                               "табуляцией, « - », « — » или «;»."));
        QString english = singleSpaced(line.left(split->first));
        english.replace(u'\u2019', u'\'');
        const QString russian = line.mid(split->first + split->second).trimmed();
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
    return list;
}

OwnText ownListText(const QByteArray &bytes, const QString &where)
{
    if (bytes.size() > ownlist::maxFileBytes)
        return refused(where
                       + QStringLiteral(": больше 64 КБ. Список слов так велик не бывает: проверьте, тот ли это "
                                        "файл."));
    OwnText result;
    switch (decodeText(bytes, result.text)) {
    case TextFault::Binary: return refused(where + QStringLiteral(": это не текстовый файл."));
    case TextFault::NotUtf8:
        return refused(where + QStringLiteral(": не в кодировке UTF-8. Сохраните его как «Текст в UTF-8»."));
    case TextFault::None: break;
    }
    return result;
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

bool carriesOwnList(const QString &fragment) { return fragment.startsWith(fragmentKey); }
