// SPDX-License-Identifier: GPL-3.0-or-later
// The word banks: block table, content, line and number reads, the checks of the word
// list file, and the error report that failed reads go to.

#include "support/trainertest.h"

#include "widgets/errorreport.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/blocktable.h"
#include "wordbanks/wordlistfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <functional>
#include <QPushButton>
#include <QTimer>

namespace {

// One fault made in the word list file: the file's text after the edit.
using FileEdit = std::function<QByteArray(QJsonObject root)>;

// The default toJson() format is indented and puts a blank after each colon, which the "not JSON"
// case needs for its text search. Used as a FileEdit by itself, this function changes nothing.
QByteArray serialised(const QJsonObject &root) { return QJsonDocument(root).toJson(); }

// Changes block `number` (the file lists the blocks in order) with `edit`.
FileEdit blockEdit(int number, std::function<void(QJsonObject &)> edit)
{
    // The edit runs long after blockEdit returns, when the data row is fetched, so both values are
    // captured by copy. The root comes by value too, so each row edits its own document.
    return [number, edit](QJsonObject root) {
        // Qt's JSON getters hand out copies, so the changed block must be put back into the array
        // and the array back into the root. Without either step the edit is lost and the file
        // stays sound. Block 5, for example, is element 4.
        QJsonArray blocks = root.value(QLatin1String("blocks")).toArray();
        QJsonObject block = blocks[number - 1].toObject();
        edit(block);
        blocks[number - 1] = block;
        root[QStringLiteral("blocks")] = blocks;
        return serialised(root);
    };
}

}  // namespace

// Lets a FileEdit travel through the QVariant-based data table of QTest::addColumn and QFETCH. The
// macro has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(FileEdit)

class WordBanksTest : public TrainerTest {
    Q_OBJECT

private slots:
    // Every block number of the block table finds the bank the table names, each a
    // different one; any other number finds none.
    void blockTableFindsEachBank()
    {
        // A set keeps a repeated pointer once, so two numbers that found the same bank would leave
        // it smaller than the table.
        QSet<const TBlockForm *> banks;
        for (const BlockInfo &b : blockTable) {
            const TBlockForm *bank = blockForm(b.number);
            QVERIFY(bank);
            QCOMPARE(QString::fromLatin1(bank->name), QString::fromLatin1(b.bank));
            banks << bank;
        }
        QCOMPARE(banks.size(), qsizetype(blockTable.size()));
        // 0 and 16 lie just outside the valid numbers 1 to 15; the 32-bit limits catch index
        // arithmetic that would wrap around.
        for (int n : {0, 16, -1, 255, INT32_MIN, INT32_MAX}) QCOMPARE(blockForm(n), nullptr);
    }

