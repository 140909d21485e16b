// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of the three levels, drawn from a teacher's pairs with one seeded generator.
#include "ownlevels.h"

#include "wordbanks/listlayout.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isPlainVowel(QChar c) { return QStringView(u"aeiouAEIOU").contains(c); }
bool isConsonant(QChar c) { return isLetter(c) && !isPlainVowel(c); }

// Whether letter i sounds as a vowel: a, e, i, o, u, and y between consonants or ending a word.
bool isVowelAt(const QString &s, qsizetype i)
{
    if (isPlainVowel(s[i])) return true;
    if (s[i].toLower() != u'y') return false;
    const bool atEnd = i + 1 == s.size() || !isLetter(s[i + 1]);
    if (atEnd) return true;
    return i > 0 && isConsonant(s[i - 1]) && isConsonant(s[i + 1]);
}

// Whether letter i begins a word (a hyphen or an apostrophe starts a new part as a blank does).
bool startsWord(const QString &s, qsizetype i) { return i == 0 || !isLetter(s[i - 1]); }

bool onlyLetters(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return isLetter(c); });
}

bool containsCaseless(const QStringList &list, const QString &s) { return list.contains(s, Qt::CaseInsensitive); }

// `s` written in the case style of `model`: all capitals, a capital first letter, or small.
QString inCaseOf(const QString &s, const QString &model)
{
    if (model.size() > 1 && model == model.toUpper()) return s.toUpper();
    if (!model.isEmpty() && model[0].isUpper()) return s.left(1).toUpper() + s.mid(1).toLower();
    return s.toLower();
}

// `c` in the case of `model`.
QChar caseOf(QChar c, QChar model) { return model.isUpper() ? c.toUpper() : c.toLower(); }

template <typename T> void shuffle(std::vector<T> &v, QRandomGenerator &random)
{
    for (qsizetype i = qsizetype(v.size()) - 1; i > 0; --i) std::swap(v[i], v[random.bounded(int(i + 1))]);
}

// Three choices with the right one at a random place.
ChoiceQuestion placed(const QString &shown, const QString &right, QStringList wrong, QRandomGenerator &random)
{
    ChoiceQuestion q;
    q.shown = shown;
    q.right = random.bounded(3) + 1;
    q.choices = wrong;
    q.choices.insert(q.right - 1, right);
    return q;
}

// Whether a wrong choice may join those taken: it is neither the right one nor one taken.
using Usable = std::function<bool(const QString &candidate, const QStringList &taken)>;

// Adds the usable ones of `candidates`, in order, to `wrong` until it holds two.
void topUp(QStringList &wrong, const QStringList &candidates, const Usable &usable)
{
    for (const QString &c : candidates)
        if (wrong.size() < 2 && usable(c, wrong)) wrong << c;
}

// Two usable ones of `candidates`, drawn at random (fewer when there are not enough).
QStringList twoWrong(std::vector<QString> candidates, QRandomGenerator &random, const Usable &usable)
{
    shuffle(candidates, random);
    QStringList wrong;
    topUp(wrong, QStringList(candidates.begin(), candidates.end()), usable);
    return wrong;
}

// -- easy ---------------------------------------------------------------------------------

