// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told: names, descriptions and announcements.
#include "toolkit/accessibility.h"

#include "toolkit/form.h"
#include "toolkit/picture.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

QAccessibleInterface *trainerAccessibles(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (qobject_cast<TPicture *>(object) && className == QLatin1String("TPicture"))
        return new PictureAccessible(widget);
    if (qobject_cast<TForm *>(object) && widget->isWindow()
        && className == QLatin1String(object->metaObject()->className()))
        return new FormAccessible(widget);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(trainerAccessibles); }

void announce(QWidget *label)
{
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent named(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