    // The content test: the shipped lists as released. A teacher's valid edit of the word
    // list file fails here (and only here), naming what changed.
    void shippedListsAreAsReleased()
    {
        // Differences are gathered and reported together at the end, so one run names them all
        // instead of stopping at the first.
        QStringList changes;
        // Lines of Legk, Norm and Slojn of blocks 1 to 15, and the run of "0" lines that ends each.
        const int shapes[15][6] = {{80, 10, 25, 5, 16, 2}, {35, 5, 35, 5, 12, 2}, {30, 5, 30, 5, 14, 2},
                                   {35, 5, 35, 5, 14, 2},  {30, 5, 30, 5, 12, 2}, {35, 5, 35, 5, 14, 2},
                                   {30, 5, 30, 5, 12, 2},  {35, 5, 30, 5, 12, 2}, {25, 5, 20, 5, 8, 2},
                                   {25, 5, 25, 5, 10, 2},  {25, 5, 25, 5, 10, 2}, {25, 5, 24, 5, 10, 2},
                                   {35, 5, 35, 5, 16, 2},  {25, 5, 25, 5, 10, 2}, {25, 5, 25, 5, 10, 2}};
        for (int n = 1; n <= 15; ++n) {
            const TBlockForm *bank = blockForm(n);
            for (const ListField<TWordList> &field : listFields<TWordList>) {
                // The level's integer value picks a pair of columns in the shapes: 2k is the line
                // count, 2k + 1 the closing run. The enum values must therefore stay 0, 1, 2 in
                // the order Legk, Norm, Slojn. For block 12's Norm, k is 1 and the row gives 24
                // lines ending in 5 "0" lines.
                const int k = int(field.level);
                const TWordList &list = bank->*field.member;
                // Counts "0" lines backwards from the end; the bound stops it on an empty list or
                // one holding nothing else. Block 1's Legk has 80 lines, so the count passes
                // indexes 79 down to 70 and stops at 69 with a run of 10.
                int run = 0;
                while (run < list.count() && list[list.count() - 1 - run] == QLatin1String("0")) ++run;
                if (list.count() != shapes[n - 1][2 * k] || run != shapes[n - 1][2 * k + 1])
                    changes << QStringLiteral("block %1 %2: %3 lines ending in %4 \"0\" lines, not %5 and %6")
                                   .arg(n)
                                   .arg(QLatin1String(field.name))
                                   .arg(list.count())
                                   .arg(run)
                                   .arg(shapes[n - 1][2 * k])
                                   .arg(shapes[n - 1][2 * k + 1]);
            }
        }
        // Lines that show how exactly lines are kept: runs of blanks, trailing blanks, "ё",
        // a gloss, an apostrophe, block 12's normal list whose last group has no number line
        // (so its run ends after three questions), block 1's end pair.
        struct Line {
            int block;
            Level list;
            // Counted from 0, so index 79 is the last of block 1's 80 easy lines.
            int index;
            const char *text;
        };
        // Block 12's entries 18 and 19 sit on either side of a border: 24 lines less the run of 5
        // puts the first closing "0" at index 19.
        const Line lines[] = {
            {1, Level::Easy, 0, "Ted_y    b_ar"},
            {1, Level::Easy, 5, "T_ddy   be_r"},
            {1, Level::Normal, 5, "Игрушечный    солдат"},
            {1, Level::Normal, 6, "Toy    soldier"},
            {7, Level::Normal, 10, "Кровать "},
            {8, Level::Normal, 0, "Чёрный "},
            {13, Level::Hard, 8, "pumj "},
            {4, Level::Easy, 20, "H_t (Шляпа)"},
            {4, Level::Easy, 15, "It's   h_t"},
            {4, Level::Normal, 11, "Put   on"},
            {12, Level::Normal, 6, "Shocolate   cake"},
            {12, Level::Normal, 18, "Ice   cream"},
            {12, Level::Normal, 19, "0"},
            {1, Level::Easy, 79, "0"},
            {4, Level::Hard, 6, "utp   no"},
            {9, Level::Hard, 4, "iivgln   oomr"},
            {1, Level::Hard, 11, "toy soldier"},
        };
        for (const Line &l : lines) {
            const TBlockForm *bank = blockForm(l.block);
            const TWordList &list = bank->list(l.list);
            // The literals hold Cyrillic as UTF-8 bytes; reading them as Latin-1 would make each
            // such line differ.
            const QString expected = QString::fromUtf8(l.text);
            // Reading past the end raises EListError, which would cut the test short before the
            // gathered changes are shown. A shortened list is reported as a difference instead.
            const QString seen = l.index < list.count() ? list[l.index] : QStringLiteral("(no such line)");
            if (seen != expected)
                changes << QStringLiteral("block %1 %2 line %3: \"%4\", not \"%5\"")
                               .arg(l.block)
                               .arg(QLatin1String(listName(l.list)))
                               .arg(l.index)
                               .arg(seen, expected);
        }
        QVERIFY2(
            changes.isEmpty(),
            qPrintable(QStringLiteral("The shipped word lists changed (if the edit is meant, update this test):\n  ")
                       + changes.join(QStringLiteral("\n  "))));
    }

    // The built-in tables are exactly the teacher's file.
    void tablesMatchTheWordListFile()
    {
        QFile json(QStringLiteral(WORDLISTS_JSON));
        QVERIFY(json.open(QIODevice::ReadOnly));
        const WordListFile file = parseWordLists(json.readAll());
        // The error and the block count are checked before the loop, because a refused file yields
        // no blocks and the loop would then pass without comparing anything.
        QCOMPARE(file.error, QString());
        QCOMPARE(int(file.blocks.size()), 15);
        for (const WordListBlock &b : file.blocks) {
            const TBlockForm *bank = blockForm(b.number);
            for (Level level : allLevels) {
                const QStringList &lines = b.list(level);
                const TWordList &list = bank->list(level);
                // Equal counts come first: QCOMPARE leaves the test on a mismatch, so lines.at(i)
                // below stays within its list.
                QCOMPARE(list.count(), int(lines.size()));
                for (int i = 0; i < list.count(); ++i) QCOMPARE(list[i], lines.at(i));
            }
        }
    }

    void readsPastTheEndRaiseTheListError_data()
    {
        QTest::addColumn<int>("index");  // counted from the end of the list, or negative
        QTest::newRow("one past the end") << 0;
        QTest::newRow("far past") << 1000;
        QTest::newRow("negative") << -1;
    }

