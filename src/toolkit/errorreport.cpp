// SPDX-License-Identifier: GPL-3.0-or-later
// The error report: a message box, or a test's answer, for an error no handler caught.
#include "errorreport.h"

#include "toolkit/trainererror.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ErrorReport {
namespace {

Choice askWithMessageBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message);
    box.setInformativeText(QStringLiteral("Нажмите «Продолжить», чтобы продолжить работу, "
                                          "или «Завершить», чтобы закрыть программу."));
    QPushButton *goOn = box.addButton(QStringLiteral("Продолжить"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Завершить"), QMessageBox::DestructiveRole);
    box.setDefaultButton(goOn);
    box.exec();
    // Any outcome other than a click on goOn counts as End.
    return box.clickedButton() == goOn ? Choice::GoOn : Choice::End;
}

// Built on first use and shared by setAsker() and report(); while it is empty, report() shows the
// message box.
Asker &asker()
{
    static Asker current;
    return current;
}

}  // namespace

void setAsker(Asker a) { asker() = std::move(a); }

void report(const QString &message)
{
    const Choice choice = asker() ? asker()(message) : askWithMessageBox(message);
    // exit() only tells the event loop to finish with code 1, so report() still returns to its
    // caller.
    if (choice == Choice::End) QCoreApplication::exit(1);
}

void reportCurrentException()
{
    try {
        // Rethrows the exception being handled to sort it by type, so the caller must be inside a
        // catch block; with no exception in flight, this ends in std::terminate.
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
