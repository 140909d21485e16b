// SPDX-License-Identifier: GPL-3.0-or-later
// «Листок для печати»: a worksheet of the own-words list saved as PDF through the real window
// and its save dialog, and read back by the readers a teacher's computer has (pdftotext,
// pdffonts, pdfinfo, and zbarimg on the page pdftoppm renders); the link's view and its QR
// code, read back from the control as drawn.

#include "support/ownwordsdriving.h"
#include "support/qrcodes.h"
#include "support/sheetlists.h"
#include "support/trainertest.h"

#include "practice/easy.h"
#include "practice/normal.h"
#include "practice/tasklines.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "shell/worksheetpdf.h"
#include "widgets/qrcode.h"
#include "wordbanks/ownlist.h"
#include "wordbanks/textbookwords.h"
#include "wordbanks/worksheet.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString teachersList = teachersTwentyPairs();

// What a program the test reads the sheet with prints; the test fails where it is missing
// or fails.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QTest::qFail(
            qPrintable(QStringLiteral("%1 %2 failed: %3")
                           .arg(program, arguments.join(u' '), QString::fromUtf8(process.readAllStandardError()))),
            __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

// The text of pages `first` to `last` as printed, row by row: the words pdftotext finds with
// their places, those on one baseline joined left to right with single spaces, a row a line.
QString pdfText(const QString &path, int first, int last)
{
    const QString boxes = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(first),
                                          QStringLiteral("-l"), QString::number(last), path, QStringLiteral("-")}));
    struct Word {
        int page;
        qreal x, baseline;
        QString text;
    };
    std::vector<Word> words;
    int page = 0;
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &m : tag.globalMatch(boxes)) {
        if (m.captured(0) == u"<page ") {
            ++page;
            continue;
        }
        QString text = m.captured(3);
        text.replace(u"&lt;"_qs, u"<"_qs).replace(u"&gt;"_qs, u">"_qs).replace(u"&quot;"_qs, u"\""_qs);
        text.replace(u"&amp;"_qs, u"&"_qs);
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), text});
    }
    std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        return a.page != b.page ? a.page < b.page : a.baseline < b.baseline;
    });
    QStringList rows;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t end = i + 1;
        while (end < words.size() && words[end].page == words[i].page && words[end].baseline - words[i].baseline < 1.0)
            ++end;
        std::vector<Word> row(words.begin() + qsizetype(i), words.begin() + qsizetype(end));
        std::sort(row.begin(), row.end(), [](const Word &a, const Word &b) { return a.x < b.x; });
        QStringList texts;
        for (const Word &w : row) texts << w.text;
        rows << texts.join(u' ');
        i = end;
    }
    return rows.join(u'\n');
}

int pdfPages(const QString &path)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}

// The first page rendered as a PNG at `dpi`, as a printer's driver would rasterise it.
QString renderedFirstPage(const QString &pdf, int dpi)
{
    const QString stem = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
         QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return stem + QStringLiteral(".png");
}

// The variant the window's notice names, or 0.
int noticedVariant()
{
    return QRegularExpression(QStringLiteral("вариант (\\d+)"))
        .match(OwnWords->MessageLabel->text())
        .captured(1)
        .toInt();
}

bool readersInstalled()
{
    for (const char *program : {"pdftotext", "pdffonts", "pdfinfo", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) return false;
    return true;
}

}  // namespace

class WorksheetTest : public TrainerTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void theKeyAnswersEveryQuestion();
    void aSheetReadsBackAsTextInEmbeddedFonts_data();
    void aSheetReadsBackAsTextInEmbeddedFonts();
    void theSheetsQrCodeOpensTheList();
    void whatAListHoldsStaysPlainText();
    void theInstructionsAreTheWindows();
    void theLinkViewShowsAReadableQrCode();
    void aListTooLongForAQrCodeKeepsItsLink();
};

void WorksheetTest::initTestCase()
{
#if !TRAINER_HOST_READERS
    QSKIP("The sheet is read back by Debian's PDF and QR readers; under Wine the smoke test reads it.");
#endif
    QVERIFY2(readersInstalled(), "poppler-utils and zbar-tools are needed (scripts/setup.sh installs them)");
}

