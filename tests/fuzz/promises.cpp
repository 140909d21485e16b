// SPDX-License-Identifier: GPL-3.0-or-later
// The readers' promises, checked.
#include "promises.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks what the list, file and link readers return and ends the process through broken() at the
// first promise that fails, so the code after a check can rely on it. checkList takes a parsed
// list pair by pair, hands the sides to checkEnglish and checkRussian, then writes the pairs out
// again with writtenBack and compares what parseOwnList makes of that. checkText tests a text
// before it is parsed, and fuzzText makes such texts from raw bytes. No state is kept between
// calls.
bool isLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A character that a list's line may not hold: a control or a mark that reorders or hides text.
bool isHidden(QChar c)
{
    // Looks at one UTF-16 unit at a time. A tab is let through, while a line end counts as hidden.
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || (u >= 0x200B && u <= 0x200F)
           || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x061C || u == 0xFEFF;
}

// Counts a surrogate pair once by leaving out its low half: «😺» has size() 2 and counts as 1.
qsizetype characters(const QString &s)
{
    return s.size() - std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLowSurrogate(); });
}

void checkEnglish(const OwnPair &pair)
{
    const QString &e = pair.english;
    const QString where = QStringLiteral("line %1, English «%2»: ").arg(pair.line).arg(e);
    if (e.isEmpty() || characters(e) > ownlist::maxSideLength) broken(where + QStringLiteral("length"));
    if (!std::any_of(e.begin(), e.end(), isLatinLetter)) broken(where + QStringLiteral("no letter"));
    if (!std::all_of(e.begin(), e.end(),
                     [](QChar c) { return isLatinLetter(c) || c == u' ' || c == u'\'' || c == u'-'; }))
        broken(where + QStringLiteral("a character beyond letters, blank, apostrophe, hyphen"));
    // The check before leaves U+0020 as the only possible blank, so these three tests cover all
    // bad spacing.
    if (e.startsWith(u' ') || e.endsWith(u' ') || e.contains(QLatin1String("  ")))
        broken(where + QStringLiteral("not single-spaced"));
}

// Looser than checkEnglish: any script, punctuation and inner spacing pass.
void checkRussian(const OwnPair &pair)
{
    const QString &r = pair.russian;
    const QString where = QStringLiteral("line %1, Russian «%2»: ").arg(pair.line).arg(r);
    if (r.isEmpty() || characters(r) > ownlist::maxSideLength) broken(where + QStringLiteral("length"));
    if (r != r.trimmed()) broken(where + QStringLiteral("blanks at an end"));
    if (std::any_of(r.begin(), r.end(), isHidden) || ownlist::loneSurrogate(r) >= 0)
        broken(where + QStringLiteral("a hidden or broken character"));
}

// The pairs written back as a teacher's spreadsheet writes them: the names of the columns
// first (so that no pair can be taken for them), then English and the quoted Russian.
QString writtenBack(const OwnList &list)
{
    QString text = QStringLiteral("English\tRussian\n");
    // A quote inside the Russian is doubled, or it would close the quoted field early: "пока" goes
    // out as """пока""". The copy is needed because replace() changes the string it is called on.
    for (const OwnPair &p : list.pairs)
        text += p.english + u'\t' + u'"' + QString(p.russian).replace(u'"', QLatin1String("\"\"")) + u'"' + u'\n';
    return text;
}

}  // namespace

QString firstDifference(const QString &a, const QString &b)
{
    // Stops at the end of the shorter text, so k can equal a size, and the lambda below must test
    // it before indexing. For cat and car the message is "at 2 of 3/3 characters: U+0074 against
    // U+0072".
    qsizetype k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    auto at = [k](const QString &s) {
        return k < s.size() ? QStringLiteral("U+%1").arg(uint(s[k].unicode()), 4, 16, QLatin1Char('0')) : u"the end"_s;
    };
    return QStringLiteral("at %1 of %2/%3 characters: %4 against %5")
        .arg(k)
        .arg(a.size())
        .arg(b.size())
        .arg(at(a), at(b));
}

void broken(const QString &what)
{
    // The message has to be written before abort(), which does not return.
    std::fprintf(stderr, "BROKEN PROMISE: %s\n", what.toUtf8().constData());
    std::abort();
}

