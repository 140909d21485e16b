// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own word list: the pairs read from its text, the faults it is refused for, the
// text of a file, and the list carried in a link.

#include "wordbanks/ownlist.h"

#include <QTest>
#include <QtEndian>

namespace {

// "english|russian|line" for each pair, to compare lists at a glance.
QStringList described(const OwnList &list)
{
    QStringList out;
    for (const OwnPair &p : list.pairs) out << QStringLiteral("%1|%2|%3").arg(p.english, p.russian).arg(p.line);
    return out;
}

// `count` pairs, one a line, all different.
QString manyPairs(int count, QStringList *described = nullptr)
{
    QString text;
    for (int k = 0; k < count; ++k) {
        QString word;
        for (int n = k; word.isEmpty() || n > 0; n /= 26) word += QChar(u'a' + n % 26);
        word = QStringLiteral("word") + word;
        text += word + QStringLiteral(" - слово\n");
        if (described) *described << QStringLiteral("%1|слово|%2").arg(word).arg(k + 1);
    }
    return text;
}

// A fragment carrying `raw` as the packed bytes.
QString fragmentOf(const QByteArray &raw)
{
    return QStringLiteral("words=")
           + QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Packed bytes whose size header claims `claimed` bytes, with `body` after it.
QByteArray claiming(quint32 claimed, const QByteArray &body)
{
    QByteArray raw(4, '\0');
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

class OwnListTest : public QObject {
    Q_OBJECT

private slots:
    void goodListsAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("hyphen") << "cat - кошка" << QStringList{"cat|кошка|1"};
        QTest::newRow("en dash") << "cat – кошка" << QStringList{"cat|кошка|1"};
        QTest::newRow("em dash") << "cat — кошка" << QStringList{"cat|кошка|1"};
        QTest::newRow("semicolon") << "cat;кошка" << QStringList{"cat|кошка|1"};
        QTest::newRow("spreadsheet columns")
            << "cat\tкошка\t\t\ndog\tсобака\t" << QStringList{"cat|кошка|1", "dog|собака|2"};
        QTest::newRow("a tab wins over a dash before it") << "good - bye\tпока" << QStringList{"good - bye|пока|1"};
        QTest::newRow("the first separator splits") << "cat - кошка; кот" << QStringList{"cat|кошка; кот|1"};
        QTest::newRow("hyphens inside words") << "mother-in-law - тёща" << QStringList{"mother-in-law|тёща|1"};
        QTest::newRow("comments and blank lines") << "# Unit 3\n\n   \t\ncat - кошка\n  # to check\ndog - собака\n\n"
                                                  << QStringList{"cat|кошка|4", "dog|собака|6"};
        QTest::newRow("Windows line ends") << "cat - кошка\r\n\r\ndog - собака\r\n"
                                           << QStringList{"cat|кошка|1", "dog|собака|3"};
        QTest::newRow("blank runs made single")
            << "  ice   cream  -   мороженое  " << QStringList{"ice cream|мороженое|1"};
        QTest::newRow("no-break space") << "ice\u00A0cream - мороженое" << QStringList{"ice cream|мороженое|1"};
        QTest::newRow("curly apostrophe") << "don’t - не надо" << QStringList{"don't|не надо|1"};
        QTest::newRow("capitals kept") << "Monday - понедельник" << QStringList{"Monday|понедельник|1"};
        QTest::newRow("anything printable in Russian")
            << "TV - телевизор (TV), 2 шт.!" << QStringList{"TV|телевизор (TV), 2 шт.!|1"};
        QTest::newRow("30 characters a side") << QString(30, u'a') + " - " + QString(30, u'я')
                                              << QStringList{QString(30, u'a') + "|" + QString(30, u'я') + "|1"};
        QStringList hundred;
        const QString text = manyPairs(ownlist::maxPairs, &hundred);
        QTest::newRow("100 pairs") << text << hundred;
    }

    void goodListsAreRead()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pairs);
        const OwnList list = parseOwnList(text);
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
        QTest::newRow("Russian keyboard") << "dog - собака\ncаt - кошка" << 2 << "русская буква «а»";
        QTest::newRow("no letter") << "'-' - апостроф" << 1 << "нет ни одной латинской буквы";
        QTest::newRow("English side too long")
            << QString(31, u'a') + " - буква" << 1 << "Строка 1: английское слово длиннее 30 знаков.";
        QTest::newRow("translation too long")
            << "cat - " + QString(31, u'к') << 1 << "Строка 1: перевод длиннее 30 знаков.";
        QTest::newRow("too many pairs") << "# words\n\n" + manyPairs(ownlist::maxPairs) + "\n\nextra - лишнее" << 105
                                        << "Строка 105: в списке больше 100 пар. Разделите его на несколько списков.";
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
        QTest::newRow("escape in a comment") << "# \u001B[31m\ncat - кошка" << 1 << "U+001B";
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
        QVERIFY(list.pairs.empty());
    }