void WorksheetTest::theKeyAnswersEveryQuestion()
{
    // Every answer of the key answers its question for the word the list gives: the gap
    // filled gives the word, the spelling is the word, the letters are the word's own.
    const OwnList list = parseOwnList(fortyTextbookPairs());
    QVERIFY(list.ok());
    for (const int variant : {1, 77, 9999}) {
        const Worksheet sheet = makeWorksheet(list, variant);
        QCOMPARE(sheet.easy.size(), list.pairs.size());
        QCOMPARE(sheet.normal.size(), list.pairs.size());
        QCOMPARE(sheet.hard.size(), list.pairs.size());
        QCOMPARE(sheet.dictation.size(), list.pairs.size());
        QStringList dictated, listed;
        for (std::size_t i = 0; i < list.pairs.size(); ++i) {
            const OwnPair &pair = list.pairs[i];
            const ChoiceQuestion &easy = sheet.easy[i];
            const qsizetype gap = easy.shown.indexOf(u'_');
            QVERIFY2(gap >= 0, qPrintable(easy.shown));
            const QString filling = easy.choices.value(easy.right - 1);
            QCOMPARE(QString(easy.shown).replace(gap, filling.size(), filling), pair.english);
            QCOMPARE(sheet.normal[i].shown, pair.russian);
            QCOMPARE(sheet.normal[i].choices.value(sheet.normal[i].right - 1), pair.english);
            QCOMPARE(sheet.hard[i].answer, pair.english.toLower());
            QString letters = sheet.hard[i].letters, answer = sheet.hard[i].answer;
            std::sort(letters.begin(), letters.end());
            std::sort(answer.begin(), answer.end());
            QCOMPARE(letters, answer);
            dictated << sheet.dictation[i].word + u'|' + sheet.dictation[i].meaning;
            listed << pair.english.toLower() + u'|' + pair.russian;
        }
        // The dictation reads every pair once, in an order of its own.
        QVERIFY(dictated != listed);
        dictated.sort();
        listed.sort();
        QCOMPARE(dictated, listed);
    }
    // The variant is the draw: the same one again gives the same sheet, another one another.
    const Worksheet a = makeWorksheet(list, 5), b = makeWorksheet(list, 5), c = makeWorksheet(list, 6);
    auto shownChoices = [](const Worksheet &s) {
        QStringList all;
        for (const ChoiceQuestion &q : s.easy) all << q.shown << q.choices;
        for (const Worksheet::Scramble &h : s.hard) all << h.letters;
        return all;
    };
    QCOMPARE(shownChoices(a), shownChoices(b));
    QVERIFY(shownChoices(a) != shownChoices(c));
}

void WorksheetTest::aSheetReadsBackAsTextInEmbeddedFonts_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("block");  // taken into the box through the block list, or -1
    QTest::newRow("a teacher's twenty pairs") << teachersList << QStringLiteral("Неделя 12: животные и цвета") << -1;
    QTest::newRow("Module 1's first block") << QString() << QStringLiteral("Module 1, My Home!") << 0;
    QTest::newRow("forty pairs") << fortyTextbookPairs() << QStringLiteral("Сорок слов из учебника") << -1;
    QTest::newRow("no title") << QStringLiteral("cat - кошка\ndog - собака") << QStringLiteral("Свои слова") << -1;
}