QString fuzzText(const uint8_t *data, size_t size)
{
    // FF and FE never occur in valid UTF-8, so this branch takes no valid UTF-8 text from the
    // other one.
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        // An odd last byte is dropped: 5 bytes leave 3 after the mark and give one unit.
        QString text(qsizetype((size - 2) / 2), Qt::Uninitialized);
        // Low byte first: 41 04 becomes U+0441.
        for (qsizetype k = 0; k < text.size(); ++k) text[k] = QChar(char16_t(data[2 + 2 * k] | data[3 + 2 * k] << 8));
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

void checkList(const QString &text, const OwnList &list)
{
    // An empty text counts as one line.
    const qsizetype lines = text.count(u'\n') + 1;
    if (!list.ok()) {
        if (!list.pairs.empty() || !list.note.isEmpty() || !list.title.isEmpty())
            broken(QStringLiteral("a refused list keeps something: ") + list.error);
        if (list.errorLine < 0 || list.errorLine > lines)
            broken(QStringLiteral("the error names line %1 of %2").arg(list.errorLine).arg(lines));
        // Compares two truths: with errorLine 3 the message must start «Строка 3: », and with 0,
        // when no line is named, it must not start «Строка 0: ».
        if (list.error.startsWith(QStringLiteral("Строка %1: ").arg(list.errorLine)) != (list.errorLine > 0))
            broken(QStringLiteral("the error does not name its line %1: %2").arg(list.errorLine).arg(list.error));
        return;
    }
    if (list.errorLine != 0) broken(QStringLiteral("a list that can be used names a faulty line"));
    if (list.pairs.empty() || list.pairs.size() > size_t(ownlist::maxPairs))
        broken(QStringLiteral("%1 pairs").arg(list.pairs.size()));
    if (characters(list.title) > ownlist::maxTitleLength || std::any_of(list.title.begin(), list.title.end(), isHidden)
        || ownlist::loneSurrogate(list.title) >= 0)
        broken(QStringLiteral("title «%1»").arg(list.title));
    // Holds the words in small letters, so «Cat» after «cat» is a repeat.
    QSet<QString> words;
    int line = 0;
    for (const OwnPair &pair : list.pairs) {
        if (pair.line <= line || pair.line > lines)
            broken(QStringLiteral("pair on line %1 after line %2 of %3").arg(pair.line).arg(line).arg(lines));
        line = pair.line;
        checkEnglish(pair);
        checkRussian(pair);
        if (words.contains(pair.english.toLower())) broken(QStringLiteral("«%1» twice").arg(pair.english));
        words << pair.english.toLower();
    }
    // Only the sides are compared below: the heading row and any skipped lines shift the line
    // numbers, and the title is not written out.
    const OwnList again = parseOwnList(writtenBack(list));
    if (!again.ok()) broken(QStringLiteral("the pairs written back are refused: ") + again.error);
    // Must come before the loop, which indexes both lists with the same k.
    if (again.pairs.size() != list.pairs.size()) broken(QStringLiteral("the pairs written back read otherwise"));
    for (size_t k = 0; k < list.pairs.size(); ++k)
        if (again.pairs[k].english != list.pairs[k].english || again.pairs[k].russian != list.pairs[k].russian)
            broken(
                QStringLiteral("pair «%1|%2» written back reads «%3|%4»")
                    .arg(list.pairs[k].english, list.pairs[k].russian, again.pairs[k].english, again.pairs[k].russian));
}

void checkText(const OwnText &read, const QString &prefix)
{
    if (read.ok()) {
        if (read.text.contains(QChar(0))) broken(QStringLiteral("a text read holds a zero"));
        // The limit is in bytes and size() counts UTF-16 units. UTF-8 spends at least one byte on
        // each unit, so text decoded from bytes within the limit stays within it.
        if (read.text.size() > ownlist::maxFileBytes)
            broken(QStringLiteral("a text of %1 characters read").arg(read.text.size()));
        return;
    }
    if (!read.text.isEmpty()) broken(QStringLiteral("a refused text keeps its text: ") + read.error);
    if (!read.error.startsWith(prefix))
        broken(QStringLiteral("the message does not start «%1»: %2").arg(prefix, read.error));
}
