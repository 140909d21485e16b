// SPDX-License-Identifier: GPL-3.0-or-later
// The promises of the generated levels, checked.
#include "questionchecks.h"

#include "wordbanks/blockforms.h"
#include "wordbanks/listlayout.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

// Only the 26 ASCII letters count, in either case; a Cyrillic letter, a digit, an apostrophe or a
// hyphen is a mark to every check below.
bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The empty string is refused explicitly, since all_of is true for it; callers may therefore read
// the first character of a string that passed.
bool onlyLetters(const QString &s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), isLetter); }

// Letters per word, sorted, with the places of everything that is not a letter.
QStringList letterShape(const QString &s)
{
    QStringList out;
    // Empty parts are kept by split, so a doubled or moved space changes the result too.
    for (const QString &word : s.split(u' ')) {
        QString letters, marks;
        for (QChar c : word) {
            if (isLetter(c)) letters += c;
            marks += isLetter(c) ? QChar(u'.') : c;
        }
        std::sort(letters.begin(), letters.end());
        // "it's" gives "ist/..'." and "T-shirt" gives "Thirst/.-.....": reordered letters leave
        // the entry equal, while a lost letter, a changed case or a moved hyphen does not.
        out << letters + u'/' + marks;
    }
    return out;
}

// Whether all the letters of a word are one letter: no order of them differs from another.
bool oneLetter(QString word)
{
    // `word` is a copy because the marks are removed from it. A word without letters ends up empty
    // and counts as one letter: all_of then never calls the lambda, so word[0] is not read.
    word.removeIf([](QChar c) { return !isLetter(c); });
    return std::all_of(word.begin(), word.end(), [&word](QChar c) { return c == word[0]; });
}