    void fileTexts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");   // when read
        QTest::addColumn<QString>("fault");  // when refused: a part of the message
        const QByteArray cat = QStringLiteral("cat - кошка\n").toUtf8();
        QTest::newRow("UTF-8") << cat << "cat - кошка\n"
                               << "";
        QTest::newRow("byte order mark dropped") << "\xEF\xBB\xBF" + cat << "cat - кошка\n"
                                                 << "";
        QTest::newRow("largest") << QByteArray(ownlist::maxFileBytes, 'a') << QString(ownlist::maxFileBytes, u'a')
                                 << "";
        QTest::newRow("too large") << QByteArray(ownlist::maxFileBytes + 1, 'a') << ""
                                   << "больше 64 КБ. Список слов так велик не бывает";
        QTest::newRow("binary") << QByteArray("cat\0dog", 7) << ""
                                << "это не текстовый файл.";
        QTest::newRow("Windows-1251") << QByteArray("cat - \xEA\xEE\xF8\xEA\xE0\n") << ""
                                      << "не в кодировке UTF-8. Сохраните его как «Текст в UTF-8».";
        QTest::newRow("UTF-8 cut in a letter") << cat.left(cat.size() - 2) << ""
                                               << "не в кодировке UTF-8";
    }

    void fileTexts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, fault);
        const OwnText read = ownListText(bytes, QStringLiteral("Файл «words.txt»"));
        if (fault.isEmpty()) {
            QCOMPARE(read.error, QString());
            QCOMPARE(read.text, text);
        } else {
            QVERIFY(!read.ok());
            QVERIFY2(read.error.startsWith(QStringLiteral("Файл «words.txt»: ")), qPrintable(read.error));
            QVERIFY2(read.error.contains(fault), qPrintable(read.error));
            QCOMPARE(read.text, QString());
        }
    }

    void linksCarryTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Latin") << "cat - kitten"
                               << "";
        QTest::newRow("Cyrillic, from the address bar") << "# Урок 5\r\ncat - кошка\ndog — собака ёжик"
                                                        << "#";
        QTest::newRow("forty pairs") << QString::fromUtf8(fortyPairs) << "#";
        QTest::newRow("empty") << ""
                               << "";
    }

    void linksCarryTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, prefix);
        const QString fragment = ownListFragment(text);
        QVERIFY(fragment.startsWith(QStringLiteral("words=")));
        const QString data = fragment.mid(6);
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
        changed[middle] = changed[middle] == u'A' ? u'B' : u'A';
        const QByteArray packedCat = qCompress(QByteArrayLiteral("cat - kitten"));
        QTest::newRow("cut short") << good.left(good.size() - 20) << "Ссылка повреждена или обрезана";
        QTest::newRow("last character lost") << good.chopped(1) << "Ссылка повреждена или обрезана";
        QTest::newRow("one character changed") << changed << "Ссылка повреждена или обрезана";
        QTest::newRow("no list in it") << "#page=2"
                                       << "words=";
        QTest::newRow("nothing after words=") << "words="
                                              << "Ссылка повреждена или обрезана";
        QTest::newRow("plus and slash") << "words=ab+c/def"
                                        << "Ссылка повреждена или обрезана";
        QTest::newRow("percent-encoded") << "words=abc%20def"
                                         << "Ссылка повреждена или обрезана";
        QTest::newRow("Cyrillic") << "words=абвг"
                                  << "Ссылка повреждена или обрезана";
        QTest::newRow("too long") << "words=" + QString(ownlist::maxFragmentLength, u'A') << "Ссылка слишком длинная";
        QTest::newRow("claims gigabytes") << fragmentOf(claiming(0xFFFFFFF0u, packedCat.mid(4))) << "больше 64 КБ";
        QTest::newRow("claims one byte too many")
            << fragmentOf(claiming(ownlist::maxFileBytes + 1, packedCat.mid(4))) << "больше 64 КБ";
        QTest::newRow("claims less than it holds")
            << fragmentOf(claiming(3, packedCat.mid(4))) << "Ссылка повреждена или обрезана";
        QTest::newRow("not packed") << fragmentOf(claiming(12, "cat - kitten")) << "Ссылка повреждена или обрезана";
        QTest::newRow("binary inside") << fragmentOf(qCompress(QByteArray("cat\0dog", 7))) << "не текст";
        QTest::newRow("not UTF-8 inside") << fragmentOf(qCompress("cat - \xEA\xEE\xF8\xEA\xE0")) << "UTF-8";
    }

    void faultyLinksAreRefused()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, fault);
        const OwnText read = ownListFromFragment(fragment);
        QVERIFY(!read.ok());
        QVERIFY2(read.error.startsWith(QStringLiteral("Ссылка")), qPrintable(read.error));
        QVERIFY2(read.error.contains(fault), qPrintable(read.error));
        QCOMPARE(read.text, QString());
    }
};

QTEST_MAIN(OwnListTest)
#include "test_ownlist.moc"
