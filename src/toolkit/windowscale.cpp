// SPDX-License-Identifier: GPL-3.0-or-later
// The one scale of every window, and the windows drawn at it.
#include "toolkit/windowscale.h"

#include <QWidget>
#include <cmath>

namespace {

qreal currentScale = 1;

bool isOne(qreal scale) { return std::abs(scale - 1) < 1e-9; }

// An edge of the design at the window scale: neighbouring controls that share an edge still
// share it once scaled.
int scaledEdge(int designed) { return int(std::lround(designed * currentScale)); }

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

int scaled(int designed) { return isOne(currentScale) ? designed : scaledEdge(designed); }

QPoint scaled(const QPoint &designed) { return {scaled(designed.x()), scaled(designed.y())}; }

QSize scaled(const QSize &designed) { return {scaled(designed.width()), scaled(designed.height())}; }

void scaleDesign(QWidget *window)
{
    if (isOne(currentScale)) return;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QRect g = control->geometry();
        const int left = scaledEdge(g.left());
        const int top = scaledEdge(g.top());
        control->setGeometry(left, top, scaledEdge(g.left() + g.width()) - left,
                             scaledEdge(g.top() + g.height()) - top);
    }
    const QSize size = scaled(window->size());
    window->setFixedSize(size);
}