// The fewest single-letter insertions, deletions, changes and swaps of neighbours that make
// `a` into `b`.
int editDistance(const QString &a, const QString &b)
{
    // d[i][j] is the distance between the first i characters of `a` and the first j of `b`; row 0
    // and column 0 stand for the empty string, hence the extra one in both sizes.
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (qsizetype i = 0; i <= a.size(); ++i) d[i][0] = int(i);
    for (qsizetype j = 0; j <= b.size(); ++j) d[0][j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // A swap of neighbours costs one step instead of two changes: for "dgo" and "dog",
            // d[3][3] becomes d[1][1] + 1 = 1. The tests on i and j keep the indexes two back in
            // range.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

bool threeDifferent(const QStringList &choices)
{
    // Case is ignored, so "A" and "a" are the same choice.
    QSet<QString> small;
    for (const QString &c : choices) small << c.toLower();
    return choices.size() == 3 && small.size() == 3;
}

// The question of a group of five lines as the test windows read it.
ChoiceQuestion groupQuestion(const QStringList &lines, int first)
{
    // Reads by index without checks, so the list must have passed walkFault first. A number line
    // that is no number becomes 0, which the question checks refuse as out of 1-3.
    return ChoiceQuestion{lines[first], lines.mid(first + 1, 3), lines[first + listlayout::numberLine].toInt()};
}

// Walks one list; the fault of the walk, or of its count of questions.
QString walkFault(const QStringList &lines, Level level, size_t questions, listlayout::Walk &walk)
{
    // A line asked for outside the list is answered with nullopt, so a list cut short shows up as
    // the walk's fault instead of a read past the end.
    walk = listlayout::walkList(ownWordsBlock, level, [&lines](int k) -> std::optional<QString> {
        if (k < 0 || k >= lines.size()) return std::nullopt;
        return lines[k];
    });
    const QString name = QString::fromLatin1(listName(level));
    if (!walk.fault.isEmpty()) return QStringLiteral("%1, line %2: %3").arg(name).arg(walk.faultLine).arg(walk.fault);
    // ownLevelsFault later indexes walk.questions by pair number, which relies on this equality.
    if (walk.questions.size() != questions)
        return QStringLiteral("%1: %2 questions for %3 pairs").arg(name).arg(walk.questions.size()).arg(questions);
    const int size = level == Level::Hard ? listlayout::pairSize : listlayout::groupSize;
    // The end marker takes up a whole group of its own, hence the one added: three pairs need four
    // groups of lines.
    if (lines.size() != qsizetype(questions + 1) * size)
        return QStringLiteral("%1: %2 lines after the end marker").arg(name).arg(lines.size() - (questions + 1) * size);
    return {};
}

}  // namespace

QString easyQuestionFault(const QString &word, const ChoiceQuestion &q)
{
    const qsizetype first = q.shown.indexOf(u'_');
    const qsizetype last = q.shown.lastIndexOf(u'_');
    if (first < 0 || last - first > 1) return QStringLiteral("gap of 1-2 letters expected: ") + q.shown;
    if (q.shown.count(u'_') != last - first + 1) return QStringLiteral("gap in one run expected: ") + q.shown;
    // Must come before the right choice is looked up, as `right` counts from 1 and is used as an
    // index.
    if (q.choices.size() != 3 || q.right < 1 || q.right > 3) return QStringLiteral("three choices expected");
    const QString right = q.choices[q.right - 1];
    // For "cat" shown as "c_t" with "a" right: "c" + "a" + "t" gives the word back. The comparison
    // is exact, case included.
    if (q.shown.left(first) + right + q.shown.mid(last + 1) != word) return QStringLiteral("filling does not fit");
    for (const QString &c : q.choices) {
        if (!onlyLetters(c) || c.size() > 2) return QStringLiteral("not one or two letters: ") + c;
        if (c[0].isUpper() != right[0].isUpper()) return QStringLiteral("case style differs: ") + c;
    }
    if (!threeDifferent(q.choices)) return QStringLiteral("choices not different: ") + q.choices.join(u',');
    return {};
}

QString normalQuestionFault(const QString &word, const QString &meaning, const ChoiceQuestion &q)
{
    if (q.shown != meaning) return QStringLiteral("meaning not shown");
    if (q.choices.size() != 3 || q.right < 1 || q.right > 3) return QStringLiteral("three choices expected");
    if (q.choices[q.right - 1] != word) return QStringLiteral("right spelling changed");
    // Together with the line above, this leaves exactly one choice equal to the word, so the
    // loop's distance test passes over the right one alone.
    if (!threeDifferent(q.choices)) return QStringLiteral("spellings not different: ") + q.choices.join(u',');
    const QStringList words = word.split(u' ');
    for (const QString &c : q.choices) {
        const QStringList cWords = c.split(u' ');
        // Equal word counts also keep cWords[k] in range below.
        if (cWords.size() != words.size()) return QStringLiteral("spacing changed: ") + c;
        int changed = 0;
        for (qsizetype k = 0; k < words.size(); ++k) changed += cWords[k] != words[k];
        // For "ice cream", "ice craem" passes with one word changed, but "iec craem" is refused
        // here although its distance is only 2.
        if (changed > 1) return QStringLiteral("more than one word changed: ") + c;
        const int distance = editDistance(c, word);
        if (c != word && (distance < 1 || distance > 2)) return QStringLiteral("not a near misspelling: ") + c;
    }
    return {};
}

QString hardQuestionFault(const QString &answer, const QString &shuffled)
{
    // Equal shapes also mean equal numbers of words, which the loop below needs to index both
    // lists by k.
    if (letterShape(shuffled) != letterShape(answer))
        return QStringLiteral("letters or marks changed: %1 -> %2").arg(answer, shuffled);
    // Each word is shuffled: only a word of one letter over and over stays as it was.
    const QStringList answerWords = answer.split(u' ');
    const QStringList shuffledWords = shuffled.split(u' ');
    // The test works both ways: "it" must come back as "ti", while "I" has to stay "I".
    for (qsizetype k = 0; k < answerWords.size(); ++k)
        if ((shuffledWords[k] == answerWords[k]) != oneLetter(answerWords[k]))
            return QStringLiteral("not shuffled: %1 -> %2").arg(answer, shuffled);
    return {};
}

QString ownLevelsFault(const std::vector<OwnPair> &pairs, const OwnLevels &levels)
{
    listlayout::Walk easy, normal, hard, dictation;
    // All four walks run before the first fault is looked at, since the braced list is built
    // whole; the loop over the pairs then finds each Walk filled and as long as `pairs`.
    for (const QString &fault : {walkFault(levels.easy, Level::Easy, pairs.size(), easy),
                                 walkFault(levels.normal, Level::Normal, pairs.size(), normal),
                                 walkFault(levels.hard, Level::Hard, pairs.size(), hard),
                                 walkFault(levels.dictation, Level::Hard, pairs.size(), dictation)})
        if (!fault.isEmpty()) return fault;
    for (size_t k = 0; k < pairs.size(); ++k) {
        const OwnPair &pair = pairs[k];
        const QString where = QStringLiteral("pair %1 (%2): ").arg(k + 1).arg(pair.english);
        // The hard and dictation lists are compared with this form of the English side, the easy
        // and normal ones with pair.english itself.
        const QString answer = hardAnswer(pair.english);
        // From here each check runs only while `fault` is still empty, so the first broken promise
        // of the pair is the one reported.
        QString fault = easyQuestionFault(pair.english, groupQuestion(levels.easy, easy.questions[k].first));
        if (fault.isEmpty())
            fault = normalQuestionFault(pair.english, pair.russian,
                                        groupQuestion(levels.normal, normal.questions[k].first));
        if (fault.isEmpty() && levels.hard[hard.questions[k].right] != answer)
            fault = QStringLiteral("hard answer ") + levels.hard[hard.questions[k].right];
        if (fault.isEmpty()) fault = hardQuestionFault(answer, levels.hard[hard.questions[k].first]);
        if (fault.isEmpty()
            && (levels.dictation[dictation.questions[k].first] != pair.russian
                || levels.dictation[dictation.questions[k].right] != answer))
            fault = QStringLiteral("dictation not the meaning and the answer");
        if (!fault.isEmpty()) return where + fault;
    }
    return {};
}
