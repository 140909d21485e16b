// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a list's file: its kind, its encoding, its line ends; and writing one.
#include "ownfile.h"

#include "windows1251.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>
#include <optional>

namespace {

// Files a teacher may take for a list that are not text: what they are and what to do.
struct Document {
    QString kind;  // «таблица Excel»
    QString advice;
};

// What to do instead: copy the words, or save them as text under the name the program
// gives that kind of file.
QString tableAdvice(const QString &savedAs)
{
    return QStringLiteral("Выделите в таблице два столбца со словами, скопируйте и вставьте сюда или сохраните таблицу "
                          "как «%1».")
        .arg(savedAs);
}
const QString documentAdvice = QStringLiteral(
    "Выделите слова в документе, скопируйте и вставьте сюда или сохраните документ как «Обычный текст».");

// What the file is, judged by its first bytes and named by its extension; nothing for text.
std::optional<Document> documentOf(const QByteArray &bytes, const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    const bool zip = bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06");
    const bool compound = bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");  // older Office files
    if (bytes.startsWith("{\\rtf")) return Document{QStringLiteral("документ RTF"), documentAdvice};
    if (bytes.startsWith("%PDF-"))
        return Document{QStringLiteral("документ PDF"),
                        QStringLiteral("Откройте его, выделите слова, скопируйте и вставьте сюда.")};
    if (!zip && !compound) return std::nullopt;
    if (extension == u"xlsx" || extension == u"xls" || extension == u"xlsm")
        return Document{QStringLiteral("таблица Excel"), tableAdvice(QStringLiteral("CSV UTF-8"))};
    if (extension == u"ods")
        return Document{QStringLiteral("таблица LibreOffice"), tableAdvice(QStringLiteral("Текст CSV"))};
    if (extension == u"docx" || extension == u"doc") return Document{QStringLiteral("документ Word"), documentAdvice};
    if (extension == u"odt") return Document{QStringLiteral("документ LibreOffice"), documentAdvice};
    return Document{zip ? QStringLiteral("архив или документ") : QStringLiteral("документ Word или Excel"),
                    documentAdvice};
}

enum class Fault { None, Binary, Damaged };

// UTF-16 from bytes in the given order; an odd byte or a lone half of a surrogate pair is
// damage (a file cut short, or no UTF-16 at all).
Fault decodeUtf16(QByteArrayView bytes, bool bigEndian, QString &text)
{
    if (bytes.size() % 2) return Fault::Damaged;
    text.resize(bytes.size() / 2);
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char *unit = bytes.data() + 2 * k;
        text[k] = QChar(bigEndian ? qFromBigEndian<quint16>(unit) : qFromLittleEndian<quint16>(unit));
    }
    if (ownlist::loneSurrogate(text) >= 0) return Fault::Damaged;
    return text.contains(QChar(0)) ? Fault::Binary : Fault::None;
}

// UTF-16 without a byte order mark, as the zero bytes show it: every zero byte on one side
// of its pair, and a quarter of the pairs or more with one (a list's Latin letters, blanks
// and line ends all have one). Nothing when the bytes do not plainly look so.
std::optional<bool> utf16ByZeros(QByteArrayView bytes)
{
    if (bytes.size() % 2) return std::nullopt;
    qsizetype even = 0, odd = 0;
    for (qsizetype k = 0; k < bytes.size(); ++k)
        if (bytes[k] == '\0') ++(k % 2 ? odd : even);
    const qsizetype units = bytes.size() / 2;
    if (even == 0 && odd * 4 >= units) return false;  // little endian: "c\0a\0t\0"
    if (odd == 0 && even * 4 >= units) return true;   // big endian
    return std::nullopt;
}

// Whether text that did not decode as UTF-8 whole still mostly did: more letters beyond
// ASCII came out right than bytes failed. Such a file is UTF-8 that was cut or damaged; in
// Windows-1251 text hardly two bytes in a row ever form a UTF-8 letter.
bool mostlyUtf8(const QString &decoded)
{
    qsizetype right = 0, failed = 0;
    for (QChar c : decoded) {
        if (c == QChar::ReplacementCharacter)
            ++failed;
        else if (c.unicode() >= 0x80)
            ++right;
    }
    return right > failed;
}

Fault decode(QByteArrayView bytes, QString &text)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // The bytes after the mark exactly: a second mark stays, as it does in UTF-16, so
        // that a file saved again reads back the same.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        text = utf8.decode(bytes.sliced(3));
        if (utf8.hasError()) return Fault::Damaged;
        return text.contains(QChar(0)) ? Fault::Binary : Fault::None;
    }
    if (bytes.startsWith("\xFF\xFE")) return decodeUtf16(bytes.sliced(2), false, text);
    if (bytes.startsWith("\xFE\xFF")) return decodeUtf16(bytes.sliced(2), true, text);
    if (bytes.contains('\0')) {
        if (const auto bigEndian = utf16ByZeros(bytes)) {
            const Fault fault = decodeUtf16(bytes, *bigEndian, text);
            if (fault == Fault::None) return fault;
        }
        return Fault::Binary;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (!utf8.hasError()) return Fault::None;
    if (mostlyUtf8(text)) return Fault::Damaged;
    text = fromWindows1251(bytes);
    return Fault::None;
}

// Line ends as the box keeps them: Windows' CR LF and the old Macintosh CR become LF.
QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

OwnText ownFileText(const QByteArray &bytes, const QString &fileName)
{
    const QString where = QStringLiteral("Файл «%1»: ").arg(fileName);
    if (bytes.size() > ownlist::maxFileBytes)
        return {QString(), where
                               + QStringLiteral("больше 64 КБ. Список слов так велик не бывает: проверьте, тот ли "
                                                "это файл.")};
    if (const auto document = documentOf(bytes, fileName))
        return {QString(), where + QStringLiteral("это %1, а не текст. %2").arg(document->kind, document->advice)};
    QString text;
    switch (decode(bytes, text)) {
    case Fault::Binary: return {QString(), where + QStringLiteral("это не текстовый файл.")};
    case Fault::Damaged:
        return {QString(), where
                               + QStringLiteral("текст в нём повреждён или обрезан: часть знаков не читается. "
                                                "Сохраните список заново и откройте ещё раз.")};
    case Fault::None: break;
    }
    return {withLineFeeds(text), QString()};
}

QByteArray ownFileBytes(const QString &text)
{
    QString lines = withLineFeeds(text);
    lines.replace(u'\n', QLatin1String("\r\n"));
    return QByteArrayLiteral("\xEF\xBB\xBF") + lines.toUtf8();
}
