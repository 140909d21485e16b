// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker button beside a question's word.
#include "widgets/speakerbutton.h"

#include <QContextMenuEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

bool speaking = true;

QList<TSpeakerButton *> &allButtons()
{
    static QList<TSpeakerButton *> buttons;
    return buttons;
}

// The colours of the program's pictures: one dark warm outline, flat bright fills.
const QColor outline(0x3b, 0x2a, 0x20);
const QColor disc(0xff, 0xfb, 0xf0);
const QColor discDown(0xe6, 0xdc, 0xc8);
const QColor speakerFill(0x4a, 0x90, 0xd9);
const QColor crossColour(0xd0, 0x34, 0x2c);

}  // namespace

TSpeakerButton::TSpeakerButton(QWidget *parent) : QAbstractButton(parent)
{
    // Reached by Tab; a click leaves the focus where the pupil works (the answer box, the
    // answers), so that typing and Return go on as before.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Послушать слово"));
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(LongPressMs);
    connect(&m_longPress, &QTimer::timeout, this, [this] {
        if (!isDown()) return;
        m_longPressed = true;
        setDown(false);
        toggleSpeaking();
    });
    allButtons().append(this);
    describe();
}

TSpeakerButton::~TSpeakerButton() { allButtons().removeOne(this); }

bool TSpeakerButton::speaksAfterRightAnswers() { return speaking; }

void TSpeakerButton::setSpeaksAfterRightAnswers(bool on)
{
    speaking = on;
    for (TSpeakerButton *button : allButtons()) {
        button->describe();
        button->update();
    }
}

void TSpeakerButton::describe()
{
    setAccessibleDescription(speaking ? QStringLiteral("После верного ответа слово звучит. Правый щелчок или долгое "
                                                       "нажатие выключает звук после ответа")
                                      : QStringLiteral("После верного ответа слово не звучит. Правый щелчок или "
                                                       "долгое нажатие включает звук после ответа"));
    setToolTip(speaking ? QStringLiteral("Послушать слово")
                        : QStringLiteral("Послушать слово (после ответа без звука)"));
}

void TSpeakerButton::toggleSpeaking()
{
    setSpeaksAfterRightAnswers(!speaking);
    emit speakingToggled(speaking);
}

QSize TSpeakerButton::sizeHint() const { return {44, 44}; }

bool TSpeakerButton::hitButton(const QPoint &pos) const { return rect().contains(pos); }

// The context menu key; a right-click turned speaking over already when it was pressed.
void TSpeakerButton::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Mouse) toggleSpeaking();
    event->accept();
}

void TSpeakerButton::mousePressEvent(QMouseEvent *event)
{
    m_longPressed = false;
    if (event->button() == Qt::RightButton) {
        toggleSpeaking();
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isDown()) m_longPress.start();
}

void TSpeakerButton::mouseMoveEvent(QMouseEvent *event)
{
    // After a long press the button stays up until the pointer is let go.
    if (m_longPressed) {
        event->accept();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

void TSpeakerButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPress.stop();
    if (m_longPressed && event->button() == Qt::LeftButton) {
        m_longPressed = false;
        setDown(false);
        event->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void TSpeakerButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 44 x 44 grid, scaled to the button.
    const qreal side = qMin(width(), height());
    p.translate((width() - side) / 2, (height() - side) / 2);
    p.scale(side / 44.0, side / 44.0);

    p.setPen(QPen(outline, 2));
    p.setBrush(isDown() ? discDown : disc);
    p.drawEllipse(QRectF(2, 2, 40, 40));

    // The loudspeaker: a box and its cone, facing right.
    QPainterPath speaker;
    speaker.moveTo(10, 18);
    speaker.lineTo(15, 18);
    speaker.lineTo(22, 12);
    speaker.lineTo(22, 32);
    speaker.lineTo(15, 26);
    speaker.lineTo(10, 26);
    speaker.closeSubpath();
    p.setPen(QPen(outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(speakerFill);
    p.drawPath(speaker);

    p.setBrush(Qt::NoBrush);
    if (speaking) {
        // Two sound waves.
        p.drawArc(QRectF(19, 16, 10, 12), -50 * 16, 100 * 16);
        p.drawArc(QRectF(19, 11, 16, 22), -50 * 16, 100 * 16);
    } else {
        // Crossed out: no sound after right answers.
        p.setPen(QPen(crossColour, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(26, 17), QPointF(34, 27));
        p.drawLine(QPointF(34, 17), QPointF(26, 27));
    }
}
