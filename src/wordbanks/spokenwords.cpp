// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

struct Walker {
    const WordListBlock &block;
    const char *list;
    const QStringList &lines;
    SpokenWords &out;

    QString where(int line) const
    {
        return QStringLiteral("block %1 (%2), list %3, line %4")
            .arg(block.number)
            .arg(block.name, QLatin1String(list))
            .arg(line);
    }

    // Records the spoken form of `text`, found at `line`; false after recording why not.
    bool add(int line, const QString &text, const QString &fillError = {})
    {
        const QString spoken = spokenForm(text);
        const QString why = fillError.isEmpty() ? unspeakableReason(spoken) : fillError;
        if (!why.isEmpty()) {
            out.error = where(line) + QStringLiteral(": ") + why;
            return false;
        }
        out.words.push_back({spoken, where(line)});
        return true;
    }

    // The easy group at `first`: its pattern filled with its right choice.
    bool easyGroup(int first)
    {
        QString error;
        const QString filled = fillPattern(lines[first], lines[first + lines[first + 4].toInt()], &error);
        return add(first, filled, error);
    }

    bool easyList(bool pairs)
    {
        const int stride = pairs ? 10 : 5;
        for (int g = 0; lines[g + 4].toInt() != 0; g += stride) {
            if (!easyGroup(g)) return false;
            if (pairs && !easyGroup(g + 5)) return false;
        }
        return true;
    }

    bool normalList()
    {
        for (int g = 0; lines[g + 4].toInt() != 0; g += 5)
            if (!add(g + lines[g + 4].toInt(), lines[g + lines[g + 4].toInt()])) return false;
        return true;
    }

    bool hardList()
    {
        for (int k = 1; lines[k] != QLatin1String("0"); k += 2)
            if (!add(k, lines[k])) return false;
        return true;
    }
};

}  // namespace

SpokenWords deriveSpokenWords(const WordListFile &file)
{
    SpokenWords result;
    for (const WordListBlock &block : file.blocks) {
        Walker easy{block, "Legk", block.Legk, result};
        Walker normal{block, "Norm", block.Norm, result};
        Walker hard{block, "Slojn", block.Slojn, result};
        if (!easy.easyList(block.number == 1) || !normal.normalList() || !hard.hardList()) {
            result.words.clear();
            return result;
        }
    }
    return result;
}

QString speechFileName(const QString &spoken)
{
    QString name = spoken;
    for (QChar &c : name)
        if (c < QLatin1Char('a') || c > QLatin1Char('z')) c = QLatin1Char('_');
    return name + QStringLiteral(".wav");
}

QString speechResourcePath(const QString &spoken) { return QStringLiteral(":/speech/") + speechFileName(spoken); }
