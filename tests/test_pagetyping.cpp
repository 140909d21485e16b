// SPDX-License-Identifier: GPL-3.0-or-later
// Text committed by the browser (on-screen keyboards, suggestions, corrections, input methods)
// reaching the windows' text boxes as an input method's event.

#include "support/trainertest.h"

#include "practice/hard.h"
#include "shell/ownwords.h"
#include "widgets/pagetyping.h"

#include <QLineEdit>
#include <QPlainTextEdit>

class PageTypingTest : public TrainerTest {
    Q_OBJECT

private slots:
    void theChangeBetweenTwoTexts_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        QTest::newRow("a letter at the end") << "cha"
                                             << "chai" << 4 << 3 << 0 << "i";
        QTest::newRow("a word at once") << ""
                                        << "chair" << 5 << 0 << 0 << "chair";
        QTest::newRow("a correction of the word") << "chiar"
                                                  << "chair" << 5 << 2 << 3 << "air";
        QTest::newRow("a correction before the caret") << "chiar tree"
                                                       << "chair tree" << 5 << 2 << 3 << "air";
        QTest::newRow("a letter erased") << "chair"
                                         << "chai" << 4 << 4 << 1 << "";
        QTest::newRow("a doubled letter typed at the caret") << "ca"
                                                             << "caa" << 2 << 1 << 0 << "a";
        QTest::newRow("a doubled letter typed at the end") << "ca"
                                                           << "caa" << 3 << 2 << 0 << "a";
        QTest::newRow("caret unknown") << "ca"
                                       << "caa" << -1 << 1 << 0 << "a";
        QTest::newRow("in the middle of a list") << "cat - кошка\ndog - собака"
                                                 << "cat - кошка\ndogs - собака" << 16 << 15 << 0 << "s";
        QTest::newRow("the same text") << "chair"
                                       << "chair" << 5 << 5 << 0 << "";
        // Two halves of one character: the change takes both.
        QTest::newRow("an emoji for another")
            << QString::fromUtf8("a\xF0\x9F\x98\x80") << QString::fromUtf8("a\xF0\x9F\x98\x81") << 3 << 1 << 2
            << QString::fromUtf8("\xF0\x9F\x98\x81");
    }

    void theChangeBetweenTwoTexts()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, caret);
        const TextReplacement change = replacementBetween(before, after, caret);
        QTEST(int(change.start), "start");
        QTEST(int(change.length), "length");
        QTEST(change.text, "text");
        // Whatever the change, it makes the text after from the text before.
        QCOMPARE(QString(before).replace(change.start, change.length, change.text), after);
    }

    // The hard level's answer box takes committed text as it takes keys: the layout hint comes
    // with a Cyrillic letter, a correction replaces the word, and the right word is judged right.
    void committedTextAnswersTheHardLevel()
    {
        openLevel(Hard, 1);
        click(Hard, "Button1");
        QLineEdit *box = Hard->Edit1;
        QWidget *hint = control(Hard, "LayoutHint");
        QVERIFY(typeIntoBox(box, QStringLiteral("с"), 1));
        QVERIFY(hint->isVisible());
        QVERIFY(typeIntoBox(box, QString(), 0));
        QVERIFY(hint->isHidden());
        // The word asked, misspelt letter by letter, then corrected at once.
        const QString word = unit4::TOTV;
        QString misspelt = word;
        std::swap(misspelt[1], misspelt[2]);
        for (qsizetype typed = 1; typed <= misspelt.size(); ++typed)
            QVERIFY(typeIntoBox(box, misspelt.left(typed), typed));
        QCOMPARE(box->text(), misspelt);
        // The correction is one step the pupil can take back.
        QVERIFY(typeIntoBox(box, word, word.size()));
        QCOMPARE(box->text(), word);
        QCOMPARE(box->cursorPosition(), word.size());
        box->undo();
        QCOMPARE(box->text(), misspelt);
        QVERIFY(typeIntoBox(box, word, word.size()));
        click(Hard, "Button1");
        QCOMPARE(Hard->color(), QColor(0x94, 0xFA, 0x72));
    }

    // The own-words list box: a word put in the middle of a line, at the caret, with the rest of
    // the list as it was.
    void committedTextGoesIntoTheListWhereTheCaretIs()
    {
        goTo(OwnWords);
        auto *list = control<QPlainTextEdit>(OwnWords, "WordsEdit");
        list->setPlainText(QStringLiteral("cat - кошка\ndog - собака"));
        QVERIFY(typeIntoBox(list, QStringLiteral("cat - кошка\nbig dog - собака"), 16));
        QCOMPARE(list->toPlainText(), QStringLiteral("cat - кошка\nbig dog - собака"));
        QCOMPARE(list->textCursor().position(), 16);
    }

    // A box that shows text and takes none (the link, read-only) is left as it is.
    void aReadOnlyBoxTakesNoText()
    {
        QLineEdit box;
        box.setText(QStringLiteral("https://example.org/#words=abc"));
        box.setReadOnly(true);
        box.show();
        QVERIFY(!takesTypedText(&box));
        QVERIFY(!typeIntoBox(&box, QStringLiteral("typed"), 5));
        QCOMPARE(box.text(), QStringLiteral("https://example.org/#words=abc"));
    }
};

TRAINER_TEST_MAIN(PageTypingTest)
#include "test_pagetyping.moc"