// What a learner writes for the letters of a gap, in small letters.
const std::vector<std::pair<QStringView, std::vector<QStringView>>> &gapConfusions()
{
    static const std::vector<std::pair<QStringView, std::vector<QStringView>>> table = {
        {u"a", {u"e", u"o", u"u", u"ai"}},
        {u"e", {u"i", u"a", u"ee", u"ea"}},
        {u"i", {u"e", u"y", u"ee", u"ie"}},
        {u"o", {u"a", u"u", u"oo", u"ow"}},
        {u"u", {u"o", u"a", u"oo"}},
        {u"y", {u"i", u"ie", u"e"}},
        {u"ee", {u"ea", u"ie", u"i", u"e"}},
        {u"ea", {u"ee", u"ie", u"e"}},
        {u"ie", {u"ee", u"ei", u"y", u"i"}},
        {u"ei", {u"ie", u"ai", u"ee"}},
        {u"ai", {u"ay", u"ei", u"a"}},
        {u"ay", {u"ai", u"ey", u"a"}},
        {u"ey", {u"ay", u"ee", u"y"}},
        {u"oo", {u"ou", u"o", u"u"}},
        {u"ou", {u"ow", u"oo", u"u"}},
        {u"oa", {u"o", u"ow", u"oo"}},
        {u"oi", {u"oy", u"i"}},
        {u"oy", {u"oi", u"i"}},
        {u"au", {u"o", u"aw", u"a"}},
        {u"ue", {u"oo", u"ew", u"u"}},
        {u"ui", {u"oo", u"u", u"i"}},
        {u"c", {u"k", u"ck", u"s"}},
        {u"k", {u"c", u"ck"}},
        {u"s", {u"c", u"z", u"ss"}},
        {u"f", {u"ph", u"ff"}},
        {u"z", {u"s", u"zz"}},
        {u"x", {u"ks", u"cs"}},
        {u"w", {u"v", u"u"}},
        {u"v", {u"w", u"f"}},
        {u"g", {u"j", u"gg"}},
        {u"j", {u"g", u"dj"}},
        {u"q", {u"k", u"c"}},
        {u"h", {u"x", u"hh"}},
    };
    return table;
}

// `vowel`: the gap is a vowel sound, so that a y there is not doubled as a consonant is.
std::vector<QString> gapMistakes(const QString &right, bool vowel)
{
    const QString small = right.toLower();
    std::vector<QString> out;
    for (const auto &[gap, mistakes] : gapConfusions())
        if (gap == small)
            for (QStringView m : mistakes) out.push_back(m.toString());
    if (small.size() == 2 && small[0] == small[1]) out.push_back(small.left(1));  // ll -> l
    if (small.size() == 1 && !vowel) out.push_back(small + small);                // l -> ll
    return out;
}

struct Gap {
    qsizetype at;
    qsizetype length;
};

// The places a gap may take: each vowel or run of two vowels (the first two of a longer run);
// in a word without vowels, each letter and each pair of equal neighbouring letters.
std::vector<Gap> gapPlaces(const QString &english)
{
    std::vector<Gap> gaps;
    for (qsizetype i = 0; i < english.size();) {
        if (!isLetter(english[i]) || !isVowelAt(english, i)) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < english.size() && isLetter(english[end]) && isVowelAt(english, end)) ++end;
        gaps.push_back({i, std::min<qsizetype>(end - i, 2)});
        i = end;
    }
    if (!gaps.empty()) return gaps;
    for (qsizetype i = 0; i < english.size(); ++i) {
        if (!isLetter(english[i])) continue;
        gaps.push_back({i, 1});
        if (i + 1 < english.size() && english[i].toLower() == english[i + 1].toLower()) gaps.push_back({i, 2});
    }
    return gaps;
}

// -- normal -------------------------------------------------------------------------------

// A vowel a learner puts in place of another, and letter groups written for one another.
QStringView vowelSwaps(QChar small)
{
    switch (small.unicode()) {
    case u'a': return u"eo";
    case u'e': return u"ia";
    case u'i': return u"ey";
    case u'o': return u"ua";
    case u'u': return u"oa";
    default: return {};
    }
}

constexpr std::pair<QStringView, QStringView> groupSwaps[] = {
    {u"ee", u"ea"}, {u"ea", u"ee"}, {u"ai", u"ay"}, {u"ay", u"ai"}, {u"ie", u"ei"}, {u"ei", u"ie"}, {u"oo", u"u"},
    {u"ou", u"ow"}, {u"ow", u"ou"}, {u"ck", u"k"},  {u"ph", u"f"},  {u"c", u"k"},   {u"k", u"c"},
};

