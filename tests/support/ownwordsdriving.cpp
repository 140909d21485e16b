// SPDX-License-Identifier: GPL-3.0-or-later
// The own-words window driven by clicks, keys, the clipboard and drags.
#include "ownwordsdriving.h"

#include "support/trainertest.h"

#include "shell/modulechooser.h"
#include "shell/ownwords.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMessageBox>
#include <QTimer>

// Drives the own-words window with simulated input: it is opened from Form3, then a list is
// pasted, typed or dropped into it. The paste and drop helpers act on the shared OwnWords window,
// so a test opens it first. SaveQuestionAnswerer works from a timer, because a modal box keeps its
// caller waiting, and so must be created before the action that raises the box.
void openOwnWords()
{
    goTo(Form3);
    click(Form3, "OwnWordsButton");
    QCOMPARE(shownWindow(), OwnWords);
}

void pasteList(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    OwnWords->WordsEdit->setFocus();
    // Selecting everything first makes the paste replace the old list.
    QTest::keyClick(OwnWords->WordsEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(OwnWords->WordsEdit, Qt::Key_V, Qt::ControlModifier);
}

void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Other characters travel as the event's text with no key code, which lets Cyrillic
        // through.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void dropOnTheBox(QMimeData *data)
{
    // A scroll area receives its drags on the viewport.
    QWidget *target = OwnWords->WordsEdit->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // On failure QVERIFY leaves only this function; the calling test runs on.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

SaveQuestionAnswerer::SaveQuestionAnswerer(const QString &answer) : m_poll(new QTimer)
{
    // With m_poll as context, deleting it in the destructor also ends the connection, so the
    // lambda cannot outlive `this`.
    QObject::connect(m_poll, &QTimer::timeout, m_poll, [this, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        if (box->objectName() == QLatin1String("SaveFailedBox")) {
            failures << box->text();
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            return;
        }
        if (box->objectName() != QLatin1String("SaveBeforeEndBox")) return;
        ++asked;
        question = box->text() + QLatin1Char('\n') + box->informativeText();
        if (answer == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            // The match is exact, including any & that marks a shortcut.
            if (button->text() != answer) continue;
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        QTest::qFail(qPrintable(QStringLiteral("the question has no button «%1»").arg(answer)), __FILE__, __LINE__);
        // Closes the box after the failure, or its event loop would keep the test waiting.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    m_poll->start(10);
}

SaveQuestionAnswerer::~SaveQuestionAnswerer() { delete m_poll; }
