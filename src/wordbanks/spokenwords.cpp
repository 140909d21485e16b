// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken form of each question's word, derived from the lists.
#include "spokenwords.h"

#include "wordbanks/wordlistfile.h"

#include <QRegularExpression>

QString spokenForm(const QString &text)
{
    static const QRegularExpression remark(QStringLiteral("\\([^()]*\\)"));
    QString spoken = text;
    spoken.remove(remark);
    return spoken.simplified().toLower();
}

QString fillPattern(const QString &pattern, const QString &choice, QString *error)
{
    QStringList fillings = choice.split(QLatin1Char(','));
    for (QString &filling : fillings) filling = filling.trimmed();
    qsizetype gaps = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i)
        if (pattern[i] == QLatin1Char('_') && (i == 0 || pattern[i - 1] != QLatin1Char('_'))) ++gaps;

    QString why;
    if (gaps != fillings.size()) {
        why = QStringLiteral("the pattern \"%1\" has %2 gap(s), but its right choice \"%3\" holds %4 filling(s)")
                  .arg(pattern)
                  .arg(gaps)
                  .arg(choice)
                  .arg(fillings.size());
    } else if (fillings.contains(QString())) {
        why = QStringLiteral("the right choice \"%1\" of the pattern \"%2\" leaves a gap empty").arg(choice, pattern);
    }
    if (!why.isEmpty()) {
        if (error) *error = why;
        return {};
    }

    QString filled;
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != QLatin1Char('_'))
            filled += pattern[i];
        else if (i == 0 || pattern[i - 1] != QLatin1Char('_'))
            filled += fillings[next++];
    }
    return filled;
}

QString unspeakableReason(const QString &spoken)
{
    static const QRegularExpression words(QStringLiteral("^[a-z]+(['\\- ][a-z]+)*$"));
    if (words.match(spoken).hasMatch()) return {};
    return QStringLiteral("\"%1\" is not a word to speak: English letters, with single spaces, apostrophes or "
                          "hyphens between them")
        .arg(spoken);
}

QString easySpokenWord(const QString &pattern, const QString &rightChoice)
{
    const QString filled = fillPattern(pattern, rightChoice);
    return filled.isEmpty() ? QString() : spokenForm(filled);
}

QString spokenWord(const QString &rightAnswer) { return spokenForm(rightAnswer); }

SpokenWords deriveSpokenWords(const WordListFile &file)
{
    SpokenWords result;
    for (const WordListBlock &block : file.blocks) {
        for (Level list : allLevels) {
            const QStringList &lines = block.lines(list);
            for (const listlayout::Question &q : block.walk(list).questions) {
                // Easy: the pattern filled with the right choice, found at the pattern's line;
                // normal and hard: the right answer, at its own line.
                QString fillError;
                const int at = list == Level::Easy ? q.first : q.right;
                const QString text =
                    list == Level::Easy ? fillPattern(lines[q.first], lines[q.right], &fillError) : lines[q.right];
                const QString spoken = spokenForm(text);
                const QString why = fillError.isEmpty() ? unspeakableReason(spoken) : fillError;
                if (!why.isEmpty()) {
                    result.error = block.where(list, at) + QStringLiteral(": ") + why;
                    result.words.clear();
                    return result;
                }
                result.words.push_back({spoken, block.where(list, at)});
            }
        }
    }
    return result;
}

QString speechName(const QString &spoken)
{
    QString name = spoken;
    for (QChar &c : name)
        if (c < QLatin1Char('a') || c > QLatin1Char('z')) c = QLatin1Char('_');
    return name;
}

QString speechResourcePath(const QString &spoken) { return QStringLiteral(":/speech/") + speechName(spoken); }
