// SPDX-License-Identifier: GPL-3.0-or-later
// The error report: a message box, or a test's answer, for an error no handler caught.
#include "errorreport.h"

#include "platform/dialogs.h"
#include "widgets/trainererror.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ErrorReport {
namespace {

// The box with the message and the two answers; "Продолжить" is the default one.
QPushButton *fillMessageBox(QMessageBox &box)
{
    box.setInformativeText(QStringLiteral("Нажмите «Продолжить», чтобы продолжить работу, "
                                          "или «Завершить», чтобы закрыть программу."));
    QPushButton *goOn = box.addButton(QStringLiteral("Продолжить"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Завершить"), QMessageBox::DestructiveRole);
    box.setDefaultButton(goOn);
    return goOn;
}

Choice askWithMessageBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message);
    QPushButton *goOn = fillMessageBox(box);
    box.exec();
    return box.clickedButton() == goOn ? Choice::GoOn : Choice::End;
}

// Where a modal exec() cannot wait (in the browser the page's one thread would have to block),
// the box opens over the window, the report returns at once and the answer acts when it comes.
void openMessageBox(const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                                QMessageBox::NoButton, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *goOn = fillMessageBox(*box);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [goOn](QAbstractButton *clicked) {
        if (clicked != goOn) endRunFromDialog(1);
    });
    box->open();
}

Asker &asker()
{
    static Asker current;
    return current;
}

}  // namespace

void setAsker(Asker a) { asker() = std::move(a); }

void report(const QString &message)
{
    if (!asker() && !dialogsWaitForAnswer()) {
        openMessageBox(message);
        return;
    }
    const Choice choice = asker() ? asker()(message) : askWithMessageBox(message);
    if (choice == Choice::End) QCoreApplication::exit(1);
}

void reportCurrentException()
{
    try {
        throw;
    } catch (const TrainerError &e) {
        report(e.message());
    } catch (const std::exception &e) {
        report(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        report(QStringLiteral("Unknown error"));
    }
}

}  // namespace ErrorReport
