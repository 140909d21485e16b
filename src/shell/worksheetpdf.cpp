// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet drawn on A4 pages through Qt's PDF writer, measured in millimetres.
#include "worksheetpdf.h"

#include "practice/tasklines.h"
#include "widgets/picture.h"
#include "widgets/qrcode.h"
#include "widgets/version.h"
#include "wordbanks/worksheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int dotsPerInch = 600;
qreal mm(qreal millimetres) { return millimetres * dotsPerInch / 25.4; }

constexpr qreal sideMarginMm = 13;
constexpr qreal topMarginMm = 12;
constexpr qreal bottomMarginMm = 14;  // the footer stands in it
// Between what a question shows and its choices; between choices, room to circle one; between
// columns.
constexpr qreal shownGapMm = 4, choiceGapMm = 5.5, columnGapMm = 4;

const QColor ink(0x10, 0x10, 0x30);
const QColor headingInk(0x2E, 0x7D, 0x32);  // the own-words window's green
const QColor quietInk(0x55, 0x55, 0x60);
const QColor ruleInk(0x70, 0x70, 0x78);

// The families the trainer carries on every platform: PT Serif for the text (it stands in for
// the windows' Century), Comfortaa for the headings (for their AR CARTER).
const QString textFamily = QStringLiteral("PT Serif");
const QString titleFamily = QStringLiteral("Comfortaa");

