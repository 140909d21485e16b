// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/spacedlabel.h"

#include "widgets/windowscale.h"

#include <QPainter>

namespace {

// Split by hand: a regular expression's first use costs the browser build as much as drawing
// the title.
QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

}  // namespace

TSpacedLabel::TSpacedLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TSpacedLabel::setLineHeight(int pixels)
{
    m_lineHeight = qMax(0, pixels);
    update();
}

QPointF TSpacedLabel::baselineStart(int line) const
{
    const int height = scaled(m_lineHeight);
    // Four fifths of the line above the baseline, less the font's own gap between lines, as
    // a fixed line height places it; in Qt's fixed point (1/64 px), rounded as it rounds.
    const qreal leading = qMax(QFontMetricsF(font()).leading(), qreal(0));
    const qreal baseline = (height * 64 * 4 / 5) / 64.0 - leading;
    return QPointF(contentsRect().topLeft()) + QPointF(0, line * height + baseline);
}

QRect TSpacedLabel::inkRect() const
{
    if (m_lineHeight == 0) return fontMetrics().boundingRect(contentsRect(), int(alignment()), text());
    const QFontMetricsF metrics(font());
    QRectF ink;
    const QStringList lines = linesOf(text());
    for (int i = 0; i < lines.size(); ++i) ink |= metrics.tightBoundingRect(lines[i]).translated(baselineStart(i));
    return ink.toAlignedRect();
}

void TSpacedLabel::paintEvent(QPaintEvent *event)
{
    if (m_lineHeight == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QStringList lines = linesOf(text());
    for (int i = 0; i < lines.size(); ++i) painter.drawText(baselineStart(i), lines[i]);
}
