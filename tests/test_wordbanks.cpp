// The word banks: block table, content, line and number reads, the checks of the word
// list file, and the error report that failed reads go to.

#include "support/trainertest.h"

#include "app/errorreport.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/wordlistfile.h"

#include <QFile>
#include <QPushButton>
#include <QTimer>

class WordBanksTest : public QObject {
    Q_OBJECT

private slots:
    void blockTableFindsEachBank_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        const char *names[] = {"B1",    "B2",    "B3",    "fM5B1", "fM5B2", "fM5B3", "fM1B1", "fM1B2",
                               "fM1B3", "fM2B1", "fM2B2", "fM2B3", "fM3B1", "fM3B2", "fM3B3"};
        for (int n = 1; n <= 15; ++n) QTest::addRow("%d", n) << n << QString::fromLatin1(names[n - 1]);
        for (int n : {0, 16, -1, 255, INT32_MIN}) QTest::addRow("none %d", n) << n << QString();
    }

    void blockTableFindsEachBank()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        const TBlockForm *bank = blockForm(number);
        QCOMPARE(bank ? QString::fromLatin1(bank->name) : QString(), name);
    }

    // Line counts and the run of "0" lines that closes each list.
    void listsHaveTheirLengthAndEndRun_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("shape");  // Legk lines, end run, Norm lines, end run, Slojn lines, end run
        const QList<QList<int>> table = {
            {80, 10, 25, 5, 16, 2}, {35, 5, 35, 5, 12, 2}, {30, 5, 30, 5, 14, 2}, {35, 5, 35, 5, 14, 2},
            {30, 5, 30, 5, 12, 2},  {35, 5, 35, 5, 14, 2}, {30, 5, 30, 5, 12, 2}, {35, 5, 30, 5, 12, 2},
            {25, 5, 20, 5, 8, 2},   {25, 5, 25, 5, 10, 2}, {25, 5, 25, 5, 10, 2}, {25, 5, 24, 5, 10, 2},
            {35, 5, 35, 5, 16, 2},  {25, 5, 25, 5, 10, 2}, {25, 5, 25, 5, 10, 2}};
        for (int n = 1; n <= 15; ++n) QTest::addRow("block %d", n) << n << table[n - 1];
    }

    void listsHaveTheirLengthAndEndRun()
    {
        QFETCH(int, number);
        QFETCH(QList<int>, shape);
        const TBlockForm *bank = blockForm(number);
        const TWordList *lists[] = {&bank->Legk, &bank->Norm, &bank->Slojn};
        for (int k = 0; k < 3; ++k) {
            const TWordList &list = *lists[k];
            QCOMPARE(list.count(), shape[2 * k]);
            int run = 0;
            while (run < list.count() && list[list.count() - 1 - run] == QLatin1String("0")) ++run;
            QCOMPARE(run, shape[2 * k + 1]);
        }
    }

    void trickyLinesReadBackExactly_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<char>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        QTest::newRow("four inner spaces") << 1 << 'L' << 0 << "Ted_y    b_ar";
        QTest::newRow("three inner spaces") << 1 << 'L' << 5 << "T_ddy   be_r";
        QTest::newRow("Toy soldier") << 1 << 'N' << 5 << "Игрушечный    солдат";
        QTest::newRow("trailing space, Cyrillic") << 7 << 'N' << 10 << "Кровать ";
        QTest::newRow("trailing space with ё") << 8 << 'N' << 0 << "Чёрный ";
        QTest::newRow("trailing space, shuffled") << 13 << 'S' << 8 << "pumj ";
        QTest::newRow("gloss in parentheses") << 4 << 'L' << 20 << "H_t (Шляпа)";
        QTest::newRow("apostrophe") << 4 << 'L' << 15 << "It's   h_t";
        QTest::newRow("block 12 ice cream") << 12 << 'N' << 18 << "Ice   cream";
        QTest::newRow("block 12 end at line 19") << 12 << 'N' << 19 << "0";
        QTest::newRow("block 1 easy end pair") << 1 << 'L' << 79 << "0";
        QTest::newRow("hard phrase") << 4 << 'S' << 6 << "utp   no";
    }

    void trickyLinesReadBackExactly()
    {
        QFETCH(int, number);
        QFETCH(char, list);
        QFETCH(int, index);
        QFETCH(QString, line);
        const TBlockForm *bank = blockForm(number);
        const TWordList &l = list == 'L' ? bank->Legk : list == 'N' ? bank->Norm : bank->Slojn;
        QCOMPARE(l[index], line);
    }

    // The built-in tables are exactly the teacher's file.
    void tablesMatchTheWordListFile()
    {
        QFile json(QStringLiteral(WORDLISTS_JSON));
        QVERIFY(json.open(QIODevice::ReadOnly));
        const WordListFile file = parseWordLists(json.readAll());
        QCOMPARE(file.error, QString());
        QCOMPARE(int(file.blocks.size()), 15);
        for (const WordListBlock &b : file.blocks) {
            const TBlockForm *bank = blockForm(b.number);
            const std::pair<const QStringList *, const TWordList *> pairs[] = {
                {&b.Legk, &bank->Legk}, {&b.Norm, &bank->Norm}, {&b.Slojn, &bank->Slojn}};
            for (const auto &[lines, list] : pairs) {
                QCOMPARE(list->count(), int(lines->size()));
                for (int i = 0; i < list->count(); ++i) QCOMPARE((*list)[i], lines->at(i));
            }
        }
    }

    void readsPastTheEndRaiseTheListError_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("one past the end") << 16;
        QTest::newRow("far past") << 1000;
        QTest::newRow("negative") << -1;
    }

    void readsPastTheEndRaiseTheListError()
    {
        QFETCH(int, index);
        QCOMPARE(B1.Slojn[15], QStringLiteral("0"));
        try {
            (void)B1.Slojn[index];
            QFAIL("no error raised");
        } catch (const EListError &e) {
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
        try {
            const qint32 result = StrToInt(text);
            QVERIFY(valid);
            QCOMPARE(result, value);
        } catch (const EConvertError &e) {
            QVERIFY(!valid);
            QCOMPARE(e.message(), QStringLiteral("\"%1\" is an invalid integer").arg(text));
        }
    }

    // A faulty word list file is refused with the block, the list and the line.
    void faultyFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("edit");     // a replacement applied to the real file
        QTest::addColumn<QByteArray>("with");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not JSON") << QByteArray("\"blocks\": [") << QByteArray("\"blocks\": [[") << "not valid JSON";
        QTest::newRow("list missing") << QByteArray("\"Slojn\": [\n        \"irstk\"") << QByteArray("\"Hard\": [\n        \"irstk\"")
                                      << "block 5 (fM5B2), list Slojn: missing";
        QTest::newRow("number not decimal") << QByteArray("\"Bi_\",\n        \"g\",\n        \"k\",\n        \"c\",\n        \"1\"")
                                            << QByteArray("\"Bi_\",\n        \"g\",\n        \"k\",\n        \"c\",\n        \"one\"")
                                            << "block 3 (B3), list Legk, line 24: \"one\" is not a choice number";
        QTest::newRow("no end marker") << QByteArray("\"ylf\",\n        \"fly\",\n        \"oby\",\n        \"boy\",\n        \"rigl\",\n        \"girl\",\n        \"miblc\",\n        \"climb\",\n        \"0\",\n        \"0\"")
                                       << QByteArray("\"ylf\",\n        \"fly\",\n        \"oby\",\n        \"boy\",\n        \"rigl\",\n        \"girl\",\n        \"miblc\",\n        \"climb\"")
                                       << "block 14 (fM3B2), list Slojn, line 9: the list ends before its end marker";
        QTest::newRow("empty line") << QByteArray("\"Ho_se\"") << QByteArray("\"\"") << "list Legk, line 15: empty line";
        QTest::newRow("wrong name") << QByteArray("\"name\": \"fM2B2\"") << QByteArray("\"name\": \"M2B2\"") << "block 11 must be named fM2B2";
    }

    void faultyFilesAreRefused()
    {
        QFETCH(QByteArray, edit);
        QFETCH(QByteArray, with);
        QFETCH(QString, expected);
        QFile json(QStringLiteral(WORDLISTS_JSON));
        QVERIFY(json.open(QIODevice::ReadOnly));
        QByteArray text = json.readAll();
        QVERIFY2(text.contains(edit), "the fixture no longer matches the word list file");
        text.replace(text.indexOf(edit), edit.size(), with);
        const WordListFile file = parseWordLists(text);
        QVERIFY2(file.error.contains(expected), qPrintable(file.error));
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
            bool *rest = nullptr;
            void Button1Click()
            {
                (void)B2.Slojn[12];
                *rest = true;
            }
        } handler;
        handler.rest = &restRan;
        connectHandler(&button, &QPushButton::clicked, &handler, &Handler::Button1Click);

        bool loopWentOn = false;
        QTimer::singleShot(0, &button, [&] { button.click(); });
        QTimer::singleShot(50, &button, [&] {
            loopWentOn = true;
            QCoreApplication::exit(7);
        });
        const int result = QCoreApplication::exec();
        QCOMPARE(reports.messages, QStringList{"List index exceeds bounds (12)"});
        QVERIFY(!restRan);
        QCOMPARE(result, end ? 1 : 7);
        QCOMPARE(loopWentOn, !end);
    }
};

TRAINER_TEST_MAIN(WordBanksTest)
#include "test_wordbanks.moc"
