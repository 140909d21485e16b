// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told: names, descriptions and announcements.
#include "widgets/accessibility.h"

#include "widgets/form.h"
#include "widgets/pagemirror.h"
#include "widgets/picture.h"
#include "platform/announcements.h"
#include "widgets/qrcode.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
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

// An empty child of a window through which one announcement reaches screen readers. Qt's
// AT-SPI bridge drops Alert events and screen readers do not speak a label's new text, but
// they do speak a notification the moment it is shown. It has no size, so nothing is drawn
// and no pointer or key reaches it.
// A screen reader reads the notification's text over the bus some time after it was shown,
// later still while the pupil types fast; so each announcement is a notification of its own
// that stays shown with its text, and no later event (a hide, a new text) makes the screen
// reader drop it. The window keeps its last few; they are hidden with the window, so that
// showing the window again repeats none of them.
class Announcer : public QWidget {
    Q_OBJECT

public:
    Announcer(QWidget *window, QWidget *control, const QString &text) : QWidget(window), message(text), source(control)
    {
        setObjectName(QStringLiteral("announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        window->installEventFilter(this);
        control->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { focusMoved = true; });
        age.start();
        show();
    }

    const QString message;

    // True for the same words of the same control a moment ago, with the control on the
    // screen and the focus where it was since: a key held down on a button.
    bool repeatedBy(const QWidget *control, const QString &text) const
    {
        return control == source && !sourceHidden && !focusMoved && text == message && age.elapsed() < repeatQuietMs;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            if (watched == parentWidget()) hide();
            if (watched == source) sourceHidden = true;
        }
        return false;
    }

private:
    static constexpr int repeatQuietMs = 1000;

    QPointer<QWidget> source;
    bool sourceHidden = false;
    bool focusMoved = false;
    QElapsedTimer age;
};

// How many announcements a window keeps shown, the newest last: as many as an end display
// makes at once (the praise, the first tries, the offer of the round, the result to send).
constexpr int keptAnnouncements = 4;

// Shows a new announcement; false where it only repeats the last one.
bool sayInWindow(QWidget *control, const QString &text)
{
    QWidget *window = control->window();
    QList<Announcer *> announcers = window->findChildren<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcers.isEmpty() && announcers.last()->isVisibleTo(window) && announcers.last()->repeatedBy(control, text))
        return false;
    new Announcer(window, control, text);
    while (announcers.size() >= keptAnnouncements) delete announcers.takeFirst();
    return true;
}

// Says what `control` announces, in the window and (in the browser) on the page.
void sayNow(QWidget *control)
{
    const QString text = spokenText(control);
    if (!sayInWindow(control, text)) return;
    // In the browser the page reads it out as well.
    if (PageMirror *mirror = PageMirror::current()) mirror->say(text);
    announceOnPlatform(control->window(), text);
}

// Announcements that a typed letter brings (the keyboard hint) wait until the typing pauses: a
// screen reader that echoes each key stops what it is saying at the next key, so one said
// amid a burst of letters would be cut off by the echo of the next letter.
class TypingPause : public QObject {
public:
    static constexpr int pauseMs = 300;

    explicit TypingPause(QObject *parent) : QObject(parent)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(pauseMs);
        connect(&m_timer, &QTimer::timeout, this, &TypingPause::sayWaiting);
        qApp->installEventFilter(this);
    }

    // True while a key that types a letter is being handled.
    bool typing() const { return m_letterInHand; }

    void sayLater(QWidget *control)
    {
        if (!m_waiting.contains(control)) m_waiting << control;
        m_timer.start();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A letter's key press is in hand until the next key or button of the pupil's.
        switch (event->type()) {
        case QEvent::KeyPress:
            m_letterInHand = typesALetter(static_cast<QKeyEvent *>(event)->text());
            if (m_letterInHand && m_timer.isActive()) m_timer.start();
            break;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchBegin: m_letterInHand = false; break;
        default: break;
        }
        return false;
    }

private:
    // Letters, digits and signs; not Return, Tab or the space bar, which press buttons.
    static bool typesALetter(const QString &text) { return !text.isEmpty() && text[0].isPrint() && !text[0].isSpace(); }

    void sayWaiting();

    bool m_letterInHand = false;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_waiting;
};

void TypingPause::sayWaiting()
{
    const QList<QPointer<QWidget>> waiting = std::exchange(m_waiting, {});
    // What typing took away again meanwhile is not said.
    for (const QPointer<QWidget> &control : waiting)
        if (control && control->isVisible()) sayNow(control);
}

QPointer<TypingPause> typingPause;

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
    // A QR code is a picture too, named by what it holds.
    if (qobject_cast<TQrCodeView *>(object) && className == QLatin1String("TQrCodeView"))
        return new PictureAccessible(widget);
    if (qobject_cast<TForm *>(object) && widget->isWindow()
        && className == QLatin1String(object->metaObject()->className()))
        return new FormAccessible(widget);
    if (className == QLatin1String("Announcer")) return new AnnouncerAccessible(widget);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(trainerAccessibles);
    if (!typingPause) typingPause = new TypingPause(qApp);
}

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

    if (typingPause && typingPause->typing())
        typingPause->sayLater(control);
    else
        sayNow(control);
}

#include "accessibility.moc"
