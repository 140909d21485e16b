// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own word list: the pairs read from its text, the faults it is refused for, the
// text of a file, and the list carried in a link.

#include "support/teacherfiles.h"
#include "wordbanks/ownfile.h"
#include "wordbanks/ownlist.h"
#include "wordbanks/windows1251.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QtEndian>

// Drives the word-list functions through tables of input and expected result. Text goes to
// parseOwnList, which gives pairs or an error with its line; bytes of a file go first through
// ownFileText, and a link's fragment through ownListFromFragment, both giving text or an error.
// Slots whose names end in _data fill the rows, and the slot of the same name without that ending
// runs once a row. The helpers above the class build input that is awkward to write by hand and
// flatten lists into strings to compare. This macro lets a TeacherFile be stored as a test column.
Q_DECLARE_METATYPE(TeacherFile)

namespace {

// "english|russian|line" for each pair, to compare lists at a glance.
QStringList described(const OwnList &list)
{
    QStringList out;
    // Both words go in by one arg call, so a percent sign in the English text can't be taken for
    // the place of the Russian word. The second call fills what is left, %3, with the line.
    for (const OwnPair &p : list.pairs) out << QStringLiteral("%1|%2|%3").arg(p.english, p.russian).arg(p.line);
    return out;
}

// "english|russian" for each pair.
QStringList pairsOf(const OwnList &list)
{
    // Without the line numbers, because the pairs expected of a teacher's file are listed without
    // them.
    QStringList out;
    for (const OwnPair &p : list.pairs) out << p.english + QLatin1Char('|') + p.russian;
    return out;
}

// Writes each UTF-16 unit as two bytes, in the order asked for: к, U+043A, becomes 3A 04 or, with
// bigEndian, 04 3A. No byte order mark is added; rows that need one put it in front themselves. A
// character beyond the basic plane takes two units, so four bytes.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        // The length is given because one of the two bytes is often zero, as the high byte of any
        // Latin letter is; taken as a C string, that byte would vanish.
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// `count` pairs, one a line, all different.
QString manyPairs(int count, QStringList *described = nullptr)
{
    QString text;
    for (int k = 0; k < count; ++k) {
        QString word;
        // Writes k in base 26 with letters for digits, the lowest digit first: 0 gives "a", 25
        // gives "z", 26 gives "ab". The isEmpty test lets k = 0 through once, or its word would
        // have no letter of its own. Letters are used since a digit in the English side is a
        // fault.
        for (int n = k; word.isEmpty() || n > 0; n /= 26) word += QChar(u'a' + n % 26);
        word = QStringLiteral("word") + word;
        text += word + QStringLiteral(" - слово\n");
        // Pair k stands on line k + 1, as the text starts with the first pair and has no skipped
        // lines. The string has the format of described(), so the two lists compare directly.
        if (described) *described << QStringLiteral("%1|слово|%2").arg(word).arg(k + 1);
    }
    return text;
}

// A fragment carrying `raw` as the packed bytes.
QString fragmentOf(const QByteArray &raw)
{
    // The URL alphabet without padding is what linksCarryTheText demands of a real fragment. Going
    // round ownListFragment lets a row carry bytes that aren't a properly packed list, so the
    // reader gets past the characters and has to judge the bytes.
    return QStringLiteral("words=")
           + QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Packed bytes whose size header claims `claimed` bytes, with `body` after it.
QByteArray claiming(quint32 claimed, const QByteArray &body)
{
    QByteArray raw(4, '\0');
    // qCompress puts the unpacked size in front of its data as four bytes, the highest first, so
    // 12 is written as 00 00 00 0C. The array must already hold four bytes, since this call writes
    // over them and doesn't make it longer.
    qToBigEndian(claimed, raw.data());
    return raw + body;
}

// Forty pairs of the length of a second-grader's words.
const char *const fortyPairs = "bedroom - спальня\nkitchen - кухня\nbrother - братишка\nteacher - учительница\n"
                               "picture - картинка\nrainbow - радуга\nchicken - цыплёнок\nmonster - чудовище\n"
                               "dolphin - дельфин\ngiraffe - жираф\npenguin - пингвин\nblanket - одеяло\n"
                               "pancake - блинчик\npopcorn - попкорн\nsweater - свитер\ntrainer - кроссовка\n"
                               "balloon - воздушный шар\nrabbits - кролики\nvillage - деревня\nweather - погода\n"
                               "holiday - праздник\nkittens - котята\nletters - письма\nlibrary - библиотека\n"
                               "brushes - щётки\npillows - подушки\nlettuce - салат\ncabbage - капуста\n"
                               "carrots - морковка\npeaches - персики\ncookies - печенье\ncupcake - кекс\n"
                               "journey - путешествие\nairport - аэропорт\nstation - вокзал\nhospital - больница\n"
                               "postman - почтальон\nfarmers - фермеры\nsingers - певцы\ndancers - танцоры\n";

}  // namespace

// Qt Test runs the private slots by name. In a _data slot the values of a row must follow the
// order and types of the columns added, and QFETCH in the partner slot must name a column exactly
// and with its type. A failed check ends the current row only; the rows after it still run.
class OwnListTest : public QObject {
    Q_OBJECT

private slots:
    // The number that ends each expected string is the line of the pair in the text, counted from
    // 1 with skipped lines included.
    void goodListsAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("hyphen") << "cat - кошка" << QStringList{"cat|кошка|1"};
        QTest::newRow("en dash") << "cat – кошка" << QStringList{"cat|кошка|1"};
        QTest::newRow("em dash") << "cat — кошка" << QStringList{"cat|кошка|1"};
        QTest::newRow("semicolon") << "cat;кошка" << QStringList{"cat|кошка|1"};
        // Tabs after the second cell, as a copied range with empty columns leaves them, add
        // nothing to the translation.
        QTest::newRow("spreadsheet columns")
            << "cat\tкошка\t\t\ndog\tсобака\t" << QStringList{"cat|кошка|1", "dog|собака|2"};
        // Split at the dash, this line would give "good" and "bye\tпока"; the tab has to be
        // preferred even though it comes later.
        QTest::newRow("a tab wins over a dash before it") << "good - bye\tпока" << QStringList{"good - bye|пока|1"};
        QTest::newRow("the first separator splits") << "cat - кошка; кот" << QStringList{"cat|кошка; кот|1"};
        // A dash separates only with blanks around it, so the hyphens in the word are left alone.
        // The refused row "cat-кошка" is the other side of this rule.
        QTest::newRow("hyphens inside words") << "mother-in-law - тёща" << QStringList{"mother-in-law|тёща|1"};
        QTest::newRow("comments and blank lines") << "# Unit 3\n\n   \t\ncat - кошка\n  # to check\ndog - собака\n\n"
                                                  << QStringList{"cat|кошка|4", "dog|собака|6"};
        QTest::newRow("Windows line ends") << "cat - кошка\r\n\r\ndog - собака\r\n"
                                           << QStringList{"cat|кошка|1", "dog|собака|3"};
        QTest::newRow("blank runs made single")
            << "  ice   cream  -   мороженое  " << QStringList{"ice cream|мороженое|1"};
        // A no-break space is turned into a plain one, so words pasted from a document equal the
        // same words typed by hand.
        QTest::newRow("no-break space") << "ice\u00A0cream - мороженое" << QStringList{"ice cream|мороженое|1"};
        QTest::newRow("curly apostrophe") << "don’t - не надо" << QStringList{"don't|не надо|1"};
        QTest::newRow("capitals kept") << "Monday - понедельник" << QStringList{"Monday|понедельник|1"};
        QTest::newRow("anything printable in Russian")
            << "TV - телевизор (TV), 2 шт.!" << QStringList{"TV|телевизор (TV), 2 шт.!|1"};
        // Thirty is the last length accepted; the rows with 31 characters in
        // faultyListsAreRefused_data hold the other side of the limit, for each language.
        QTest::newRow("30 characters a side") << QString(30, u'a') + " - " + QString(30, u'я')
                                              << QStringList{QString(30, u'a') + "|" + QString(30, u'я') + "|1"};
        QStringList hundred;
        // This call fills hundred as it builds the text, so it has to come before the row that
        // stores the expected list.
        const QString text = manyPairs(ownlist::maxPairs, &hundred);
        QTest::newRow("100 pairs") << text << hundred;
        // As spreadsheets write their CSV and their text.
        QTest::newRow("commas") << "cat,кошка\ndog,собака" << QStringList{"cat|кошка|1", "dog|собака|2"};
        QTest::newRow("a quoted cell holds a comma")
            << "T-shirt,\"футболка, майка\"" << QStringList{"T-shirt|футболка, майка|1"};
        // Inside a quoted cell two quotes stand for one. The three at the end are such a pair and
        // then the quote that closes the cell.
        QTest::newRow("a quote inside a quoted cell")
            << "cat;\"кошка \"\"Мурка\"\"\"" << QStringList{"cat|кошка \"Мурка\"|1"};
        QTest::newRow("a quoted English cell") << "\"ice cream\"\tмороженое" << QStringList{"ice cream|мороженое|1"};
        // Separators have a rank: with the semicolon splitting, the comma is part of the
        // translation. The next row says the same of a dash.
        QTest::newRow("a semicolon wins over a comma") << "cat;кошка, кот" << QStringList{"cat|кошка, кот|1"};
        QTest::newRow("a dash wins over a comma") << "cat - кошка, кот" << QStringList{"cat|кошка, кот|1"};
        // Quotes wrap a cell only where columns are split; after a dash they are part of what the
        // teacher wrote and are kept.
        QTest::newRow("quotes stay after a dash") << "cat - \"кошка\"" << QStringList{"cat|\"кошка\"|1"};
        QTest::newRow("a third column left out") << "cat\tкошка\tnoun" << QStringList{"cat|кошка|1"};
        QTest::newRow("empty columns after")
            << "cat;кошка;;\r\ndog;собака;;" << QStringList{"cat|кошка|1", "dog|собака|2"};
        // The side in Latin letters is the English one.
        QTest::newRow("Russian first") << "кошка - cat" << QStringList{"cat|кошка|1"};
        // The sides are swapped by their letters, whatever the separator, and each line is judged
        // alone, as the row with mixed orders shows.
        QTest::newRow("Russian first in columns") << "мороженое\tice cream" << QStringList{"ice cream|мороженое|1"};
        QTest::newRow("orders mixed") << "cat - кошка\nсобака - dog" << QStringList{"cat|кошка|1", "dog|собака|2"};
        // With no Cyrillic side to tell the languages apart, the left side is taken as the English
        // one.
        QTest::newRow("Latin on both sides keeps its order") << "cat - kitten" << QStringList{"cat|kitten|1"};
        // Marks at the very start are dropped, even two of them, while one inside a word is
        // refused as an invisible character. ownFileText removes only the first, so the second
        // does reach the parser.
        QTest::newRow("byte order marks of two programs")
            << QString(2, QChar(0xFEFF)) + "cat - кошка" << QStringList{"cat|кошка|1"};
        // A first line that names the columns is skipped.
        QTest::newRow("header English;Russian") << "English;Russian\ncat;кошка" << QStringList{"cat|кошка|2"};
        // The first line that counts is the first one with content: the comment above the header
        // doesn't take its place, and cat keeps its real line, 3.
        QTest::newRow("header Слово, Перевод") << "# урок 1\nСлово\tПеревод\ncat\tкошка" << QStringList{"cat|кошка|3"};
        QTest::newRow("header Русский, Английский, quoted")
            << "\"Русский\",\"Английский\"\nкошка,cat" << QStringList{"cat|кошка|2"};
        // A header names two different columns. "English - английский" has the same language on
        // both sides, so it is a pair to learn and must not be skipped, though it is the first
        // line.
        QTest::newRow("pairs that name one column stay")
            << "English - английский\nRussian - русский\nword - слово"
            << QStringList{"English|английский|1", "Russian|русский|2", "word|слово|3"};
        QTest::newRow("only the first line can name columns")
            << "cat;кошка\nWord;Перевод" << QStringList{"cat|кошка|1", "Word|Перевод|2"};
    }

