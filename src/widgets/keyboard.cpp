// SPDX-License-Identifier: GPL-3.0-or-later
// Return, Enter and the arrow keys, for every window of the program.
#include "keyboard.h"

#include "widgets/form.h"
#include "widgets/pupilinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace {

bool isKeyPress(const QEvent *event, std::initializer_list<int> keys)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class KeyboardRules : public QObject {
public:
    explicit KeyboardRules(QObject *parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &KeyboardRules::focusMoved);
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!receiver->isWidgetType() || !isPupilInput(event)) return false;
        auto *widget = static_cast<QWidget *>(receiver);
        if (!qobject_cast<const TForm *>(widget->window())) return false;
        // The arrow key being handled now, and the answer it started from: the focus moves
        // while the answer handles the key.
        m_arrowFrom = isKeyPress(event, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
                          ? qobject_cast<QRadioButton *>(widget)
                          : nullptr;
        return isKeyPress(event, {Qt::Key_Return, Qt::Key_Enter}) && pressByReturn(widget);
    }

private:
    // Return and Enter press the button they reach, or else the window's main button.
    static bool pressByReturn(QWidget *receiver)
    {
        auto *button = qobject_cast<QAbstractButton *>(receiver);
        if (!button || qobject_cast<QRadioButton *>(button)) button = mainButton(receiver);
        if (!button || !button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }

    // Moving between answers with the arrow keys chooses the answer moved to, as in any
    // radio group, also when no answer was chosen before.
    void focusMoved(QWidget *old, QWidget *now)
    {
        if (!m_arrowFrom || old != m_arrowFrom) return;
        m_arrowFrom = nullptr;
        auto *answer = qobject_cast<QRadioButton *>(now);
        if (answer && answer->parentWidget() == old->parentWidget() && !answer->isChecked()) answer->click();
    }

    QPointer<QRadioButton> m_arrowFrom;
};

}  // namespace

void installKeyboardRules() { qApp->installEventFilter(new KeyboardRules(qApp)); }

QAbstractButton *mainButton(const QWidget *control)
{
    for (QAbstractButton *button : control->window()->findChildren<QAbstractButton *>())
        if (button->property("mainButton").toBool()) return button;
    return nullptr;
}
