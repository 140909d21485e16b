// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told: names, descriptions and announcements.
#include "toolkit/accessibility.h"

#include "toolkit/form.h"
#include "toolkit/pagemirror.h"
#include "toolkit/picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QTimer>

namespace {

// A visible window: a frame named by its caption.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// A picture: a graphic named by its description (the control's accessible name).
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

// An empty child of a window through which announcements reach screen readers. Qt's AT-SPI
// bridge drops Alert events and screen readers do not speak a label's new text, but they do
// speak a notification the moment it is shown. It has no size, so nothing is drawn and no
// pointer or key reaches it.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }

    QString message;

    void say(const QString &text)
    {
        message = text;
        if (isVisibleTo(parentWidget())) {
            // Shown once already in this turn of the event loop: hidden and shown again at
            // once, it would not be heard; show it afresh after the screen reader saw it hide.
            hide();
            QTimer::singleShot(0, this, [this] { showBriefly(); });
            return;
        }
        showBriefly();
    }

private:
    // Hidden again once control is back in the event loop, so that the next announcement
    // shows it anew; the screen reader reads the message, which stays.
    void showBriefly()
    {
        show();
        QTimer::singleShot(0, this, [this] { hide(); });
    }
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return static_cast<Announcer *>(widget())->message;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *trainerAccessibles(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (qobject_cast<TPicture *>(object) && className == QLatin1String("TPicture"))
        return new PictureAccessible(widget);
    if (qobject_cast<TForm *>(object) && widget->isWindow()
        && className == QLatin1String(object->metaObject()->className()))
        return new FormAccessible(widget);
    if (className == QLatin1String("Announcer")) return new AnnouncerAccessible(widget);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(trainerAccessibles); }

QString spokenText(QWidget *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!iface) return QString();
    QStringList parts;
    for (QAccessible::Text t : {QAccessible::Description, QAccessible::Name, QAccessible::Value}) {
        const QString part = iface->text(t).simplified();
        if (!part.isEmpty() && !parts.contains(part)) parts << part;
    }
    return parts.join(QStringLiteral(": "));
}

QString spelledOut(const QString &text)
{
    QStringList letters;
    // Letters and apostrophes; blanks and the commas between the fillings of two gaps are not spelled.
    for (const QChar c : text)
        if (c.isLetter() || c == QLatin1Char('\'')) letters << QString(c);
    if (letters.isEmpty()) return QString();
    return QStringLiteral("буквы: ") + letters.join(QStringLiteral(", "));
}

void describeChoice(QRadioButton *button)
{
    QList<QRadioButton *> group;
    for (QRadioButton *sibling :
         button->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive() == button->autoExclusive()) group << sibling;
    QStringList parts;
    if (group.size() > 1) parts << QStringLiteral("%1 из %2").arg(group.indexOf(button) + 1).arg(group.size());
    const QString letters = spelledOut(button->text());
    if (!letters.isEmpty()) parts << letters;
    button->setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

void announce(QWidget *control)
{
    // In-process listeners (and platforms whose bridge passes them on) see the control itself.
    QAccessibleEvent shown(control, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent named(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(control, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);

    QWidget *window = control->window();
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) announcer = new Announcer(window);
    const QString text = spokenText(control);
    announcer->say(text);
    // In the browser the page reads it out.
    if (PageMirror *mirror = PageMirror::current()) mirror->say(text);
}

#include "accessibility.moc"
