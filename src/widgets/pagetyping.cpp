// SPDX-License-Identifier: GPL-3.0-or-later
// The page's typing field and the window's focused text box, kept in step.
#include "pagetyping.h"

#include "platform/page.h"

#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

TextReplacement replacementBetween(const QString &before, const QString &after, qsizetype caret)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    // The text behind the caret is what the change left alone; where the caret is unknown,
    // as much as both share.
    qsizetype suffixLimit = shorter;
    if (caret >= 0 && caret <= after.size()) suffixLimit = std::min(suffixLimit, after.size() - caret);
    qsizetype suffix = 0;
    while (suffix < suffixLimit && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    qsizetype prefix = 0;
    while (prefix < shorter - suffix && before[prefix] == after[prefix]) ++prefix;
    // Never between the two halves of a character outside the Basic Multilingual Plane.
    if (prefix > 0 && before[prefix - 1].isHighSurrogate()) --prefix;
    if (suffix > 0 && before[before.size() - suffix].isLowSurrogate()) --suffix;
    return {prefix, before.size() - prefix - suffix, after.mid(prefix, after.size() - prefix - suffix)};
}

namespace {

QString boxText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box)) return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(box)) return plain->toPlainText();
    return {};
}

qsizetype boxCaret(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box)) return line->cursorPosition();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(box)) return plain->textCursor().position();
    return 0;
}

// Puts the caret at `at` and leaves nothing selected.
void placeCaret(QWidget *box, qsizetype at)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setCursorPosition(int(at));
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(int(at));
        plain->setTextCursor(cursor);
    }
}

}  // namespace

bool takesTypedText(const QWidget *control)
{
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    if (auto *line = qobject_cast<const QLineEdit *>(control)) return !line->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control)) return !plain->isReadOnly();
    return false;
}

bool typeIntoBox(QWidget *box, const QString &text, qsizetype caret)
{
    if (!takesTypedText(box)) return false;
    const TextReplacement change = replacementBetween(boxText(box), text, caret);
    if (!change.changesNothing()) {
        placeCaret(box, change.start);
        QInputMethodEvent event;
        event.setCommitString(change.text, 0, int(change.length));
        QCoreApplication::sendEvent(box, &event);
    }
    if (caret >= 0 && caret <= boxText(box).size() && caret != boxCaret(box)) placeCaret(box, caret);
    return true;
}

namespace {

// Follows the focus: while a text box has it, the page's field is focused with the box's text
// and caret, and what the browser types there is typed into the box.
class PageTyping : public QObject {
public:
    PageTyping() : QObject(qApp)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
        onTypingOnPage([this](const QString &text, int caret) {
            if (m_box) typeIntoBox(m_box, text, caret);
        });
    }

    // A tap on the box that has the focus already brings the on-screen keyboard back (the
    // page's field lost the focus when the pupil tapped elsewhere in the window).
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::MouseButtonRelease) startTyping();
        return false;
    }

private:
    void follow(QWidget *now)
    {
        if (m_box) {
            disconnect(m_box, nullptr, this, nullptr);
            m_box->removeEventFilter(this);
        }
        m_box = takesTypedText(now) ? now : nullptr;
        if (!m_box) {
            stopTypingOnPage();
            return;
        }
        if (auto *line = qobject_cast<QLineEdit *>(now)) {
            connect(line, &QLineEdit::textChanged, this, &PageTyping::keepInStep);
            connect(line, &QLineEdit::cursorPositionChanged, this, &PageTyping::keepInStep);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(now)) {
            connect(plain, &QPlainTextEdit::textChanged, this, &PageTyping::keepInStep);
            connect(plain, &QPlainTextEdit::cursorPositionChanged, this, &PageTyping::keepInStep);
        }
        now->installEventFilter(this);
        startTyping();
    }

    void startTyping()
    {
        if (!takesTypedText(m_box)) return;
        startTypingOnPage(boxText(m_box), int(boxCaret(m_box)), qobject_cast<QPlainTextEdit *>(m_box) != nullptr);
    }

    void keepInStep()
    {
        if (m_box) keepTypingOnPage(boxText(m_box), int(boxCaret(m_box)));
    }

    QPointer<QWidget> m_box;
};

}  // namespace

void installPageTyping()
{
    if (runsInPage()) new PageTyping;
}
