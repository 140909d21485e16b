// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every visible window: a fixed-size top-level widget with the shared icon, a
// background colour, a placement policy applied each time it becomes visible, show and
// hide handling for the hand-over, the close rule: closing a window ends the program,
// once unsaved work has been asked about (widgets/programend.h), and F1, which opens the
// guide at the page that tells about the window (widgets/guide.h).

#include <QBasicTimer>
#include <QString>
#include <QWidget>

enum TPosition { poDesigned, poDesktopCenter };

class TForm : public QWidget {
    Q_OBJECT
    // Set from the .ui files as a dynamic property.
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit TForm(QWidget *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);

    // poDesktopCenter centres the window on the available area of its screen every time it
    // becomes visible; poDesigned leaves it where it is.
    TPosition position() const { return m_position; }
    void setPosition(TPosition position) { m_position = position; }

    void setVisible(bool visible) override;

    // The guide's page that F1 opens ("own-words.html#save"); the guide's first page unless
    // the window sets another (or tells it from what it shows).
    virtual QString guidePage() const { return m_guidePage; }
    void setGuidePage(const QString &page) { m_guidePage = page; }

    // Where the focus is when the window opens (nullptr: where Qt puts it).
    virtual QWidget *openingFocus() const { return nullptr; }

    // Gives the controls their fonts and colours (widgets/appearance.h) and runs
    // finishDesign(), once: when the window is first shown, or earlier in the idle moment
    // after start-up.
    void designNow();

    // Destroys the native window of a window the program holds hidden, once control is
    // back in the event loop; the next show builds it anew.
    void withdrawNativeWindowLater();

protected:
    // Handlers of the window's own show, hide and close; the defaults do nothing but
    // FormClose, which ends the program.
    virtual void FormShow() {}
    virtual void FormHide() {}
    virtual void FormClose();

    // Call once setupUi ran: fixes the client size to the designed size; the fonts and
    // colours of the controls follow with designNow().
    void applyDesign();

    // What the window does to its controls once they have their fonts (labels sized to
    // their text, and the like).
    virtual void finishDesign() {}

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Moves the window to where placeOnScreen() puts its frame.
    void placeFrame();

    TPosition m_position = poDesigned;
    QString m_guidePage = QStringLiteral("index.html");
    // Placed before the window manager told its frame: placed again once it has, which
    // the timer looks for.
    QBasicTimer m_frameWatch;
    int m_frameWatchTicks = 0;
    int m_frameHeld = 0;
    bool m_designPending = false;
};

// Ends the event loop and with it the program.
void Terminate();

// Where a window whose frame has the size `outer` opens on a screen whose free area is
// `area`: centred where it fits; where it does not, its title bar and top-left corner stay
// on the screen.
QPoint placeOnScreen(const QRect &area, const QSize &outer);

// Resizes a label to its text and places it centred horizontally over `anchor`, its bottom
// edge on the anchor's top edge.
class QLabel;
void placeAbove(QLabel *label, const QWidget *anchor);

// Gives a control the font size it was designed with, then, where its text would need more
// than `room` pixels across, a smaller one (a pixel at a time, down to a legible 14 pixels)
// until it fits: a teacher's longest words stay whole, and every other text keeps its
// designed size. A read-only line edit measures its text; any other control its size hint.
void fitAcross(QWidget *control, int room);