// The misspellings of the word from `begin` to `end` of `s`, the rest of `s` unchanged. The
// first letter of the word is left alone: learners seldom get it wrong.
void wordMistakes(const QString &s, qsizetype begin, qsizetype end, std::vector<QString> &out)
{
    auto replaced = [&s](qsizetype at, qsizetype length, const QString &with) {
        QString changed = s;
        return changed.replace(at, length, inCaseOf(with, s.mid(at, length)));
    };
    for (qsizetype i = begin + 1; i < end; ++i) {
        const QChar c = s[i];
        if (!isLetter(c)) continue;
        const QChar small = c.toLower();
        const bool nextLetter = i + 1 < end && isLetter(s[i + 1]);
        if (nextLetter && small == s[i + 1].toLower()) out.push_back(QString(s).remove(i, 1));  // a double made single
        const bool inDouble = (nextLetter && small == s[i + 1].toLower()) || small == s[i - 1].toLower();
        if (isConsonant(c) && !inDouble) out.push_back(QString(s).insert(i, c));  // a letter doubled
        for (QChar v : vowelSwaps(small)) out.push_back(replaced(i, 1, QString(v)));
        if (nextLetter && small != s[i + 1].toLower()) {
            QString swapped = s;
            swapped[i] = caseOf(s[i + 1], c);
            swapped[i + 1] = caseOf(c, s[i + 1]);
            out.push_back(swapped);
        }
        for (const auto &[from, to] : groupSwaps)
            if (QStringView(s).mid(i, end - i).startsWith(from, Qt::CaseInsensitive))
                out.push_back(replaced(i, from.size(), to.toString()));
    }
    const qsizetype last = end - 1;
    if (end - begin >= 3 && s[last].toLower() == u'e' && isConsonant(s[last - 1]))
        out.push_back(QString(s).remove(last, 1));  // a silent final e dropped
    else if (end - begin >= 2 && isConsonant(s[last]) && !QStringView(u"wxyWXY").contains(s[last]))
        out.push_back(QString(s).insert(end, caseOf(u'e', s[last])));  // an e after a final consonant
}

// Each letter changed for each other letter: misspellings there are always enough of.
QStringList letterChanges(const QString &s, QRandomGenerator &random)
{
    QStringList out;
    const int shift = random.bounded(26);
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (!isLetter(s[i])) continue;
        for (int k = 1; k < 26; ++k) {
            const QChar other = QChar(u'a' + (s[i].toLower().unicode() - u'a' + k + shift) % 26);
            QString changed = s;
            changed[i] = caseOf(other, s[i]);
            out << changed;
        }
    }
    out << s + u'e' << s + u's';
    return out;
}

// -- hard ---------------------------------------------------------------------------------

// The letters of `word` in another order, apostrophes and hyphens where they were: shuffled
// until they differ, and moved one place on if a few shuffles do not make them differ. A word
// whose letters are all one letter stays as it is.
QString shuffledWord(const QString &word, QRandomGenerator &random)
{
    std::vector<qsizetype> places;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (isLetter(word[i])) places.push_back(i);
    const bool mixed =
        std::any_of(places.begin(), places.end(), [&](qsizetype p) { return word[p] != word[places[0]]; });
    if (!mixed) return word;
    for (int attempt = 0; attempt < 8; ++attempt) {
        QString out = word;
        for (qsizetype k = qsizetype(places.size()) - 1; k > 0; --k)
            std::swap(out[places[k]], out[places[random.bounded(int(k + 1))]]);
        if (out != word) return out;
    }
    // Letters not all the same, moved one place on, are never in their own order.
    QString out = word;
    for (size_t k = 0; k + 1 < places.size(); ++k) out[places[k]] = word[places[k + 1]];
    out[places.back()] = word[places[0]];
    return out;
}

}  // namespace

