// SPDX-License-Identifier: GPL-3.0-or-later
// The three levels made from a teacher's pairs: every question valid for every word of the
// built-in lists, the gaps and misspellings a learner meets, and the layout the test windows
// read.

#include "support/questionchecks.h"
#include "wordbanks/levels.h"
#include "wordbanks/ownlevels.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

// An easy question's pattern with each run of "_" filled by the next of the comma-separated
// parts of `filling`; empty when they do not match.
QString filledPattern(const QString &pattern, const QString &filling)
{
    // Splitting an empty filling still gives one (empty) part, so a pattern with no gap at all
    // does not match it.
    const QStringList parts = filling.split(u',');
    QString word = pattern;
    qsizetype k = 0;
    const QRegularExpression gap(QStringLiteral("_+"));
    // The search starts again from the front after each replacement, because the word's length may
    // have changed. "T__ s_ldier" with "oy, o" becomes "Toy s_ldier", then "Toy soldier", and the
    // third search finds no gap and ends the loop.
    for (auto match = gap.match(word); match.hasMatch(); match = gap.match(word)) {
        // More gaps than parts: without this return the next line would index past the end of the
        // list.
        if (k == parts.size()) return {};
        // Trimmed because the parts may be written with a blank after the comma.
        word.replace(match.capturedStart(), match.capturedLength(), parts[k++].trimmed());
    }
    // Parts left over are a mismatch too, so a filling of two parts for a pattern with one gap
    // gives an empty string.
    return k == parts.size() ? word : QString();
}

// The right English word of every question of the built-in lists, single-spaced, each once;
// those a teacher's list could not hold (with brackets, say) are left out.
QStringList builtInWords()
{
    // WORDLISTS_JSON must expand to a string literal, as QStringLiteral takes nothing else.
    QFile file(QStringLiteral(WORDLISTS_JSON));
    // An unreadable file gives an empty list rather than a failure here; the size check in
    // builtInWordsAreRead is what turns it into one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Qt's JSON calls return empty values for bad input or a missing key, so a malformed file also
    // ends as an empty word list.
    const QJsonArray blocks = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("blocks")).toArray();
    QStringList words;
    auto add = [&words](const QString &stored) {
        // The stored lines may hold runs of blanks; simplified() makes each a single blank and
        // drops those at the ends, so the same word stored with different spacing counts once.
        const QString word = stored.simplified();
        // The word is tried as a line of a teacher's list, with a fixed Russian half, so the
        // parser itself decides which words qualify. Of spellings that differ only in case, the
        // first one met is kept.
        if (parseOwnList(word + QStringLiteral(" - слово")).ok() && !words.contains(word, Qt::CaseInsensitive))
            words << word;
    };
    for (const QJsonValue &block : blocks) {
        const QJsonArray easy = block.toObject().value(QLatin1String(listName(Level::Easy))).toArray();
        // Groups of five lines: the pattern, three choices and the number of the right choice. The
        // bound g + 4 leaves out an incomplete group at the end.
        for (qsizetype g = 0; g + 4 < easy.size(); g += 5) {
            const int right = easy[g + 4].toString().toInt();
            // The end group's number line is "0", which stops the loop here; text that is no
            // number also converts to 0. The test has to come before easy[g + right], which relies
            // on a number from 1 to 3.
            if (right < 1 || right > 3) break;
            add(filledPattern(easy[g].toString(), easy[g + right].toString()));
        }
        const QJsonArray normal = block.toObject().value(QLatin1String(listName(Level::Normal))).toArray();
        // Same layout as the easy list, but the choices are whole words, so the right one is added
        // without any filling.
        for (qsizetype g = 0; g + 4 < normal.size(); g += 5) {
            const int right = normal[g + 4].toString().toInt();
            if (right < 1 || right > 3) break;
            add(normal[g + right].toString());
        }
        const QJsonArray hard = block.toObject().value(QLatin1String(listName(Level::Hard))).toArray();
        // Two lines a question, with the answer second; an answer of "0" marks the end pair. The
        // size test comes first so that the second line is read only where there is one.
        for (qsizetype p = 0; p + 1 < hard.size() && hard[p + 1].toString() != QLatin1String("0"); p += 2)
            add(hard[p + 1].toString());
    }
    return words;
}