QFont sheetFont(const QString &family, qreal points, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: a spelling exercise shows every letter on its own ("f", "i", not "ﬁ"), and
    // a search or a screen reader finds the word as it is spelt.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// One question or answer as the sheet shows it: its number, what it shows, and either the
// choices to circle or a line to write on.
struct Item {
    QString shown;
    QStringList choices;
    qreal lineMm = 0;
};

struct Section {
    QString heading;
    QString advice;  // what to do on paper; empty for the answers
    QFont font;
    qreal rowMm;
    int maxColumns;
    std::vector<Item> items;
};

// The easy question's word whole: the gap filled with the right letters.
QString filledWord(const ChoiceQuestion &q)
{
    const QString &filling = q.choices.value(q.right - 1);
    const qsizetype gap = q.shown.indexOf(u'_');
    if (gap < 0) return q.shown;
    qsizetype end = gap;
    while (end < q.shown.size() && q.shown[end] == u'_') ++end;
    return QString(q.shown).replace(gap, end - gap, filling);
}

QString dash() { return QStringLiteral(" \u2014 "); }

// The exercises, their texts and rows `scale` times their usual size.
std::vector<Section> questionSections(const Worksheet &sheet, qreal scale)
{
    const QFont english = sheetFont(textFamily, 13 * scale);
    const QFont russian = sheetFont(textFamily, 12 * scale);
    const qreal choiceRow = 7.5 * scale, writingRow = 9.5 * scale;
    // Room to write a word by hand: 3.4 mm a letter, at least 20 mm; the dictation's lines
    // all as long as its longest word's, so that none gives its word away.
    auto lineFor = [scale](const QString &word) { return std::max(20.0, 3.4 * word.size()) * scale; };
    qreal dictationLine = 0;
    for (const Worksheet::Dictated &d : sheet.dictation) dictationLine = std::max(dictationLine, lineFor(d.word));
    Section easy{
        QStringLiteral("1. ") + tasklines::easy, QStringLiteral("Обведи нужные буквы."), english, choiceRow, 4, {}};
    for (const ChoiceQuestion &q : sheet.easy) easy.items.push_back({q.shown, q.choices, 0});
    Section normal{QStringLiteral("2. ") + tasklines::normal,
                   QStringLiteral("Обведи слово, которое написано верно."),
                   russian,
                   choiceRow,
                   3,
                   {}};
    for (const ChoiceQuestion &q : sheet.normal) normal.items.push_back({q.shown, q.choices, 0});
    Section hard{QStringLiteral("3. ") + tasklines::hard,
                 QStringLiteral("Напиши слово на линии. ") + tasklines::smallLetters + QLatin1Char('.'),
                 english,
                 writingRow,
                 4,
                 {}};
    for (const Worksheet::Scramble &s : sheet.hard) hard.items.push_back({s.letters, {}, lineFor(s.answer)});
    Section dictation{QStringLiteral("4. ") + tasklines::dictation,
                      QStringLiteral("Учитель читает слова, а ты пишешь их на линиях. ") + tasklines::smallLetters
                          + QLatin1Char('.'),
                      english,
                      writingRow,
                      4,
                      {}};
    for (std::size_t i = 0; i < sheet.dictation.size(); ++i) dictation.items.push_back({QString(), {}, dictationLine});
    return {easy, normal, hard, dictation};
}

// The answers, `scale` times their usual size.
std::vector<Section> keySections(const Worksheet &sheet, qreal scale)
{
    const QFont font = sheetFont(textFamily, 11 * scale);
    const qreal row = 6.2 * scale;
    Section easy{QStringLiteral("1. Пропущенные буквы"), QString(), font, row, 5, {}};
    for (const ChoiceQuestion &q : sheet.easy)
        easy.items.push_back({q.choices.value(q.right - 1) + dash() + filledWord(q), {}, 0});
    Section normal{QStringLiteral("2. Верное слово"), QString(), font, row, 4, {}};
    for (const ChoiceQuestion &q : sheet.normal)
        normal.items.push_back({q.shown + dash() + q.choices.value(q.right - 1), {}, 0});
    Section hard{QStringLiteral("3. Слово из букв"), QString(), font, row, 6, {}};
    for (const Worksheet::Scramble &s : sheet.hard) hard.items.push_back({s.answer, {}, 0});
    Section dictation{QStringLiteral("4. Диктант: слова, которые читает учитель"), QString(), font, row, 4, {}};
    for (const Worksheet::Dictated &d : sheet.dictation)
        dictation.items.push_back({d.word + dash() + d.meaning, {}, 0});
    return {easy, normal, hard, dictation};
}

class SheetPainter {
public:
    // Draws on `writer`'s pages, or where `draw` is false only measures: how many pages the
    // sheet takes.
    SheetPainter(QPdfWriter &writer, const Worksheet &sheet, bool draw) : m_writer(writer), m_sheet(sheet)
    {
        if (draw) {
            m_painter.begin(&m_writer);
            m_painter.setRenderHint(QPainter::Antialiasing);
        }
        m_y = mm(topMarginMm);
    }

    ~SheetPainter()
    {
        footer();
        if (drawing()) m_painter.end();
    }

    int page() const { return m_page; }

    void newPage()
    {
        footer();
        if (drawing()) m_writer.newPage();
        ++m_page;
        m_y = mm(topMarginMm);
    }

    // The title, the name and date lines, the variant, the picture and the QR code.
    void header(const QString &subtitle, const QrSymbol &code, bool forThePupil)
    {
        const qreal top = m_y;
        // Modules of 0.4 mm where the header has room: a phone's camera reads them from paper.
        const qreal codeSide = code.isEmpty() ? 0 : mm(std::clamp(code.sizeWithQuietZone() * 0.4, 30.0, 46.0));
        const PictureSet pencil(QStringLiteral(":/art/own_words_pencil.svg"));
        const qreal pictureWidth = mm(34);
        qreal right = contentRight();
        if (!code.isEmpty() && drawing()) {
            const QRectF area(right - codeSide, top, codeSide, codeSide);
            code.paint(m_painter, area);
            m_painter.setFont(sheetFont(textFamily, 7.5));
            m_painter.setPen(quietInk);
            m_painter.drawText(QRectF(area.left() - mm(4), area.bottom() + mm(0.5), codeSide + mm(8), mm(4)),
                               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                               QStringLiteral("Эти слова — в тренажёре"));
        }
        if (!code.isEmpty()) right -= codeSide + mm(4);
        if (pencil.isValid()) {
            const qreal pictureHeight = pictureWidth * pencil.size().height() / pencil.size().width();
            const QRectF area(right - pictureWidth, top + mm(1), pictureWidth, pictureHeight);
            // Its rendering at twice its size: about 150 dots an inch at this width.
            if (drawing()) m_painter.drawPixmap(area, pencil.stretched(pencil.size(), 2.0), QRectF());
            right = area.left() - mm(4);
        }
        const qreal textWidth = right - contentLeft();
        // A long title in a smaller size, down to two thirds; then cut.
        QFont titleFont = sheetFont(titleFamily, 19, true);
        while (titleFont.pointSizeF() > 13
               && QFontMetricsF(titleFont, &m_writer).horizontalAdvance(m_sheet.title) > textWidth)
            titleFont.setPointSizeF(titleFont.pointSizeF() - 1);
        text(titleFont, headingInk, top + mm(8), m_sheet.title, textWidth);
        text(sheetFont(textFamily, 10), quietInk, top + mm(14),
             subtitle + QStringLiteral(" · вариант %1").arg(m_sheet.variant), textWidth);
        m_y = std::max(top + mm(28), top + codeSide + mm(5)) + mm(2);
        if (forThePupil) nameAndDate(top + mm(25), textWidth);
        rule(contentLeft(), contentRight(), m_y);
        m_y += mm(4);
    }

    void section(const Section &s)
    {
        const QFontMetricsF metrics(s.font, &m_writer);
        const qreal numberWidth = metrics.horizontalAdvance(QStringLiteral("00.")) + mm(2);
        const std::vector<Cell> cells = layOut(s, metrics, numberWidth);
        const qreal columnWidth = contentWidth() / m_columns;

        // The heading stays with the first row.
        const qreal headingHeight = mm(6.5) + (s.advice.isEmpty() ? 0 : mm(4.5));
        const qreal firstRow = cells.empty() ? 0 : mm(s.rowMm) * cells.front().lines;
        if (m_y + headingHeight + firstRow > bottom()) newPage();
        text(sheetFont(textFamily, 13, true), headingInk, m_y + mm(5), s.heading, contentWidth());
        if (!s.advice.isEmpty())
            text(sheetFont(textFamily, 10, false, true), quietInk, m_y + mm(9.8), s.advice, contentWidth());
        m_y += headingHeight + mm(1);

        for (std::size_t first = 0; first < cells.size();) {
            std::size_t end = first;
            int lines = 1;
            while (end < cells.size() && cells[end].row == cells[first].row)
                lines = std::max(lines, cells[end++].lines);
            const qreal rowHeight = mm(s.rowMm) * lines;
            if (m_y + rowHeight > bottom()) newPage();
            for (std::size_t i = first; i < end; ++i)
                item(s, s.items[i], int(i) + 1, contentLeft() + cells[i].column * columnWidth, numberWidth,
                     cells[i].lines > 1);
            m_y += rowHeight;
            first = end;
        }
        m_y += mm(3);
    }

private:
    // Lines for the pupil's name and the date.
    void nameAndDate(qreal lineY, qreal textWidth)
    {
        if (!drawing()) return;
        const QFont label = sheetFont(textFamily, 12);
        const QFontMetricsF metrics(label, &m_writer);
        qreal x = contentLeft();
        for (const auto &[caption, share] :
             {std::pair{QStringLiteral("Имя"), 0.62}, std::pair{QStringLiteral("Дата"), 0.38}}) {
            m_painter.setFont(label);
            m_painter.setPen(ink);
            m_painter.drawText(QPointF(x, lineY), caption);
            const qreal start = x + metrics.horizontalAdvance(caption) + mm(2);
            const qreal end = x + textWidth * share - mm(4);
            rule(start, end, lineY + mm(0.8));
            x = x + textWidth * share;
        }
    }

    // Where an item stands: its row and first column, and its lines (two where its choices go
    // under what it shows).
    struct Cell {
        int row = 0;
        int column = 0;
        int lines = 1;
    };

    // The items in rows of equal columns, as many columns as give the section the fewest
    // rows; an item wider than a column takes as many as it needs, and one wider than the
    // page puts its choices under what it shows. Sets m_columns.
    std::vector<Cell> layOut(const Section &s, const QFontMetricsF &metrics, qreal numberWidth)
    {
        const qreal shownGap = mm(shownGapMm), choiceGap = mm(choiceGapMm), columnGap = mm(columnGapMm);
        std::vector<qreal> widths;
        std::vector<int> lines;
        for (const Item &item : s.items) {
            qreal shown = numberWidth + metrics.horizontalAdvance(item.shown);
            qreal rest = 0;
            for (const QString &c : item.choices) rest += (rest > 0 ? choiceGap : 0) + metrics.horizontalAdvance(c);
            rest += mm(item.lineMm);
            if (!item.shown.isEmpty() && rest > 0) shown += shownGap;
            const bool oneLine = shown + rest <= contentWidth();
            widths.push_back(oneLine ? shown + rest : std::max(shown, numberWidth + rest));
            lines.push_back(oneLine ? 1 : 2);
        }
        std::vector<Cell> best;
        qreal bestHeight = 0;
        for (int columns = 1; columns <= s.maxColumns; ++columns) {
            const qreal columnWidth = contentWidth() / columns;
            std::vector<Cell> cells;
            int row = 0, column = 0, rowLines = 1;
            qreal height = 0;
            for (std::size_t i = 0; i < widths.size(); ++i) {
                const int span = std::clamp(int(std::ceil((widths[i] + columnGap) / columnWidth - 1e-9)), 1, columns);
                if (column + span > columns) {
                    height += rowLines;
                    ++row;
                    column = 0;
                    rowLines = 1;
                }
                cells.push_back({row, column, lines[i]});
                rowLines = std::max(rowLines, lines[i]);
                column += span;
            }
            height += rowLines;
            if (best.empty() && !widths.empty() ? true : height < bestHeight) {
                best = cells;
                bestHeight = height;
                m_columns = columns;
            }
        }
        return best;
    }

    void item(const Section &s, const Item &it, int number, qreal left, qreal numberWidth, bool twoLines)
    {
        if (!drawing()) return;
        const QFontMetricsF metrics(s.font, &m_writer);
        qreal baseline = m_y + mm(s.rowMm) * 0.68;
        m_painter.setFont(s.font);
        m_painter.setPen(quietInk);
        const QString numberText = QString::number(number) + QLatin1Char('.');
        m_painter.drawText(QPointF(left + numberWidth - mm(2) - metrics.horizontalAdvance(numberText), baseline),
                           numberText);
        m_painter.setPen(ink);
        qreal x = left + numberWidth;
        m_painter.drawText(QPointF(x, baseline), it.shown);
        if (!it.shown.isEmpty()) x += metrics.horizontalAdvance(it.shown) + mm(shownGapMm);
        if (twoLines) {
            x = left + numberWidth;
            baseline += mm(s.rowMm);
        }
        for (const QString &c : it.choices) {
            m_painter.drawText(QPointF(x, baseline), c);
            x += metrics.horizontalAdvance(c) + mm(choiceGapMm);
        }
        if (it.lineMm > 0) rule(x, x + mm(it.lineMm), baseline + mm(0.8));
    }

    // A single line of text at `baseline`, cut with an ellipsis where it is wider than `width`.
    void text(const QFont &font, const QColor &colour, qreal baseline, const QString &line, qreal width)
    {
        if (!drawing()) return;
        m_painter.setFont(font);
        m_painter.setPen(colour);
        const QFontMetricsF metrics(font, &m_writer);
        m_painter.drawText(QPointF(contentLeft(), baseline), metrics.elidedText(line, Qt::ElideRight, width));
    }

    void rule(qreal from, qreal to, qreal y)
    {
        if (!drawing()) return;
        m_painter.setPen(QPen(ruleInk, mm(0.25)));
        m_painter.drawLine(QPointF(from, y), QPointF(to, y));
    }

    void footer()
    {
        if (!drawing()) return;
        m_painter.setFont(sheetFont(textFamily, 8.5));
        m_painter.setPen(quietInk);
        const QRectF area(contentLeft(), pageHeight() - mm(bottomMarginMm) + mm(5), contentWidth(), mm(6));
        m_painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                           QStringLiteral("%1 · вариант %2 · страница %3")
                               .arg(QStringLiteral(TRAINER_NAME_RU))
                               .arg(m_sheet.variant)
                               .arg(m_page));
    }

    bool drawing() const { return m_painter.isActive(); }
    qreal pageHeight() const { return mm(297); }
    qreal contentLeft() const { return mm(sideMarginMm); }
    qreal contentRight() const { return mm(210 - sideMarginMm); }
    qreal contentWidth() const { return contentRight() - contentLeft(); }
    qreal bottom() const { return pageHeight() - mm(bottomMarginMm); }

    QPdfWriter &m_writer;
    const Worksheet &m_sheet;
    QPainter m_painter;
    qreal m_y = 0;
    int m_page = 1;
    int m_columns = 1;  // of the section being drawn
};

}  // namespace

