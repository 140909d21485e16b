// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "toolkit/appearance.h"
#include "toolkit/errorreport.h"
#include "toolkit/platform.h"
#include "toolkit/trainerapplication.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

TForm::TForm(QWidget *parent) : QWidget(parent, platformWindowFlags()) { setAutoFillBackground(true); }

QColor TForm::color() const { return palette().color(QPalette::Window); }

void TForm::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

// Fixes the window at its present size, so set the size before this call; styling and
// finishDesign() wait for designNow(), at the latest on the next show.
void TForm::applyDesign()
{
    setFixedSize(size());
    m_designPending = true;
}

void TForm::designNow()
{
    if (!m_designPending) return;
    // Cleared first, so a call to designNow() from within finishDesign() returns at once.
    m_designPending = false;
    applyAppearance(this);
    finishDesign();
}

void TForm::setVisible(bool visible)
{
    // The design is finished before the window is measured and placed. Placement happens only on
    // the change from hidden to shown, so showing a visible window again does not move it.
    if (visible) designNow();
    // In the browser the page places the window (toolkit/platform.h).
    if (visible && !isVisible() && !placeWindowOnPage(this) && m_position == poDesktopCenter) {
        // move() places the frame, so the native window must exist for its frame to count.
        create();
        move(placeOnScreen(screen()->availableGeometry(), frameGeometry().size()));
    }
    QWidget::setVisible(visible);
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Minimising and restoring deliver spontaneous events; only our own show counts.
    if (event->spontaneous()) return;
    runHandler([this] { FormShow(); });
    // Chosen after FormShow(), so openingFocus() can go by the state that handler leaves.
    if (QWidget *first = openingFocus()) first->setFocus(Qt::OtherFocusReason);
}

void TForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) runHandler([this] { FormHide(); });
}

void TForm::closeEvent(QCloseEvent *event)
{
    runHandler([this] { FormClose(); });
    event->accept();
}

void TForm::FormClose() { Terminate(); }

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Restored from a minimise while the program holds the window hidden.
    if (event->type() == QEvent::WindowStateChange && !isVisible()) withdrawNativeWindowLater();
}

void TForm::withdrawNativeWindowLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, because the form may have been shown again since.
            if (!isVisible() && testAttribute(Qt::WA_WState_Created)) destroy();
        },
        Qt::QueuedConnection);
}

QPoint placeOnScreen(const QRect &area, const QSize &outer)
{
    // In an area 1920 wide, a window 800 wide is offset by 560; for one 2000 wide, -40 becomes 0,
    // so its left edge stays in the area.
    return {area.x() + qMax(0, (area.width() - outer.width()) / 2),
            area.y() + qMax(0, (area.height() - outer.height()) / 2)};
}

void placeAbove(QLabel *label, const QWidget *anchor)
{
    // Sized to its text first, since both coordinates below depend on the label's size.
    label->adjustSize();
    label->move(anchor->x() + (anchor->width() - label->width()) / 2, anchor->y() - label->height());
}