// Words beyond the built-in lists that have caught generators out: one letter, no vowel, one
// letter twice, capitals, apostrophes and hyphens.
const QStringList oddWords = {"I",   "a",    "go", "zz",    "hmm",           "rhythm",   "Aa",        "EYE",
                              "ox",  "psst", "Mr", "don't", "mother-in-law", "O'Clock",  "Ice cream", "a a",
                              "aaa", "sky",  "me", "queue", "beautiful",     "McDonald", "ll"};

QStringList allWords()
{
    // Static, so the JSON file is read and every word parsed only at the first call.
    static const QStringList words = builtInWords() + oddWords;
    return words;
}

}  // namespace

// Qt Test runs the private slots as tests and feeds each from the slot of the same name plus
// "_data" where there is one. Renaming a test therefore means renaming its data slot with it.
class OwnLevelsTest : public QObject {
    Q_OBJECT

private slots:
    // The property check has words enough to mean something.
    void builtInWordsAreRead() { QVERIFY2(builtInWords().size() >= 80, qPrintable(builtInWords().join(u','))); }

    // Checks properties instead of fixed results: the fault functions return an empty string for a
    // valid question and otherwise say what is wrong. Word and seed go into the failure message,
    // which is enough to repeat the case.
    void everyWordMakesValidQuestions()
    {
        const QStringList words = allWords();
        for (const QString &word : words)
            for (quint32 seed = 1; seed <= 12; ++seed) {
                // One generator serves the three levels in turn, so the normal and hard draws
                // depend on what the easy one used up. Changing the order of the calls changes
                // which questions a seed gives.
                QRandomGenerator random(seed);
                const ChoiceQuestion easy = makeEasyQuestion(word, random);
                const QString easyProblem = easyQuestionFault(word, easy);
                QVERIFY2(easyProblem.isEmpty(),
                         qPrintable(QStringLiteral("%1 (seed %2): %3").arg(word).arg(seed).arg(easyProblem)));
                const ChoiceQuestion normal = makeNormalQuestion(word, QStringLiteral("слово"), random);
                const QString normalProblem = normalQuestionFault(word, QStringLiteral("слово"), normal);
                QVERIFY2(normalProblem.isEmpty(),
                         qPrintable(QStringLiteral("%1 (seed %2): %3").arg(word).arg(seed).arg(normalProblem)));
                // The shuffled letters are judged against hardAnswer(word), the lower-case,
                // single-spaced form, not against the word as written.
                const QString hardProblem = hardQuestionFault(hardAnswer(word), shuffledLetters(word, random));
                QVERIFY2(hardProblem.isEmpty(),
                         qPrintable(QStringLiteral("%1 (seed %2): %3").arg(word).arg(seed).arg(hardProblem)));
            }
    }

    // The gap takes a vowel or a pair of vowels, not a word's first letter where there is
    // another place; in a word without vowels a letter or a double.
    void easyGapPlaces_data()
    {
        // The patterns must be complete and without repeats, since the test compares their count
        // with the number of different patterns drawn.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("patterns");  // every one a draw may give
        QTest::newRow("two vowels") << "green" << QStringList{"gr__n"};
        QTest::newRow("first letter avoided") << "apple" << QStringList{"appl_"};
        QTest::newRow("the only vowel first") << "Ant" << QStringList{"_nt"};
        QTest::newRow("y ending a word") << "happy" << QStringList{"h_ppy", "happ_"};
        QTest::newRow("y after a vowel") << "toy" << QStringList{"t__"};
        QTest::newRow("y between consonants") << "rhythm" << QStringList{"rh_thm"};
        QTest::newRow("y starting a word") << "yes" << QStringList{"y_s"};
        // The run "eau" loses its first two letters, "ea", giving "b__utiful"; "be__tiful" would
        // fail the test.
        QTest::newRow("a run of three cut to two") << "beautiful" << QStringList{"b__utiful", "beaut_ful", "beautif_l"};
        QTest::newRow("phrase") << "Toy soldier" << QStringList{"T__ soldier", "Toy s_ldier", "Toy sold__r"};
        QTest::newRow("no vowel") << "hmm" << QStringList{"h_m", "hm_", "h__"};
        QTest::newRow("one letter") << "I" << QStringList{"_"};
    }

