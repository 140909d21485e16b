// SPDX-License-Identifier: GPL-3.0-or-later
// The one scale of every window, and the windows drawn at it.
#include "widgets/windowscale.h"

#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

namespace {

qreal currentScale = 1;

}  // namespace

qreal windowScale() { return currentScale; }

void setWindowScale(qreal scale) { currentScale = qBound(smallestWindowScale, scale, qreal(1)); }

QSize frameAllowance() { return {16, 40}; }

qreal scaleToFit(const QRect &area, const QSize &largest)
{
    if (area.isEmpty() || largest.isEmpty()) return 1;
    const QSize outer = largest + frameAllowance();
    if (outer.width() <= area.width() && outer.height() <= area.height()) return 1;
    // The frame keeps its size; only the client area is drawn smaller.
    const qreal across = qreal(area.width() - frameAllowance().width()) / largest.width();
    const qreal down = qreal(area.height() - frameAllowance().height()) / largest.height();
    const qreal fits = std::floor(std::min(across, down) * 100 + 1e-9) / 100;
    return qBound(smallestWindowScale, fits, qreal(1));
}

// Edges are scaled, not sizes: neighbouring controls that share an edge still share it.
int scaled(int designed) { return int(std::lround(designed * currentScale)); }

int scaledFontSize(int designedPixels) { return qMax(1, int(std::floor(designedPixels * currentScale + 1e-9))); }

QPoint scaled(const QPoint &designed) { return {scaled(designed.x()), scaled(designed.y())}; }

QSize scaled(const QSize &designed) { return {scaled(designed.width()), scaled(designed.height())}; }

namespace {

// Only the plain containers of a form hold controls laid out by the form; any other control
// lays out its own parts (a text box its scroll bars) when it is resized.
bool holdsDesignedControls(const QWidget *control)
{
    const QMetaObject *type = control->metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject;
}

// Lengths written into a label's rich text ("line-height:29px").
void scaleTextLengths(QLabel *label)
{
    if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) return;
    static const QRegularExpression length(QStringLiteral("(\\d+)px"));
    QString text = label->text();
    QString scaledText;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &m : length.globalMatch(text)) {
        scaledText += QStringView(text).mid(done, m.capturedStart() - done);
        scaledText += QString::number(scaled(m.captured(1).toInt())) + QLatin1String("px");
        done = m.capturedEnd();
    }
    if (done == 0) return;
    scaledText += QStringView(text).mid(done);
    label->setText(scaledText);
}

void scaleControlsOf(QWidget *container)
{
    for (QObject *child : container->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow()) continue;
        const QRect g = control->geometry();
        const int left = scaled(g.left());
        const int top = scaled(g.top());
        control->setGeometry(left, top, scaled(g.left() + g.width()) - left, scaled(g.top() + g.height()) - top);
        if (auto *label = qobject_cast<QLabel *>(control)) scaleTextLengths(label);
        if (holdsDesignedControls(control)) scaleControlsOf(control);
    }
}

}  // namespace

void scaleDesign(QWidget *window)
{
    if (qFuzzyCompare(currentScale, qreal(1))) return;
    scaleControlsOf(window);
    window->setFixedSize(scaled(window->size()));
}
