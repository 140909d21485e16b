// SPDX-License-Identifier: GPL-3.0-or-later
// The page's copy of the shown window, for screen readers in the browser.
#include "widgets/pagemirror.h"

#include "platform/page.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

namespace {

PageMirror *currentMirror = nullptr;

const char *const idProperty = "pageMirrorId";

// The same id for a control as long as it lives, so that the page keeps its element.
int controlId(QObject *control)
{
    static int lastId = 0;
    QVariant id = control->property(idProperty);
    if (!id.isValid()) {
        id = ++lastId;
        control->setProperty(idProperty, id);
    }
    return id.toInt();
}

// The page's role for a control; empty for what holds controls (their contents are copied)
// and for what a screen reader has nothing to say of.
QString pageRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton: return QStringLiteral("button");
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::CheckBox: return QStringLiteral("checkbox");
    case QAccessible::EditableText: return QStringLiteral("textbox");
    case QAccessible::ComboBox: return QStringLiteral("combobox");
    case QAccessible::StaticText: return QStringLiteral("text");
    case QAccessible::Graphic: return QStringLiteral("img");
    case QAccessible::Table: return QStringLiteral("table");
    default: return QString();
    }
}

QString valueOf(QAccessibleInterface *control)
{
    if (QAccessibleTextInterface *text = control->textInterface()) return text->text(0, text->characterCount());
    return control->text(QAccessible::Value);
}

// The window a screen reader is in: a message box over a window, else the active window,
// else the window shown last.
QWidget *shownWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible()) return active;
    QWidget *shown = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            shown = window;
    return shown;
}

// A table's cells row by row, its column headings first, as plain text.
QJsonArray cellsOf(QAccessibleInterface *table)
{
    QJsonArray rows;
    QAccessibleTableInterface *cells = table->tableInterface();
    if (!cells) return rows;
    QJsonArray headings;
    for (int c = 0; c < cells->columnCount(); ++c) headings.append(cells->columnDescription(c));
    rows.append(headings);
    for (int r = 0; r < cells->rowCount(); ++r) {
        QJsonArray row;
        for (int c = 0; c < cells->columnCount(); ++c) {
            QAccessibleInterface *cell = cells->cellAt(r, c);
            row.append(cell ? cell->text(QAccessible::Name) : QString());
        }
        rows.append(row);
    }
    return rows;
}

struct Description {
    QJsonArray controls;
    QList<QPointer<QObject>> objects;
};

void describeChildren(QAccessibleInterface *parent, Description &into)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!child || !child->isValid() || !child->object()) continue;
        const QAccessible::State state = child->state();
        if (state.invisible) continue;
        const QString role = pageRole(child->role());
        if (role.isEmpty()) {
            describeChildren(child, into);
            continue;
        }
        QJsonObject control;
        QString name = child->text(QAccessible::Name).simplified();
        // On Linux Qt names a list box by its choice, which the page gives as its value; the
        // page names it by what it is for, as the form does.
        if (role == QLatin1String("combobox") && child->object()->isWidgetType())
            if (const QString own = static_cast<QWidget *>(child->object())->accessibleName(); !own.isEmpty())
                name = own;
        const QString description = child->text(QAccessible::Description).simplified();
        if ((role == QLatin1String("text") || role == QLatin1String("img")) && name.isEmpty()) continue;
        control[QStringLiteral("id")] = controlId(child->object());
        control[QStringLiteral("role")] = role;
        if (!name.isEmpty()) control[QStringLiteral("name")] = name;
        if (!description.isEmpty() && description != name) control[QStringLiteral("description")] = description;
        if (role == QLatin1String("textbox") || role == QLatin1String("combobox"))
            control[QStringLiteral("value")] = valueOf(child);
        if (role == QLatin1String("radio") || role == QLatin1String("checkbox"))
            control[QStringLiteral("checked")] = bool(state.checked);
        if (role == QLatin1String("table")) {
            control[QStringLiteral("cells")] = cellsOf(child);
            // The cell the arrows moved to, which a screen reader reads as the focus.
            if (auto *view = qobject_cast<QAbstractItemView *>(child->object()); view && view->currentIndex().isValid())
                control[QStringLiteral("current")] =
                    QJsonArray{view->currentIndex().row(), view->currentIndex().column()};
        }
        if (state.disabled) control[QStringLiteral("disabled")] = true;
        if (state.multiLine) control[QStringLiteral("multiline")] = true;
        into.controls.append(control);
        into.objects.append(child->object());
    }
}

}  // namespace

PageMirror::PageMirror(std::function<void(const QByteArray &)> send, QObject *parent)
    : QObject(parent), m_send(std::move(send))
{
    currentMirror = this;
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { refreshSoon(); });
}

PageMirror::~PageMirror()
{
    if (currentMirror == this) currentMirror = nullptr;
}

PageMirror *PageMirror::current() { return currentMirror; }

void PageMirror::say(const QString &text)
{
    const QString line = text.simplified();
    if (line.isEmpty()) return;
    m_pending << line;
    refreshSoon();
}

bool PageMirror::eventFilter(QObject *watched, QEvent *event)
{
    // Whatever changes what a window shows repaints it; shown and hidden controls, the
    // caption and the state of a control change it as well.
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowActivate: refreshSoon(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void PageMirror::refreshSoon()
{
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { refreshNow(); }, Qt::QueuedConnection);
}

void PageMirror::refreshNow()
{
    m_refreshQueued = false;
    // Between two windows (the one hidden, the next not yet shown) the copy stays as it is,
    // and what is to be said waits for the next window.
    QWidget *window = shownWindow();
    QAccessibleInterface *frame = window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    if (!frame) return;
    QJsonObject page;
    Description description;
    page[QStringLiteral("window")] = frame->text(QAccessible::Name);
    describeChildren(frame, description);
    int focus = 0;
    if (QWidget *focused = QApplication::focusWidget(); focused && description.objects.contains(focused))
        focus = controlId(focused);
    page[QStringLiteral("focus")] = focus;
    page[QStringLiteral("controls")] = description.controls;
    const QByteArray shown = QJsonDocument(page).toJson(QJsonDocument::Compact);
    if (shown == m_lastSent && m_pending.isEmpty()) return;
    m_lastSent = shown;
    m_controls = description.objects;
    page[QStringLiteral("say")] = QJsonArray::fromStringList(m_pending);
    m_pending.clear();
    m_send(QJsonDocument(page).toJson(QJsonDocument::Compact));
}

bool PageMirror::activate(int id)
{
    QObject *control = nullptr;
    for (const QPointer<QObject> &object : std::as_const(m_controls))
        if (object && object->property(idProperty).toInt() == id) control = object;
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
    // Queued, so that the handlers run from the event loop (where an error in one is reported
    // as usual) and not inside the page's call.
    QMetaObject::invokeMethod(
        qApp,
        [target = QPointer<QWidget>(widget)] {
            if (!target || !target->isVisible() || !target->isEnabled()) return;
            if (target->focusPolicy() != Qt::NoFocus) target->setFocus(Qt::OtherFocusReason);
            if (auto *button = qobject_cast<QAbstractButton *>(target.data())) button->click();
        },
        Qt::QueuedConnection);
    return true;
}

void installPageMirror()
{
    if (!runsInPage()) return;
    auto *mirror = new PageMirror(showMirrorOnPage, qApp);
    onPageActivation([mirror](int id) { return mirror->activate(id); });
}