    void easyGapPlaces()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, patterns);
        // Collects what was drawn so that the test works both ways: no pattern outside the list,
        // and none in the list that never comes up.
        QSet<QString> seen;
        // Fixed seeds make the draws the same on every run. A new row with many patterns may need
        // more seeds before each has turned up.
        for (quint32 seed = 0; seed < 60; ++seed) {
            QRandomGenerator random(seed);
            const ChoiceQuestion q = makeEasyQuestion(word, random);
            QVERIFY2(patterns.contains(q.shown), qPrintable(q.shown));
            seen << q.shown;
        }
        // Everything in the set was found in the list above, so equal sizes mean equal contents.
        QCOMPARE(seen.size(), patterns.size());
    }

    // The wrong fillings are the letters learners put there, in the case of the right one.
    void easyWrongFillings_data()
    {
        // Each word here has a single gap place, so all seeds ask for the same right filling. A
        // word with two places would mix the wrong fillings of both.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("wrong");  // those the draws give
        QTest::newRow("ee") << "green" << QStringList{"ea", "ie", "i", "e"};
        QTest::newRow("a") << "cat" << QStringList{"e", "o", "u", "ai"};
        QTest::newRow("capital") << "Ant" << QStringList{"E", "O", "U", "Ai"};
        // A right filling all in capitals gives "OU", while the single capital in the row above
        // gives "Ai", with only its first letter raised.
        QTest::newRow("capitals") << "BOOK" << QStringList{"OU", "O", "U"};
        QTest::newRow("ie") << "field" << QStringList{"ee", "ei", "y", "i"};
        QTest::newRow("y") << "sky" << QStringList{"i", "ie", "e"};
    }

    void easyWrongFillings()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, wrong);
        QSet<QString> drawn;
        for (quint32 seed = 0; seed < 40; ++seed) {
            QRandomGenerator random(seed);
            const ChoiceQuestion q = makeEasyQuestion(word, random);
            for (int k = 1; k <= 3; ++k) {
                // The right number counts from 1 and the choices from 0: with right at 2,
                // choices[0] and choices[2] are the wrong ones.
                if (k == q.right) continue;
                QVERIFY2(wrong.contains(q.choices[k - 1]), qPrintable(q.choices.join(u',')));
                drawn << q.choices[k - 1];
            }
        }
        // Compares the whole sets, so a filling that is listed but never drawn fails as well.
        QCOMPARE(drawn, QSet<QString>(wrong.begin(), wrong.end()));
    }

    // In a word without vowels a double is offered single and a single letter doubled.
    void easyDoubleOrSingle()
    {
        // The counters prove that both kinds of gap came up; without them the test would pass even
        // if neither branch were ever entered.
        int doubles = 0, singles = 0;
        for (quint32 seed = 0; seed < 40; ++seed) {
            QRandomGenerator random(seed);
            const ChoiceQuestion q = makeEasyQuestion(QStringLiteral("psst"), random);
            const QString right = q.choices[q.right - 1];
            // Gaps with another right filling, such as a lone "s", are passed over.
            if (right == QLatin1String("ss")) {
                ++doubles;
                QVERIFY2(q.choices.contains(QStringLiteral("s")), qPrintable(q.choices.join(u',')));
            } else if (right == QLatin1String("t")) {
                ++singles;
                QVERIFY2(q.choices.contains(QStringLiteral("tt")), qPrintable(q.choices.join(u',')));
            }
        }
        QVERIFY(doubles > 0 && singles > 0);
    }

    // Each kind of mistake a learner makes turns up among the misspellings.
    void normalMistakeKinds_data()
    {
        // The mistake must differ from the word itself, because the test searches all choices, the
        // right one included.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("mistake");
        QTest::newRow("silent e dropped") << "bike"
                                          << "bik";
        QTest::newRow("e added") << "Pink"
                                 << "Pinke";
        QTest::newRow("double made single") << "ball"
                                            << "bal";
        QTest::newRow("letter doubled") << "dog"
                                        << "dogg";
        QTest::newRow("vowel swapped") << "ten"
                                       << "tin";
        QTest::newRow("vowel group swapped") << "tree"
                                             << "trea";
        QTest::newRow("neighbours swapped") << "girl"
                                            << "gril";
        // Only the second word is changed, by swapping "i" and "e"; "Toy" keeps its spelling and
        // its capital.
        QTest::newRow("one word of a phrase") << "Toy soldier"
                                              << "Toy soldeir";
    }

    void normalMistakeKinds()
    {
        QFETCH(QString, word);
        QFETCH(QString, mistake);
        QStringList drawn;
        // A single question shows only a few of the possible misspellings, so the choices of many
        // seeds are pooled before looking for the one expected.
        for (quint32 seed = 0; seed < 200; ++seed) {
            QRandomGenerator random(seed);
            drawn << makeNormalQuestion(word, QStringLiteral("слово"), random).choices;
        }
        QVERIFY2(drawn.contains(mistake), qPrintable(drawn.join(u',')));
    }

    void hardAnswers_data()
    {
        // The answer is lower case with single blanks and none at the ends, while marks inside a
        // word, such as the apostrophe, stay.
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("answer");
        QTest::newRow("capitals") << "Monday"
                                  << "monday";
        QTest::newRow("blanks") << "  Ice   cream "
                                << "ice cream";
        QTest::newRow("apostrophe") << "Don't"
                                    << "don't";
    }

    void hardAnswers()
    {
        QFETCH(QString, english);
        QFETCH(QString, answer);
        QCOMPARE(hardAnswer(english), answer);
    }

    // Words whose letters cannot be put in another order stay as they are.
    void hardShuffleOfOneLetterWords()
    {
        QRandomGenerator random(7);
        QCOMPARE(shuffledLetters(QStringLiteral("I"), random), QStringLiteral("i"));
        // Letters keep to their own word: "zz" and "a" have one order each, whereas a shuffle
        // across the blank could give "az z".
        QCOMPARE(shuffledLetters(QStringLiteral("zz A"), random), QStringLiteral("zz a"));
        // "go" has just one other order, so "og" must come at every draw. The generator runs on
        // through the loop, so twenty different draws are tried.
        for (int k = 0; k < 20; ++k) QCOMPARE(shuffledLetters(QStringLiteral("Go"), random), QStringLiteral("og"));
    }

    // The lists are laid out as the built-in ones: groups of five (two for hard) in the order
    // of the pairs, each number pointing at the right choice, then the end group.
    void levelsLayout()
    {
        const OwnList list = parseOwnList(QStringLiteral("cat - кошка\nToy soldier - солдатик\nhmm - хм\nI - я"));
        QVERIFY(list.ok());
        const OwnLevels levels = makeOwnLevels(list.pairs, 42);
        const qsizetype n = qsizetype(list.pairs.size());
        // One group more than there are pairs, for the end group: four pairs give 25 lines for
        // easy and normal and 10 for hard.
        QCOMPARE(levels.easy.size(), 5 * (n + 1));
        QCOMPARE(levels.normal.size(), 5 * (n + 1));
        QCOMPARE(levels.hard.size(), 2 * (n + 1));
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(levels.easy[5 * n + k], QStringLiteral("0"));
            QCOMPARE(levels.normal[5 * n + k], QStringLiteral("0"));
        }
        QCOMPARE(levels.hard.mid(2 * n), QStringList({"0", "0"}));
        for (qsizetype g = 0; g < n; ++g) {
            const OwnPair &pair = list.pairs[size_t(g)];
            bool isNumber = false;
            const int easyRight = levels.easy[5 * g + 4].toInt(&isNumber);
            // QVERIFY leaves the test when it fails, so the number is known to be from 1 to 3
            // before it is used as an offset. A 4 would pick the number line itself as the choice.
            QVERIFY(isNumber && easyRight >= 1 && easyRight <= 3);
            const QString pattern = levels.easy[5 * g];
            // Works on a copy because replace() changes the string in place. It fills every gap
            // with the same choice, which suits these patterns as they have one gap each.
            const QString filled =
                QString(pattern).replace(QRegularExpression(QStringLiteral("_+")), levels.easy[5 * g + easyRight]);
            QCOMPARE(filled, pair.english);
            const int normalRight = levels.normal[5 * g + 4].toInt(&isNumber);
            QVERIFY(isNumber && normalRight >= 1 && normalRight <= 3);
            QCOMPARE(levels.normal[5 * g], pair.russian);
            QCOMPARE(levels.normal[5 * g + normalRight], pair.english);
            QCOMPARE(levels.hard[2 * g + 1], hardAnswer(pair.english));
            // The shuffled letters come first in each pair of lines and the answer second.
            QCOMPARE(hardQuestionFault(hardAnswer(pair.english), levels.hard[2 * g]), QString());
        }
        QCOMPARE(ownLevelsFault(list.pairs, levels), QString());
    }

    // The check the fuzzer asks of every list it makes finds each kind of broken level.
    void brokenLevelsAreFound_data()
    {
        // The line numbers count from 0 in the lists made from the test's three pairs: easy and
        // normal run from 0 to 19, with the end group from 15, and hard from 0 to 7, with its end
        // pair at 6.
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("lines");  // what the line is changed to: none drops it
        QTest::addColumn<QString>("fault");      // a part of what the check says
        QTest::newRow("easy: right number off its range") << "easy" << 4 << QStringList{"4"} << "not a choice number";
        QTest::newRow("easy: a gap too wide") << "easy" << 0 << QStringList{"c_ _"} << "pair 1 (cat): gap of 1-2";
        QTest::newRow("easy: the end marker lost") << "easy" << 19 << QStringList{} << "ends before its end marker";
        QTest::newRow("normal: the meaning changed") << "normal" << 0 << QStringList{"собака"} << "meaning not shown";
        // Whether choice 1 is the right one depends on the draw, so the text expected names just
        // the pair.
        QTest::newRow("normal: a choice made the word") << "normal" << 1 << QStringList{"CAT"} << "pair 1 (cat)";
        QTest::newRow("hard: a letter changed") << "hard" << 0 << QStringList{"tax"} << "letters or marks changed";
        QTest::newRow("hard: not shuffled") << "hard" << 0 << QStringList{"cat"} << "not shuffled";
        // The last "0" is put back and "extra" follows it, which leaves exactly one line too many.
        QTest::newRow("hard: a line after the end")
            << "hard" << 7 << QStringList{"0", "extra"} << "1 lines after the end marker";
        QTest::newRow("dictation: the answer changed")
            << "dictation" << 3 << QStringList{"dgo"} << "pair 2 (dog): dictation not the meaning";
    }

    void brokenLevelsAreFound()
    {
        QFETCH(QString, level);
        QFETCH(int, line);
        QFETCH(QStringList, lines);
        QFETCH(QString, fault);
        const OwnList list = parseOwnList(QStringLiteral("cat - кошка\ndog - собака\nhmm - хм"));
        QVERIFY(list.ok());
        OwnLevels levels = makeOwnLevels(list.pairs, 3);
        // The lists have to be faultless before the change; otherwise the fault found below might
        // not come from it.
        QCOMPARE(ownLevelsFault(list.pairs, levels), QString());
        // A reference, so that the edit reaches the levels passed to ownLevelsFault. Any name
        // other than the three tested here selects the dictation list.
        QStringList &changed = level == u"easy"     ? levels.easy
                               : level == u"normal" ? levels.normal
                               : level == u"hard"   ? levels.hard
                                                    : levels.dictation;
        changed.removeAt(line);
        // Inserting at line + k keeps the new lines in their order and moves the rest of the list
        // down.
        for (qsizetype k = 0; k < lines.size(); ++k) changed.insert(line + k, lines[k]);
        const QString found = ownLevelsFault(list.pairs, levels);
        QVERIFY2(found.contains(fault), qPrintable(found));
    }

    // The end groups are written even without pairs, so a reader of the lists finds an end marker
    // at once.
    void noPairsGiveOnlyTheEnds()
    {
        const OwnLevels levels = makeOwnLevels({}, 1);
        QCOMPARE(levels.easy, QStringList(5, QStringLiteral("0")));
        QCOMPARE(levels.normal, QStringList(5, QStringLiteral("0")));
        QCOMPARE(levels.hard, QStringList(2, QStringLiteral("0")));
    }

    void seedDecidesTheLists()
    {
        QStringList words = builtInWords().mid(0, 20);
        // Fails here if the word file could not be read, before empty lists could be compared as
        // equal below.
        QCOMPARE(words.size(), 20);
        std::vector<OwnPair> pairs;
        // The pairs are built directly, without the parser, with the word in capitals in the place
        // of the meaning.
        for (const QString &w : words) pairs.push_back(OwnPair{w, w.toUpper(), 0});
        const OwnLevels first = makeOwnLevels(pairs, 2024);
        const OwnLevels again = makeOwnLevels(pairs, 2024);
        QCOMPARE(again.easy, first.easy);
        QCOMPARE(again.normal, first.normal);
        QCOMPARE(again.hard, first.hard);
        // Over twenty words, two seeds agreeing on every draw is very unlikely, and as both seeds
        // are fixed the outcome does not vary between runs.
        const OwnLevels other = makeOwnLevels(pairs, 2025);
        QVERIFY(other.easy != first.easy);
        QVERIFY(other.normal != first.normal);
        QVERIFY(other.hard != first.hard);
    }

    // The right choice is not always at one place: each of the three gets about a third.
    void rightChoiceIsSpread()
    {
        // One generator for all the draws, with a fixed seed, so the counts are the same on every
        // run.
        QRandomGenerator random(5);
        // Indexed by the right number itself; slot 0 must stay empty, as the numbers start at 1.
        int easyAt[4] = {}, normalAt[4] = {};
        for (int k = 0; k < 300; ++k) {
            ++easyAt[makeEasyQuestion(QStringLiteral("teacher"), random).right];
            ++normalAt[makeNormalQuestion(QStringLiteral("teacher"), QStringLiteral("учитель"), random).right];
        }
        QCOMPARE(easyAt[0], 0);
        QCOMPARE(normalAt[0], 0);
        for (int place = 1; place <= 3; ++place) {
            // An even spread puts about 100 of the 300 draws at each place; 70 leaves room for
            // chance but catches a place that is clearly neglected.
            QVERIFY2(easyAt[place] >= 70, qPrintable(QString::number(easyAt[place])));
            QVERIFY2(normalAt[place] >= 70, qPrintable(QString::number(normalAt[place])));
        }
    }
};

// The test class is defined in a .cpp with Q_OBJECT, so the moc file has to be included after it.
QTEST_MAIN(OwnLevelsTest)
#include "test_ownlevels.moc"
