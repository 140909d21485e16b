// SPDX-License-Identifier: GPL-3.0-or-later
// The window base class: design, placement, show and hide handling, the close rule.
#include "form.h"

#include "platform/windowplacement.h"
#include "widgets/appearance.h"
#include "widgets/errorreport.h"
#include "widgets/guide.h"
#include "widgets/programend.h"
#include "widgets/spacedlabel.h"
#include "widgets/windowscale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimerEvent>
#include <QWindow>

namespace {

// A window manager that brings back a window the program has hidden (restored from the
// task bar after a minimise during a hand-over) gets its native window taken away.
class ReexposedWindowGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<TForm *>(w);
                if (form && static_cast<QObject *>(form->windowHandle()) == watched && !form->isVisible())
                    form->withdrawNativeWindowLater();
            }
        }
        return false;
    }
};

void guardReexposedWindows()
{
    static ReexposedWindowGuard *guard = nullptr;
    if (guard) return;
    guard = new ReexposedWindowGuard(qApp);
    qApp->installEventFilter(guard);
    // A new application object (a test's) needs a guard of its own.
    QObject::connect(guard, &QObject::destroyed, [] { guard = nullptr; });
}

}  // namespace

TForm::TForm(QWidget *parent) : QWidget(parent, platformWindowFlags())
{
    setAutoFillBackground(true);
    guardReexposedWindows();
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setObjectName(QStringLiteral("GuideShortcut"));
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { openGuide(this, guidePage()); });
}

QColor TForm::color() const { return palette().color(QPalette::Window); }

void TForm::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void TForm::applyDesign()
{
    setFixedSize(size());
    m_designPending = true;
}

namespace {

// Qt spaces the lines of a text by the font's height and its line gap; the forms were drawn
// for lines spaced by the height alone, so a label of two lines may be a few pixels short of
// them and its last line lose the bottom of its letters. Such a label grows to hold its lines,
// away from the edge its text keeps to (both ways where the text is centred), so that the text
// stays where it was drawn. A label that fills its box with a colour keeps its box.
void growLabelsToTheirLines(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.isEmpty() || label->autoFillBackground() || Qt::mightBeRichText(text)) continue;
        // A label that spaces its lines itself is drawn for its box.
        if (auto *spaced = qobject_cast<TSpacedLabel *>(label); spaced && spaced->lineHeight() > 0) continue;
        if (!label->wordWrap() && !text.contains(QLatin1Char('\n'))) continue;
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const int missing = label->fontMetrics().boundingRect(room, flags, text).height() - room.height();
        if (missing <= 0) continue;
        QRect box = label->geometry();
        if (label->alignment() & Qt::AlignBottom) {
            box.setTop(box.top() - missing);
        } else if (label->alignment() & Qt::AlignVCenter) {
            box.setTop(box.top() - missing / 2);
            box.setBottom(box.bottom() + (missing - missing / 2));
        } else {
            box.setBottom(box.bottom() + missing);
        }
        label->setGeometry(box);
    }
}

}  // namespace

void TForm::designNow()
{
    if (!m_designPending) return;
    m_designPending = false;
    scaleDesign(this);
    applyAppearance(this);
    growLabelsToTheirLines(this);
    finishDesign();
}

namespace {

// Whether the window manager has told the frame around a window. Until it frames the window
// the margins are empty, and while it builds the frame they may be nonsense (negative).
bool frameKnown(const QWindow *window)
{
    const QMargins m = window->frameMargins();
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

}  // namespace

void TForm::setVisible(bool visible)
{
    if (visible) designNow();
    // In the browser the page places the window (widgets/platform.h).
    if (visible && !isVisible() && !placeWindowOnPage(this) && m_position == poDesktopCenter) {
        // move() places the frame, so the native window must exist for its frame to count.
        create();
        placeFrame();
        // A window manager such as openbox tells the frame only once it frames the window,
        // after the showing: until then the frame counts as nothing and a window taller than
        // the screen would lose its title bar above the top edge.
        if (!frameKnown(windowHandle())) {
            m_frameWatchTicks = m_frameHeld = 0;
            m_frameWatch.start(20, this);
        }
    }
    if (!visible) m_frameWatch.stop();
    QWidget::setVisible(visible);
}

void TForm::placeFrame()
{
    QSize outer = size();
    if (frameKnown(windowHandle())) outer = outer.grownBy(windowHandle()->frameMargins());
    move(placeOnScreen(screen()->availableGeometry(), outer));
}

void TForm::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_frameWatch.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Ten seconds at most: without a window manager no frame comes.
    if (++m_frameWatchTicks >= 500) m_frameWatch.stop();
    if (!windowHandle() || !frameKnown(windowHandle())) return;
    // The window manager may still be placing the window by the first request when the frame
    // becomes known, so the place is checked until it has held for a moment.
    const QMargins m = windowHandle()->frameMargins();
    const QPoint frame = geometry().topLeft() - QPoint(m.left(), m.top());
    const QPoint wanted = placeOnScreen(screen()->availableGeometry(), size().grownBy(m));
    if (frame != wanted) {
        m_frameHeld = 0;
        move(wanted);
    } else if (++m_frameHeld >= 10) {
        m_frameWatch.stop();
    }
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Minimising and restoring deliver spontaneous events; only our own show counts.
    if (event->spontaneous()) return;
    runHandler([this] { FormShow(); });
    if (QWidget *first = openingFocus()) first->setFocus(Qt::OtherFocusReason);
}

void TForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) runHandler([this] { FormHide(); });
}

void TForm::closeEvent(QCloseEvent *event)
{
    // Work of the user's that the end would lose is asked about first; kept (or the question
    // failed, and the error report offers the end), the window stays as it was.
    bool mayEnd = false;
    runHandler([&] { mayEnd = mayEndProgram(this); });
    if (!mayEnd) {
        event->ignore();
        return;
    }
    runHandler([this] { FormClose(); });
    event->accept();
}

void TForm::FormClose() { Terminate(); }

void Terminate() { QCoreApplication::quit(); }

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
            if (!isVisible() && testAttribute(Qt::WA_WState_Created)) destroy();
        },
        Qt::QueuedConnection);
}

QPoint placeOnScreen(const QRect &area, const QSize &outer)
{
    return {area.x() + qMax(0, (area.width() - outer.width()) / 2),
            area.y() + qMax(0, (area.height() - outer.height()) / 2)};
}

void placeAbove(QLabel *label, const QWidget *anchor)
{
    label->adjustSize();
    label->move(anchor->x() + (anchor->width() - label->width()) / 2, anchor->y() - label->height());
}

void fitAcross(QWidget *control, int room)
{
    // Noted by the form's appearance when it gave the control its font.
    const int designedSize = control->property("designedPixelSize").toInt();
    if (designedSize <= 0) return;
    QFont font = control->font();
    font.setPixelSize(designedSize);
    control->setFont(font);
    const auto needed = [control] {
        if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            // The frame and the text margins of the box besides the text.
            return edit->fontMetrics().horizontalAdvance(edit->text()) + edit->width() - edit->contentsRect().width()
                   + 4;
        return control->sizeHint().width();
    };
    const int smallest = scaledFontSize(14);
    while (needed() > room && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 1);
        control->setFont(font);
    }
}