ChoiceQuestion makeEasyQuestion(const QString &english, QRandomGenerator &random)
{
    const std::vector<Gap> places = gapPlaces(english);
    std::vector<Gap> inside;
    std::copy_if(places.begin(), places.end(), std::back_inserter(inside),
                 [&english](const Gap &g) { return !startsWord(english, g.at); });
    const std::vector<Gap> &pool = inside.empty() ? places : inside;
    // No letter at all (a list never gives such a side): a gap added at the end, so that the
    // question still has its three different fillings.
    if (pool.empty())
        return placed(english + u'_', QStringLiteral("a"), {QStringLiteral("e"), QStringLiteral("o")}, random);
    const Gap gap = pool[random.bounded(int(pool.size()))];
    const QString right = english.mid(gap.at, gap.length);
    const QString pattern = QString(english).replace(gap.at, gap.length, QString(gap.length, u'_'));

    const bool vowel = isVowelAt(english, gap.at);
    std::vector<QString> mistakes = gapMistakes(right, vowel);
    for (QString &m : mistakes) m = inCaseOf(m, right);
    QStringList fallback;
    std::vector<QString> others;
    const QStringView order = vowel ? QStringView(u"aeiou") : QStringView(u"tdnmlrsbpgk");
    for (QChar c : order) others.push_back(QString(c));
    shuffle(others, random);
    for (const QString &o : others) fallback << inCaseOf(o, right);
    for (char c = 'a'; c <= 'z'; ++c) fallback << inCaseOf(QString(QLatin1Char(c)), right);
    const Usable usable = [&right](const QString &candidate, const QStringList &taken) {
        return onlyLetters(candidate) && candidate.compare(right, Qt::CaseInsensitive) != 0
               && !containsCaseless(taken, candidate);
    };
    QStringList wrong = twoWrong(mistakes, random, usable);
    topUp(wrong, fallback, usable);
    return placed(pattern, right, wrong, random);
}

ChoiceQuestion makeNormalQuestion(const QString &english, const QString &russian, QRandomGenerator &random)
{
    std::vector<QString> mistakes;
    for (qsizetype begin = 0; begin < english.size();) {
        qsizetype end = english.indexOf(u' ', begin);
        if (end < 0) end = english.size();
        if (end > begin) wordMistakes(english, begin, end, mistakes);
        begin = end + 1;
    }
    const Usable usable = [&english](const QString &candidate, const QStringList &taken) {
        return candidate.compare(english, Qt::CaseInsensitive) != 0 && !containsCaseless(taken, candidate);
    };
    QStringList wrong = twoWrong(mistakes, random, usable);
    if (wrong.size() < 2) topUp(wrong, letterChanges(english, random), usable);
    return placed(russian, english, wrong, random);
}

QString shuffledLetters(const QString &english, QRandomGenerator &random)
{
    QStringList words = hardAnswer(english).split(u' ');
    for (QString &word : words) word = shuffledWord(word, random);
    return words.join(u' ');
}

QString hardAnswer(const QString &english) { return english.toLower().simplified(); }

OwnLevels makeOwnLevels(const std::vector<OwnPair> &pairs, quint32 seed)
{
    QRandomGenerator random(seed);
    OwnLevels levels;
    for (const OwnPair &pair : pairs) {
        const ChoiceQuestion easy = makeEasyQuestion(pair.english, random);
        levels.easy << easy.shown << easy.choices << QString::number(easy.right);
        const ChoiceQuestion normal = makeNormalQuestion(pair.english, pair.russian, random);
        levels.normal << normal.shown << normal.choices << QString::number(normal.right);
        levels.hard << shuffledLetters(pair.english, random) << hardAnswer(pair.english);
        levels.dictation << pair.russian << hardAnswer(pair.english);
    }
    // The end markers: a whole group of "0" lines, and a whole pair.
    for (int k = 0; k < listlayout::groupSize; ++k) {
        levels.easy << listlayout::endWord;
        levels.normal << listlayout::endWord;
    }
    for (int k = 0; k < listlayout::pairSize; ++k) {
        levels.hard << listlayout::endWord;
        levels.dictation << listlayout::endWord;
    }
    return levels;
}