    void goodListsAreRead()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pairs);
        const OwnList list = parseOwnList(text);
        // Comparing the error first makes a failed row print the message itself; ok() alone would
        // say only that the list was refused. A line of 0 stands for no fault.
        QCOMPARE(list.error, QString());
        QCOMPARE(list.errorLine, 0);
        QVERIFY(list.ok());
        QCOMPARE(described(list), pairs);
    }

    // Each fault stops the read at its line, with a message that names the line and the fault.
    void faultyListsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");  // a part of the message that shows the fault
        QTest::newRow("no separator") << "cat - кошка\ndog собака" << 2 << "нет разделителя";
        QTest::newRow("dash without blanks") << "cat-кошка" << 1 << "нет разделителя";
        QTest::newRow("lines counted with skipped ones")
            << "# comment\n\ncat - кошка\r\n\r\ndog" << 5 << "нет разделителя";
        QTest::newRow("no English word") << "  - кошка" << 1 << "Строка 1: нет английского слова.";
        QTest::newRow("no translation") << "cat;  " << 1 << "Строка 1: нет перевода.";
        QTest::newRow("no translation after a tab") << "cat\t \t" << 1 << "нет перевода";
        QTest::newRow("digit") << "cat5 - кошка" << 1 << "в английском слове есть знак «5»";
        QTest::newRow("accented letter") << "café - кафе" << 1 << "знак «é»";
        // The second letter of this "cаt" is Cyrillic and looks just like the Latin one, so the
        // message has to name it as Russian for the teacher to find it.
        QTest::newRow("Russian keyboard") << "dog - собака\ncаt - кошка" << 2 << "русская буква «а»";
        // Hyphens and apostrophes may stand in an English word but can't make one up: at least one
        // Latin letter is needed.
        QTest::newRow("no letter") << "'-' - апостроф" << 1 << "нет ни одной латинской буквы";
        QTest::newRow("English side too long")
            << QString(31, u'a') + " - буква" << 1 << "Строка 1: английское слово длиннее 30 знаков.";
        QTest::newRow("translation too long")
            << "cat - " + QString(31, u'к') << 1 << "Строка 1: перевод длиннее 30 знаков.";
        QTest::newRow("too many pairs") << "# words\n\n" + manyPairs(ownlist::maxPairs) + "\n\nextra - лишнее" << 105
                                        << "Строка 105: в списке больше 100 пар. Разделите его на несколько списков.";
        // Words are compared without regard to case. The message shows the later spelling, CAT,
        // and the line of the earlier one, so that both can be found.
        QTest::newRow("same word twice") << "cat - кошка\ndog - собака\nCAT - кот" << 3
                                         << "Строка 3: слово «CAT» уже есть в строке 1.";
        QTest::newRow("same words after blanks")
            << "ice cream - мороженое\nIce   cream - пломбир" << 2 << "уже есть в строке 1";
        QTest::newRow("right-to-left mark")
            << "dog - собака\ncat - кошка\u200F" << 2 << "Строка 2: невидимый управляющий знак U+200F. Удалите его.";
        QTest::newRow("zero-width space") << "c\u200Bat - кошка" << 1 << "U+200B";
        QTest::newRow("bidirectional override") << "cat - \u202Eакшок" << 1 << "U+202E";
        QTest::newRow("isolate") << "cat\u2066 - кошка" << 1 << "U+2066";
        QTest::newRow("Arabic letter mark") << "cat - кошка\u061C" << 1 << "U+061C";
        QTest::newRow("byte order mark inside") << "cat - ко\uFEFFшка" << 1 << "U+FEFF";
        QTest::newRow("bell") << "cat\u0007 - кошка" << 1 << "U+0007";
        QTest::newRow("delete") << "cat - кошка\u007F" << 1 << "U+007F";
        QTest::newRow("C1 control") << "cat - \u0085кошка" << 1 << "U+0085";
        // Control characters are looked for in comments too, though a comment gives no pair.
        QTest::newRow("escape in a comment") << "# \u001B[31m\ncat - кошка" << 1 << "U+001B";
        // Half of a surrogate pair isn't a valid character to write in a literal, so it is added
        // as a single QChar.
        QTest::newRow("half of a character beyond the basic plane")
            << "cat - кошка\ndog - собака " + QString(QChar(0xD83D)) << 2
            << "Строка 2: повреждённый знак U+D83D: от него осталась половина. Удалите его.";
        QTest::newRow("the other half alone") << QString(QChar(0xDE3A)) + "cat - кошка" << 1 << "U+DE3A";
        QTest::newRow("a quote that never closes")
            << "cat;кошка\ndog;\"собака\nbig;большой" << 2 << "кавычка «\"» открыта, но не закрыта";
        QTest::newRow("a quote that never closes, no separator") << "\"cat - кошка" << 1 << "кавычка «\"» открыта";
        // Neither side has Latin letters, so the order is kept and the left side is checked as
        // English; its first letter, к, is the one named. In the next row the side with Latin
        // letters is chosen as English, and so the fault there is its а and not the к of кошка.
        QTest::newRow("Russian on both sides") << "cat - кошка\nкот - кошка" << 2 << "русская буква «к»";
        QTest::newRow("Russian first with a Russian letter in the English")
            << "кошка - cаt" << 1 << "русская буква «а»";
        // The dash outranks the comma, so the comma stays in the English side, where it isn't an
        // accepted character.
        QTest::newRow("a comma typed into the English") << "yes, please - да, пожалуйста" << 1 << "знак «,»";
        // A text without pairs has no line to blame, so the line is 0 and the message doesn't
        // begin with a line number.
        QTest::newRow("only a header") << "English;Russian\n" << 0 << "В списке нет ни одной пары слов.";
        QTest::newRow("empty text") << "" << 0 << "В списке нет ни одной пары слов.";
        QTest::newRow("comments and blanks only") << "# nothing yet\n\n  \r\n" << 0 << "например: cat - кошка";
    }

    void faultyListsAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, message);
        const OwnList list = parseOwnList(text);
        QVERIFY(!list.ok());
        QVERIFY2(list.error.contains(message), qPrintable(list.error));
        QCOMPARE(list.errorLine, line);
        if (line > 0) QVERIFY2(list.error.startsWith(QStringLiteral("Строка %1: ").arg(line)), qPrintable(list.error));
        // A refused list keeps no pairs, even when good lines came before the fault, as in the
        // first row.
        QVERIFY(list.pairs.empty());
    }

    // What the list says it read otherwise than written: once, whatever the count of lines.
    void notesSayWhatWasReadOtherwise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        // Empty columns after the second hold nothing that could be lost, so leaving them out
        // isn't worth a note.
        QTest::newRow("as written") << "cat;кошка;;\ndog;собака"
                                    << "";
        QTest::newRow("third columns") << "cat\tкошка\tnoun\ndog\tсобака\tnoun"
                                       << "Столбцы после второго пропущены: из каждой строки взяты английское "
                                          "слово и перевод.";
        QTest::newRow("one line Russian first")
            << "cat - кошка\n\nсобака - dog"
            << "В строке 3 сначала стоит русское слово, а потом английское: так она и прочитана.";
        QTest::newRow("every line Russian first")
            << "кошка - cat\nсобака - dog"
            << "Во всех строках сначала стоит русское слово, а потом английское: так "
               "они и прочитаны.";
        QTest::newRow("many lines Russian first")
            << "cat - кошка\n" + QString(manyPairs(8)).replace(QRegularExpression("([a-z]+) - (\\S+)"), "\\2 - \\1")
            << "В строках 2, 3, 4, 5, 6 и ещё в 3 других сначала стоит русское слово";
        QTest::newRow("both") << "кошка\tcat\t1\ndog\tсобака"
                              << "Столбцы после второго пропущены: из каждой строки взяты английское слово и перевод. "
                                 "В строке 1 сначала стоит русское слово";
    }

    void notesSayWhatWasReadOtherwise()
    {
        QFETCH(QString, text);
        QFETCH(QString, note);
        const OwnList list = parseOwnList(text);
        QVERIFY2(list.ok(), qPrintable(list.error));
        // Each string starts with an empty one, so a row that expects no note needs the exact
        // comparison; startsWith would pass whatever the note said.
        if (note.isEmpty())
            QCOMPARE(list.note, QString());
        else
            QVERIFY2(list.note.startsWith(note), qPrintable(list.note));
        // Two lines with a third column must still give one sentence about columns, not one a
        // line.
        QVERIFY(list.note.count(QStringLiteral("Столбцы")) <= 1);
    }

    void fileTexts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");   // when read
        QTest::addColumn<QString>("fault");  // when refused: a part of the message
        const QString txt = QStringLiteral("words.txt");
        const QByteArray cat = QStringLiteral("cat - кошка\n").toUtf8();
        QTest::newRow("UTF-8") << cat << txt << "cat - кошка\n"
                               << "";
        QTest::newRow("byte order mark dropped") << "\xEF\xBB\xBF" + cat << txt << "cat - кошка\n"
                                                 << "";
        // Read exactly after the first mark, in UTF-8 as in UTF-16, so that saving keeps the text.
        QTest::newRow("a second byte order mark kept")
            << "\xEF\xBB\xBF\xEF\xBB\xBF" + cat << txt << QChar(0xFEFF) + QStringLiteral("cat - кошка\n") << "";
        // The limit itself is accepted, and the next row, one byte longer, is refused.
        QTest::newRow("largest") << QByteArray(ownlist::maxFileBytes, 'a') << txt
                                 << QString(ownlist::maxFileBytes, u'a') << "";
        QTest::newRow("too large") << QByteArray(ownlist::maxFileBytes + 1, 'a') << txt << ""
                                   << "больше 64 КБ. Список слов так велик не бывает";
        // The length is given because the zero byte would end a plain C string, leaving only
        // "cat", which is good text.
        QTest::newRow("binary") << QByteArray("cat\0dog", 7) << txt << ""
                                << "это не текстовый файл.";
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20) << txt << ""
                                   << "это не текстовый файл.";
        // These bytes aren't valid UTF-8, so they are read as Windows-1251, where EA EE F8 EA E0
        // is кошка and B8 is ё.
        QTest::newRow("Windows-1251") << QByteArray("cat - \xEA\xEE\xF8\xEA\xE0\r\n\xB8\xE6\xE8\xEA - hedgehog") << txt
                                      << "cat - кошка\nёжик - hedgehog"
                                      << "";
        // Two bytes off the end take the line feed and the second half of the last а. Such a text
        // must be refused as cut: read as Windows-1251 it would open with every Russian letter
        // wrong.
        QTest::newRow("UTF-8 cut in a letter") << cat.left(cat.size() - 2) << txt << ""
                                               << "текст в нём повреждён или обрезан";
        // The mark has already settled that this is UTF-8, where the byte FF can't occur, so the
        // text is damaged and not in another encoding.
        QTest::newRow("UTF-8 with a broken byte") << "\xEF\xBB\xBF" + cat + "\xFF" << txt << ""
                                                  << "текст в нём повреждён или обрезан";
        const QString pair = QStringLiteral("cat\tкошка\r\n");
        QTest::newRow("UTF-16 LE with a mark") << "\xFF\xFE" + utf16(pair, false) << txt << "cat\tкошка\n"
                                               << "";
        QTest::newRow("UTF-16 BE with a mark") << "\xFE\xFF" + utf16(pair, true) << txt << "cat\tкошка\n"
                                               << "";
        // With no mark, both the encoding and the byte order have to be told from the bytes
        // themselves.
        QTest::newRow("UTF-16 LE without a mark") << utf16(pair, false) << txt << "cat\tкошка\n"
                                                  << "";
        QTest::newRow("UTF-16 BE without a mark") << utf16(pair, true) << txt << "cat\tкошка\n"
                                                  << "";
        QTest::newRow("UTF-16 beyond the basic plane")
            << "\xFF\xFE" + utf16(QStringLiteral("cat - 😺"), false) << txt << "cat - 😺"
            << "";
        QTest::newRow("UTF-16 cut in a unit") << "\xFF\xFE" + utf16(pair, false).chopped(1) << txt << ""
                                              << "повреждён или обрезан";
        // The cat's face is the pair D83D DE3A. Dropping two bytes leaves whole units but only the
        // first half of the pair, so counting bytes wouldn't show the damage; the row above, with
        // an odd count, is the simpler case.
        QTest::newRow("UTF-16 half a surrogate pair")
            << "\xFF\xFE" + utf16(QStringLiteral("cat - 😺"), false).chopped(2) << txt << ""
            << "повреждён или обрезан";
        // In UTF-16 every Latin letter has a zero byte, so only a whole unit of zero marks the
        // data as binary.
        QTest::newRow("UTF-16 holding a zero")
            << "\xFF\xFE" + utf16(QStringLiteral("cat"), false) + QByteArray(2, '\0') << txt << ""
            << "это не текстовый файл.";
        QTest::newRow("every line end") << QByteArray("a - b\r\nc - d\re - f\ng - h") << txt
                                        << "a - b\nc - d\ne - f\ng - h"
                                        << "";
        // Spreadsheets and documents, by their first bytes, named by their extension.
        const QByteArray zip("PK\x03\x04\x14\0\0\0\x08\0", 10);
        // Old Excel and Word files begin with the same bytes, as the newer zipped ones do among
        // themselves. The bytes show that the file isn't text, and the extension then chooses
        // which program the message names.
        const QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10);
        QTest::newRow("xlsx") << zip << "Слова.xlsx"
                              << ""
                              << "это таблица Excel, а не текст. Выделите в таблице два столбца";
        // The extension is matched without regard to case.
        QTest::newRow("xls") << compound << "words.XLS"
                             << ""
                             << "это таблица Excel, а не текст.";
        QTest::newRow("ods") << zip << "words.ods"
                             << ""
                             << "это таблица LibreOffice, а не текст. Выделите в таблице два столбца со словами, "
                                "скопируйте и вставьте сюда или сохраните таблицу как «Текст CSV».";
        QTest::newRow("docx") << zip << "words.docx"
                              << ""
                              << "это документ Word, а не текст. Выделите слова в документе";
        QTest::newRow("doc") << compound << "words.doc"
                             << ""
                             << "это документ Word";
        QTest::newRow("odt") << zip << "words.odt"
                             << ""
                             << "это документ LibreOffice";
        // When the name doesn't help, the file is still refused by its first bytes, with a message
        // that fits any archive or document.
        QTest::newRow("a spreadsheet named .txt") << zip << txt << ""
                                                  << "это архив или документ";
        // RTF is made of plain characters and would pass as text, so it has to be known by how it
        // begins.
        QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi cat - kitten}") << "words.rtf"
                             << ""
                             << "это документ RTF";
        QTest::newRow("pdf") << QByteArray("%PDF-1.7\n") << "words.pdf"
                             << ""
                             << "это документ PDF";
        // The content decides and not the name: good text opens whatever its extension.
        QTest::newRow("text named .xlsx") << cat << "words.xlsx"
                                          << "cat - кошка\n"
                                          << "";
    }

    void fileTexts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, fault);
        const OwnText read = ownFileText(bytes, name);
        // An empty fault marks a row that must be read. In the others the text has to come back
        // empty, so that no half-read file gets into the list.
        if (fault.isEmpty()) {
            QCOMPARE(read.error, QString());
            QCOMPARE(read.text, text);
        } else {
            QVERIFY(!read.ok());
            QVERIFY2(read.error.startsWith(QStringLiteral("Файл «%1»: ").arg(name)), qPrintable(read.error));
            QVERIFY2(read.error.contains(fault), qPrintable(read.error));
            QCOMPARE(read.text, QString());
        }
    }

    // Every file of the table, as the teacher's computer wrote it: the same seven pairs with
    // every letter intact, or the message that says what the file is.
    void teacherFilesOpen_data()
    {
        QTest::addColumn<TeacherFile>("file");
        for (const TeacherFile &file : teacherFiles()) QTest::newRow(qPrintable(file.name)) << file;
    }

    void teacherFilesOpen()
    {
        QFETCH(TeacherFile, file);
        const QByteArray bytes = teacherFileBytes(file.name);
        // Stops a row whose file gave no bytes and shows its path; otherwise it would fail later
        // as an empty list, with a puzzling message.
        QVERIFY2(!bytes.isEmpty(), qPrintable(teacherFilePath(file.name)));
        const OwnText text = ownFileText(bytes, file.name);
        // A table entry without pairs is a file to be refused, and its message is then part of the
        // error. For a file that opens, the same field is part of the list's note, or empty when
        // no note is expected.
        if (file.pairs.isEmpty()) {
            QVERIFY2(text.error.contains(file.message), qPrintable(text.error));
            return;
        }
        QCOMPARE(text.error, QString());
        const OwnList list = parseOwnList(text.text);
        QCOMPARE(list.error, QString());
        QCOMPARE(pairsOf(list), file.pairs);
        if (file.message.isEmpty())
            QCOMPARE(list.note, QString());
        else
            QVERIFY2(list.note.contains(file.message), qPrintable(list.note));
    }

    // Saved as Notepad and Excel read it again: a byte order mark, CR LF; and read back alike.
    void savedBytes()
    {
        // The line ends are mixed on purpose: a CR LF already there must stay one line end and not
        // become CR CR LF. Reading the bytes back gives LF throughout, so the text returned
        // differs from this one in its second line end.
        const QString text = QStringLiteral("# Урок 5\ncat - кошка\r\nёжик\thedgehog\n");
        const QByteArray bytes = ownFileBytes(text);
        QCOMPARE(bytes, "\xEF\xBB\xBF" + QStringLiteral("# Урок 5\r\ncat - кошка\r\nёжик\thedgehog\r\n").toUtf8());
        QCOMPARE(ownFileText(bytes, QStringLiteral("words.txt")).text,
                 QStringLiteral("# Урок 5\ncat - кошка\nёжик\thedgehog\n"));
    }

    // Our table against the system's codec where Qt has one (ICU on Linux).
    void windows1251AsTheSystemReadsIt()
    {
        QStringDecoder system("windows-1251");
        if (!system.isValid()) QSKIP("Qt has no Windows-1251 codec here (built without ICU)");
        // The counter is an int because a char can't reach 256. One byte is one character in this
        // encoding, so each can be decoded alone.
        for (int byte = 0; byte < 256; ++byte) {
            if (byte == 0x98) continue;  // unassigned in the code page
            const char c = char(byte);
            const QString expected = system.decode(QByteArrayView(&c, 1));
            QCOMPARE(fromWindows1251(QByteArrayView(&c, 1)), expected);
        }
        // The byte left out of the comparison is held to our own rule: it becomes the character of
        // the same number, U+0098, and isn't dropped or replaced.
        QCOMPARE(fromWindows1251("\x98"), QString(QChar(0x98)));
    }

    void linksCarryTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Latin") << "cat - kitten"
                               << "";
        // The text must come back exactly, CR LF included, unlike a file's text, whose line ends
        // are made LF. The prefix stands for a fragment handed over with its # still in front.
        QTest::newRow("Cyrillic, from the address bar") << "# Урок 5\r\ncat - кошка\ndog — собака ёжик"
                                                        << "#";
        QTest::newRow("forty pairs") << QString::fromUtf8(fortyPairs) << "#";
        // An empty text still makes a fragment with data in it, since a bare "words=" is refused
        // as damaged.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a byte order mark first") << QChar(0xFEFF) + QStringLiteral("cat - kitten") << "";
    }

    void linksCarryTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, prefix);
        const QString fragment = ownListFragment(text);
        QVERIFY(fragment.startsWith(QStringLiteral("words=")));
        const QString data = fragment.mid(6);
        // Only letters, digits, hyphen and underscore may follow "words=". They stand in a link as
        // they are, with no percent-encoding that a program on the way could change.
        QVERIFY(std::all_of(data.begin(), data.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
                   || c == u'_';
        }));
        const OwnText back = ownListFromFragment(prefix + fragment);
        QCOMPARE(back.error, QString());
        QCOMPARE(back.text, text);
    }

    // A list of forty pairs fits in a link that any messenger passes on whole.
    void fortyPairsMakeAShortLink()
    {
        const QString text = QString::fromUtf8(fortyPairs);
        // Makes sure the sample is a good list of forty before its length is measured. The cast
        // gives both sides of QCOMPARE one type, which it needs.
        QCOMPARE(parseOwnList(text).pairs.size(), size_t(40));
        const QString fragment = ownListFragment(text);
        QVERIFY2(fragment.size() < 2000, qPrintable(QString::number(fragment.size())));
    }

    void faultyLinksAreRefused_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("fault");  // a part of the message
        const QString good = ownListFragment(QString::fromUtf8(fortyPairs));
        QString changed = good;
        const qsizetype middle = changed.size() / 2;
        // Puts A in the middle, or B if an A is there already, so the fragment is sure to differ
        // from the good one. The length and the alphabet stay right, and the change can show only
        // when the data is unpacked.
        changed[middle] = changed[middle] == u'A' ? u'B' : u'A';
        // The first four bytes are the size header; rows below cut them off with mid(4) and let
        // claiming() put a different size before the same packed data. The true size is 12.
        const QByteArray packedCat = qCompress(QByteArrayLiteral("cat - kitten"));
        QTest::newRow("cut short") << good.left(good.size() - 20) << "Ссылка повреждена или обрезана";
        QTest::newRow("last character lost") << good.chopped(1) << "Ссылка повреждена или обрезана";
        QTest::newRow("one character changed") << changed << "Ссылка повреждена или обрезана";
        QTest::newRow("no list in it") << "#page=2"
                                       << "words=";
        QTest::newRow("nothing after words=") << "words="
                                              << "Ссылка повреждена или обрезана";
        // These two belong to the ordinary Base64 alphabet, not to the one for URLs, and are
        // refused, not translated.
        QTest::newRow("plus and slash") << "words=ab+c/def"
                                        << "Ссылка повреждена или обрезана";
        QTest::newRow("percent-encoded") << "words=abc%20def"
                                         << "Ссылка повреждена или обрезана";
        QTest::newRow("Cyrillic") << "words=абвг"
                                  << "Ссылка повреждена или обрезана";
        // With "words=" in front, the fragment is six characters longer than the limit.
        QTest::newRow("too long") << "words=" + QString(ownlist::maxFragmentLength, u'A') << "Ссылка слишком длинная";
        // The data unpacks to 12 bytes, so a message about 64 KB can come only from the size in
        // the header. It has to be checked before unpacking, or memory for almost 4 GiB could be
        // asked for on the word of a link.
        QTest::newRow("claims gigabytes") << fragmentOf(claiming(0xFFFFFFF0u, packedCat.mid(4))) << "больше 64 КБ";
        QTest::newRow("claims one byte too many")
            << fragmentOf(claiming(ownlist::maxFileBytes + 1, packedCat.mid(4))) << "больше 64 КБ";
        // The claim of 3 bytes is within the limit, but 12 come out, so the header and the data
        // disagree and the link counts as damaged.
        QTest::newRow("claims less than it holds")
            << fragmentOf(claiming(3, packedCat.mid(4))) << "Ссылка повреждена или обрезана";
        // Here the size is right and the body is plain text, so it is the unpacking that fails.
        QTest::newRow("not packed") << fragmentOf(claiming(12, "cat - kitten")) << "Ссылка повреждена или обрезана";
        QTest::newRow("binary inside") << fragmentOf(qCompress(QByteArray("cat\0dog", 7))) << "не текст";
        // As a file, these bytes would be read as Windows-1251. A link is written by
        // ownListFragment, so its text has to be UTF-8 and no other encoding is tried.
        QTest::newRow("not UTF-8 inside") << fragmentOf(qCompress("cat - \xEA\xEE\xF8\xEA\xE0")) << "UTF-8";
    }

    void faultyLinksAreRefused()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, fault);
        const OwnText read = ownListFromFragment(fragment);
        QVERIFY(!read.ok());
        // Each message speaks of the link from its first word, as those of ownFileText begin with
        // the file's name.
        QVERIFY2(read.error.startsWith(QStringLiteral("Ссылка")), qPrintable(read.error));
        QVERIFY2(read.error.contains(fault), qPrintable(read.error));
        QCOMPARE(read.text, QString());
    }
};

// Makes the main function that runs the class. The moc file included after it is needed because a
// class with Q_OBJECT is defined in this source and not in a header, and it must come after the
// class it describes.
QTEST_MAIN(OwnListTest)
#include "test_ownlist.moc"