namespace {

void setUp(QPdfWriter &writer, const Worksheet &sheet)
{
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(dotsPerInch);
    writer.setTitle(sheet.title);
    writer.setCreator(QStringLiteral(TRAINER_NAME_RU " " TRAINER_VERSION));
}

const QString pupilsSubtitle = QStringLiteral("Листок с заданиями");

const QString keySubtitle = QStringLiteral("Ответы — для учителя");

// How many pages the exercises (or the answers) take at `scale`.
int pagesAt(const Worksheet &sheet, const QrSymbol &code, bool answers, qreal scale)
{
    QBuffer unused;
    QPdfWriter writer(&unused);
    setUp(writer, sheet);
    SheetPainter measure(writer, sheet, false);
    measure.header(answers ? keySubtitle : pupilsSubtitle, code, !answers);
    for (const Section &s : answers ? keySections(sheet, scale) : questionSections(sheet, scale)) measure.section(s);
    return measure.page();
}

// The scale for a part: the largest of those tried at which it takes at most `pages` pages,
// the smallest where none does; a part that a slightly smaller print keeps to one page fewer
// takes that.
qreal fittingScale(const Worksheet &sheet, const QrSymbol &code, bool answers, int pages)
{
    const int atFullSize = pagesAt(sheet, code, answers, 1);
    if (atFullSize <= pages) return atFullSize > 1 && pagesAt(sheet, code, answers, 0.9) < atFullSize ? 0.9 : 1;
    for (const qreal smaller : {0.92, 0.85, 0.8})
        if (pagesAt(sheet, code, answers, smaller) <= pages) return smaller;
    return 0.75;
}

}  // namespace