void WorksheetTest::aSheetReadsBackAsTextInEmbeddedFonts()
{
    QFETCH(QString, list);
    QFETCH(QString, title);
    QFETCH(int, block);
    openOwnWords();
    if (block >= 0) {
        OwnWords->BlockBox->setCurrentIndex(block);
        click(OwnWords, "TakeBlockButton");
    } else {
        OwnWords->WordsEdit->setPlainText(list);
    }
    const QString boxText = OwnWords->WordsEdit->toPlainText();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("листок.pdf"));
    answerFileDialog(path);
    click(OwnWords, "WorksheetButton");
    QVERIFY2(QFile::exists(path), qPrintable(OwnWords->MessageLabel->text()));
    QVERIFY2(OwnWords->MessageLabel->text().startsWith(QStringLiteral("Листок «листок.pdf» готов, вариант ")),
             qPrintable(OwnWords->MessageLabel->text()));
    QCOMPARE(OwnWords->WordsEdit->toPlainText(), boxText);

    // The sheet the window drew, from the variant it names.
    const int variant = noticedVariant();
    QVERIFY(variant >= 1 && variant <= 9999);
    const OwnList pairs = parseOwnList(boxText);
    const Worksheet sheet = makeWorksheet(pairs, variant);
    QCOMPARE(sheet.title, title);

    QVERIFY2(QFileInfo(path).size() < 300 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
    const int pages = pdfPages(path);
    // The questions of up to forty pairs on at most two pages, the answers on one more.
    QVERIFY2(pages >= 2 && pages <= 3, qPrintable(QString::number(pages)));
    const QString questions = pdfText(path, 1, pages - 1);
    const QString key = pdfText(path, pages, pages);
    QVERIFY(questions.contains(title));
    QVERIFY(questions.contains(QStringLiteral("вариант %1").arg(variant)));
    QVERIFY(key.contains(QStringLiteral("Ответы — для учителя")));
    QVERIFY(!questions.contains(QStringLiteral("Ответы — для учителя")));
    for (const QString &instruction : {tasklines::easy, tasklines::normal, tasklines::hard, tasklines::dictation})
        QVERIFY2(questions.contains(instruction), qPrintable(instruction));
    for (std::size_t i = 0; i < pairs.pairs.size(); ++i) {
        const OwnPair &pair = pairs.pairs[i];
        // Every question with its three choices on the sheet, every word and meaning in the key.
        const ChoiceQuestion &easy = sheet.easy[i];
        const ChoiceQuestion &normal = sheet.normal[i];
        QVERIFY2(questions.contains(easy.shown + u' ' + easy.choices.join(u' ')),
                 qPrintable(easy.shown + u' ' + easy.choices.join(u' ')));
        QVERIFY2(questions.contains(normal.shown + u' ' + normal.choices.join(u' ')),
                 qPrintable(normal.shown + u' ' + normal.choices.join(u' ')));
        QVERIFY2(questions.contains(sheet.hard[i].letters), qPrintable(sheet.hard[i].letters));
        QVERIFY2(key.contains(pair.english.toLower() + QStringLiteral(" — ") + pair.russian), qPrintable(pair.english));
        QVERIFY2(key.contains(pair.russian + QStringLiteral(" — ") + pair.english), qPrintable(pair.russian));
    }
    // The dictation's words are not on the pupil's pages as the teacher reads them.
    QVERIFY(!questions.contains(sheet.dictation[0].word + QStringLiteral(" — ") + sheet.dictation[0].meaning));

    // Every font embedded (pdffonts: a table after two heading lines; "emb" the fifth column
    // from the right).
    const QStringList fonts =
        QString::fromUtf8(run(QStringLiteral("pdffonts"), {path})).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(fonts.size() >= 2);
    for (const QString &font : fonts) {
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == u"yes", qPrintable(font));
    }
    // A desktop build given no site address prints no QR code.
    QCOMPARE(qrCodesIn(renderedFirstPage(path, 150)), QStringList());
}

void WorksheetTest::theSheetsQrCodeOpensTheList()
{
    // Where the site's address is known (the browser's page, or a desktop build given one),
    // the header carries the link; read back from the page as a 300 dpi printer prints it.
    openOwnWords();
    OwnWords->WordsEdit->setPlainText(fortyTextbookPairs());
    const QString link =
        QStringLiteral("https://trainer.example.org/spelling/#") + ownListFragment(fortyTextbookPairs());
    QVERIFY2(link.size() > 700, qPrintable(QString::number(link.size())));
    const Worksheet sheet = makeWorksheet(parseOwnList(fortyTextbookPairs()), 321);
    const WorksheetPdf pdf = worksheetPdf(sheet, link);
    QVERIFY(pdf.hasQrCode);
    QTemporaryDir folder;

    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf.bytes);
    file.close();
    QCOMPARE(qrCodesIn(renderedFirstPage(path, 300)), QStringList{link});
    // The link read from the code opens the same list.
    const OwnText opened = ownListFromFragment(link.section(u'#', 1));
    QVERIFY(opened.ok());
    QCOMPARE(opened.text, fortyTextbookPairs());
    // Only the first page carries it.
    QCOMPARE(pdfPages(path), pdf.pages);
}

void WorksheetTest::whatAListHoldsStaysPlainText()
{
    // What would be markup, a PDF string's delimiters or an escape, and a title far longer
    // than a heading: each reaches the page as the characters it is.
    const QString title = QStringLiteral("(Test) \\ <b>bold</b> %PDF-1.4 endobj >> /JavaScript");
    const QString text =
        QStringLiteral("# %1\ncat - <i>кошка</i>\ndog - соба(ка) \\n\nfox - лиса %% endstream\n").arg(title);
    const OwnList list = parseOwnList(text);
    QVERIFY(list.ok());
    QCOMPARE(list.title, title);
    const Worksheet sheet = makeWorksheet(list, 42);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(worksheetPdf(sheet, QString()).bytes);
    file.close();
    const QString all = pdfText(path, 1, pdfPages(path));
    for (const QString &held :
         {title, QStringLiteral("<i>кошка</i>"), QStringLiteral("соба(ка) \\n"), QStringLiteral("лиса %% endstream")})
        QVERIFY2(all.contains(held), qPrintable(held));
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +") + QRegularExpression::escape(title) + u'\n')),
             qPrintable(info));
    // No script or action of any kind in the document.
    QVERIFY(!info.contains(QStringLiteral("JavaScript:           yes")));

    // A file name keeps none of the characters a file system refuses.
    QCOMPARE(worksheetFileName(sheet), QStringLiteral("Листок — (Test) bboldb %PDF-1.4 endobj JavaScript.pdf"));

    // A title longer than a heading is cut where the list is read, with an ellipsis.
    const OwnList longTitle = parseOwnList(QStringLiteral("#%1\ncat - кошка").arg(QString(200, u'я')));
    QCOMPARE(longTitle.title.size(), ownlist::maxTitleLength);
    QVERIFY(longTitle.title.endsWith(QChar(0x2026)));
}

