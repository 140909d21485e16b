// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring that follows the keyboard focus.
#include "widgets/focusring.h"

#include "widgets/form.h"
#include "widgets/windowscale.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace {

class FocusRing : public QWidget {
public:
    FocusRing()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("focusRing"));
    }

    // Follows the size of the control it is drawn on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int w = focusRingWidth();
        painter.setPen(QPen(focusRingColour(), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
    }
};

QPointer<FocusRing> ring;

void follow(QWidget *focus)
{
    const bool wanted = focus && qobject_cast<TForm *>(focus->window()) && focus != focus->window();
    if (!wanted) {
        if (ring) ring->hide();
        return;
    }
    if (!ring) ring = new FocusRing;
    // A child of the control itself, so that it moves, hides and is destroyed with it.
    if (ring->parentWidget()) ring->parentWidget()->removeEventFilter(ring);
    ring->setParent(focus);
    focus->installEventFilter(ring);
    ring->setGeometry(focus->rect());
    ring->raise();
    ring->show();
}

}  // namespace

void installFocusRing()
{
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) { follow(now); });
}

QColor focusRingColour() { return QColor(0x14, 0x14, 0x5A); }

int focusRingWidth() { return qMax(2, scaled(3)); }

QWidget *focusRingTarget() { return ring && ring->isVisible() ? ring->parentWidget() : nullptr; }