WorksheetPdf worksheetPdf(const Worksheet &sheet, const QString &link)
{
    WorksheetPdf pdf;
    const QrSymbol code = link.isEmpty() ? QrSymbol() : QrSymbol(link);
    pdf.hasQrCode = !code.isEmpty();
    // A long list's exercises drawn a little smaller where that keeps them to two pages and its
    // answers to one, never smaller than three quarters (English words at about 10 points).
    const qreal scale = fittingScale(sheet, code, false, 2);
    const qreal keyScale = fittingScale(sheet, QrSymbol(), true, 1);
    QBuffer buffer(&pdf.bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setUp(writer, sheet);
        SheetPainter painter(writer, sheet, true);
        painter.header(pupilsSubtitle, code, true);
        for (const Section &s : questionSections(sheet, scale)) painter.section(s);
        painter.newPage();
        painter.header(keySubtitle, QrSymbol(), false);
        for (const Section &s : keySections(sheet, keyScale)) painter.section(s);
        pdf.pages = painter.page();
    }
    return pdf;
}

QString worksheetFileName(const Worksheet &sheet)
{
    QString name;
    for (const QChar c : sheet.title)
        if (c.unicode() >= 0x20 && !QStringView(u"\\/:*?\"<>|").contains(c)) name += c;
    name = name.simplified();
    while (name.startsWith(u'.')) name.remove(0, 1);
    if (name.size() > 60) name = name.left(60).trimmed();
    return name.isEmpty() ? QStringLiteral("Листок.pdf") : QStringLiteral("Листок — %1.pdf").arg(name);
}