void WorksheetTest::theInstructionsAreTheWindows()
{
    // The sheet asks in the windows' words: the easy and normal windows carry theirs in
    // their forms.
    QCOMPARE(Easy->Label2->text(), tasklines::easy);
    QCOMPARE(Norma->Label2->text(), tasklines::normal);
}

void WorksheetTest::theLinkViewShowsAReadableQrCode()
{
    openOwnWords();
    OwnWords->WordsEdit->setPlainText(teachersList);
    QApplication::setActiveWindow(OwnWords);
    QVERIFY(QTest::qWaitForWindowActive(OwnWords));
    OwnWords->LinkButtonClick();
    QVERIFY(OwnWords->LinkPanel->isVisible());
    QVERIFY(OwnWords->LinkQrCode->isVisible());
    // The view stands alone: the box and the buttons it covers are hidden.
    QVERIFY(!OwnWords->WordsEdit->isVisible());
    QVERIFY(!OwnWords->BackButton->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(OwnWords->CloseLinkButton));
    const QString link = QGuiApplication::clipboard()->text();
    QCOMPARE(OwnWords->LinkEdit->toPlainText(), link);

    // The code as the control draws it on the screen, read by a camera's decoder.
    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("view.png"));
    QVERIFY(OwnWords->grab().save(shot));
    QCOMPARE(qrCodesIn(shot), QStringList{link});
    // A screen reader hears it as a picture named by what it is.
    QAccessibleInterface *code = QAccessible::queryAccessibleInterface(OwnWords->LinkQrCode);
    QCOMPARE(code->role(), QAccessible::Graphic);
    QCOMPARE(code->text(QAccessible::Name), QStringLiteral("QR-код ссылки на список"));
    const QRect area = OwnWords->LinkQrCode->symbolArea();
    QCOMPARE(area.width() % OwnWords->LinkQrCode->symbol().sizeWithQuietZone(), 0);

    // Copying again puts the link back after something else was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    click(OwnWords, "CopyLinkButton");
    QCOMPARE(QGuiApplication::clipboard()->text(), link);

    // Escape closes the view, and the window is as it was, its notice included.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!OwnWords->LinkPanel->isVisible());
    QVERIFY(OwnWords->WordsEdit->isVisible());
    QVERIFY(OwnWords->BackButton->isVisible());
    QVERIFY(OwnWords->MessageLabel->isVisible());
    QVERIFY(OwnWords->MessageLabel->text().startsWith(QStringLiteral("Ссылка на этот список скопирована")));
    QCOMPARE(OwnWords->WordsEdit->toPlainText(), teachersList);
}

void WorksheetTest::aListTooLongForAQrCodeKeepsItsLink()
{
    // A hundred pairs of long phrases make a link no QR code holds: the view says so and
    // keeps the link to copy.
    QRandomGenerator random(7);
    auto letters = [&random](char16_t first, int count) {
        QString word;
        for (int k = 0; k < 24; ++k) word += QChar(char16_t(first + random.bounded(count)));
        return word;
    };
    QString text;
    for (int i = 0; i < 100; ++i) text += letters(u'a', 26) + QStringLiteral(" - ") + letters(u'а', 32) + u'\n';
    openOwnWords();
    OwnWords->WordsEdit->setPlainText(text);
    QVERIFY2(parseOwnList(text).ok(), qPrintable(parseOwnList(text).error));
    OwnWords->LinkButtonClick();
    QVERIFY(OwnWords->LinkPanel->isVisible());
    QVERIFY(!OwnWords->LinkQrCode->isVisible());
    QVERIFY(OwnWords->LinkHintLabel->text().startsWith(QStringLiteral("Список слишком длинный для QR-кода")));
    QCOMPARE(OwnWords->LinkEdit->toPlainText(), QGuiApplication::clipboard()->text());
    QVERIFY(!worksheetPdf(makeWorksheet(parseOwnList(text), 1), OwnWords->LinkEdit->toPlainText()).hasQrCode);
}

TRAINER_TEST_MAIN(WorksheetTest)
#include "test_worksheet.moc"