    void readsPastTheEndRaiseTheListError()
    {
        QFETCH(int, index);
        const int count = blockForm(1)->Slojn.count();
        // The last line must still be readable, which pins the limit to exactly the count.
        QCOMPARE(blockForm(1)->Slojn[count - 1], QStringLiteral("0"));
        // Offsets from the end become real indexes, while a negative one is used as it is. With
        // the 16 lines of block 1's Slojn, 0 becomes 16 and 1000 becomes 1016.
        if (index >= 0) index += count;
        try {
            (void)blockForm(1)->Slojn[index];
            QFAIL("no error raised");
        } catch (const EListError &e) {
            // The message must carry the index that was asked for, so the negative case ends in
            // "(-1)".
            QCOMPARE(e.message(), QStringLiteral("List index exceeds bounds (%1)").arg(index));
        }
    }

    void numberConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << "0" << true << 0;
        QTest::newRow("3") << "3" << true << 3;
        QTest::newRow("signed") << "-12" << true << -12;
        QTest::newRow("largest") << "2147483647" << true << INT32_MAX;
        QTest::newRow("smallest") << "-2147483648" << true << INT32_MIN;
        // One more than INT32_MAX. In the rows marked false the value column is only a filler,
        // since a refused text never reaches the comparison of values.
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("letters") << "two" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("trailing space") << "2 " << false << 0;
        QTest::newRow("choice text") << "i,  i" << false << 0;
    }

    void numberConversion()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        // Both outcomes are checked against the flag: a bad text that converts fails at
        // QVERIFY(valid), and a good text that raises fails at QVERIFY(!valid).
        try {
            const qint32 result = StrToInt(text);
            QVERIFY(valid);
            QCOMPARE(result, value);
        } catch (const EConvertError &e) {
            QVERIFY(!valid);
            QCOMPARE(e.message(), QStringLiteral("\"%1\" is an invalid integer").arg(text));
        }
    }

    // A faulty word list file is refused with the block, the list and the line. Each case
    // makes one fault in the real file.
    void faultyFilesAreRefused_data()
    {
        QTest::addColumn<FileEdit>("edit");
        QTest::addColumn<QString>("expected");
        // The returned closure runs after this function has ended. It copies the text, but keeps
        // only the pointer to the list name, so that name must be a string literal.
        const auto lineSetTo = [](const char *list, int line, const QString &text) {
            return [=](QJsonObject &b) {
                QJsonArray lines = b.value(QLatin1String(list)).toArray();
                lines[line < 0 ? lines.size() + line : line] = text;
                b[QLatin1String(list)] = lines;
            };
        };
        // Shows that parsing and rewriting the file causes no refusal by itself, so an error in
        // another row comes from its edit.
        QTest::newRow("no fault") << FileEdit(serialised) << "";
        // Broken syntax cannot be held in a QJsonObject, so the fault is made in the finished
        // text. The extra bracket is never closed.
        QTest::newRow("not JSON") << FileEdit([](const QJsonObject &root) {
            return serialised(root).replace("\"blocks\": [", "\"blocks\": [[");
        }) << "not valid JSON";
        QTest::newRow("list missing") << blockEdit(5, [](QJsonObject &b) {
            b[QStringLiteral("Hard")] = b.take(QStringLiteral("Slojn"));
        }) << "block 5 (fM5B2), list Slojn: missing";
        QTest::newRow("number not decimal") << blockEdit(3, lineSetTo("Legk", 4, QStringLiteral("one")))
                                            << "block 3 (B3), list Legk, line 4: \"one\" is not a choice number";
        QTest::newRow("number out of range") << blockEdit(3, lineSetTo("Legk", 4, QStringLiteral("4")))
                                             << "block 3 (B3), list Legk, line 4: \"4\" is not a choice number";
        // Too large for 32 bits, yet it must give the same message as "4" and "one", with block,
        // list and line, and not a conversion error.
        QTest::newRow("number too long for a number")
            << blockEdit(3, lineSetTo("Legk", 4, QStringLiteral("99999999999")))
            << "block 3 (B3), list Legk, line 4: \"99999999999\" is not a choice number";
        // Takes away the whole closing run, leaving 8 of the list's 10 lines. The expected text
        // stops before the line number, so this row does not fix which line is named.
        QTest::newRow("no end marker") << blockEdit(14, [](QJsonObject &b) {
            QJsonArray lines = b.value(QLatin1String("Slojn")).toArray();
            while (!lines.isEmpty() && lines.last().toString() == QLatin1String("0")) lines.removeLast();
            b[QStringLiteral("Slojn")] = lines;
        }) << "block 14 (fM3B2), list Slojn, line ";
        QTest::newRow("empty line") << blockEdit(2, lineSetTo("Legk", 0, QString()))
                                    << "block 2 (B2), list Legk, line 0: empty line";
        QTest::newRow("wrong name") << blockEdit(11, [](QJsonObject &b) {
            b[QStringLiteral("name")] = QStringLiteral("M2B2");
        }) << "block 11 must be named fM2B2";
        // Element 6 is block 7, so the copy both repeats block 6 and loses block 7 while the count
        // stays 15. The repetition is what must be reported.
        QTest::newRow("block given twice") << FileEdit([](QJsonObject root) {
            QJsonArray blocks = root.value(QLatin1String("blocks")).toArray();
            blocks[6] = blocks[5];
            root[QStringLiteral("blocks")] = blocks;
            return serialised(root);
        }) << "block 6 (fM5B3) is given twice";
        QTest::newRow("block missing") << FileEdit([](QJsonObject root) {
            QJsonArray blocks = root.value(QLatin1String("blocks")).toArray();
            blocks.removeLast();
            root[QStringLiteral("blocks")] = blocks;
            return serialised(root);
        }) << "block 15 (fM3B3) is missing";
        QTest::newRow("block 1's end pair split") << blockEdit(1, lineSetTo("Legk", -1, QStringLiteral("1")))
                                                  << "both groups of a pair must end the list together";
        // A line break inside a line would break the tables made from the file.
        QTest::newRow("line break") << blockEdit(4, lineSetTo("Legk", 0, QStringLiteral("Be_ch\nball")))
                                    << "block 4 (fM5B1), list Legk, line 0: holds the control character U+000A";
        QTest::newRow("tab") << blockEdit(6, lineSetTo("Norm", 2, QStringLiteral("sea\tside")))
                             << "block 6 (fM5B3), list Norm, line 2: holds the control character U+0009";
        // U+0085 lies above ASCII, so a check for codes below 32 alone would let it through.
        QTest::newRow("C1 control") << blockEdit(15, lineSetTo("Slojn", 1, QStringLiteral("clo\u0085wn")))
                                    << "block 15 (fM3B3), list Slojn, line 1: holds the control character U+0085";
    }

    void faultyFilesAreRefused()
    {
        QFETCH(FileEdit, edit);
        QFETCH(QString, expected);
        QFile json(QStringLiteral(WORDLISTS_JSON));
        QVERIFY(json.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(json.readAll()).object();
        // The edits index blocks by number, so all 15 must be there before one is applied.
        QCOMPARE(root.value(QLatin1String("blocks")).toArray().size(), 15);
        const WordListFile file = parseWordLists(edit(root));
        // The row without a fault has to leave here, because the checks below demand that no
        // blocks were loaded.
        if (expected.isEmpty()) {
            // The file as rewritten here, without a fault, is sound.
            QCOMPARE(file.error, QString());
            QCOMPARE(int(file.blocks.size()), 15);
            return;
        }
        QVERIFY2(file.error.contains(expected), qPrintable(file.error));
        // A refusal is complete: the sound blocks read before or after the faulty one are not
        // handed out either.
        QVERIFY(file.blocks.empty());
    }

    // An error escaping a handler skips the rest of it; the pupil may go on or end.
    void errorReportGoesOnOrEnds_data()
    {
        QTest::addColumn<bool>("end");
        QTest::newRow("go on") << false;
        QTest::newRow("end") << true;
    }

    void errorReportGoesOnOrEnds()
    {
        QFETCH(bool, end);
        ReportRecorder reports(end ? ErrorReport::Choice::End : ErrorReport::Choice::GoOn);
        QPushButton button;
        bool restRan = false;
        struct Handler : QObject {
            // A local class cannot use the variables of the function around it, so the flag is
            // reached through a pointer, set before the click.
            bool *rest = nullptr;
            void Button1Click()
            {
                (void)blockForm(2)->Slojn[blockForm(2)->Slojn.count()];
                *rest = true;
            }
        } handler;
        handler.rest = &restRan;
        connectHandler(&button, &QPushButton::clicked, &handler, &Handler::Button1Click);

        // Both timers fire only once exec() runs. The click raises the error first; 50 ms later
        // the second timer shows that the loop survived. With End the loop has stopped by then.
        // The button is the timers' context, so one still pending dies with it and never touches
        // these locals.
        bool loopWentOn = false;
        QTimer::singleShot(0, &button, [&] { button.click(); });
        QTimer::singleShot(50, &button, [&] {
            loopWentOn = true;
            QCoreApplication::exit(7);
        });
        const int result = QCoreApplication::exec();
        // Comparing the whole list also proves that the error was reported exactly once. Block 2's
        // Slojn has 12 lines, so the index named is 12.
        QCOMPARE(reports.messages,
                 QStringList{QStringLiteral("List index exceeds bounds (%1)").arg(blockForm(2)->Slojn.count())});
        QVERIFY(!restRan);
        // The exit codes tell who ended the loop: 1 comes from the choice to end, 7 from the
        // second timer.
        QCOMPARE(result, end ? 1 : 7);
        QCOMPARE(loopWentOn, !end);
    }
};

TRAINER_TEST_MAIN(WordBanksTest)
#include "test_wordbanks.moc"
