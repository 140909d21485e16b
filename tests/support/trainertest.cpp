// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' ways to start the program and reach its windows and controls.
#include "support/trainertest.h"

#include "app/windowset.h"
#include "practice/normal.h"
#include "practice/speaking.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/about.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "widgets/fonts.h"
#include "widgets/handover.h"
#include "widgets/trainerapplication.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QMouseEvent>
#include <QTimer>

void TrainerTest::init()
{
    failOnErrorReports();
    startProgram();
}

void startProgram()
{
    destroyWindowSet();
    createWindowSet();
    // The program's idle moment after the first frame comes before any input of a test.
    finishWindowSet();
    Form1->show();
    Form1->activateWindow();
}

// What the window has announced to screen readers and still shows, oldest first.
QStringList announcements(QWidget *window)
{
    QStringList texts;
    for (QWidget *announcer : window->findChildren<QWidget *>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly))
        if (announcer->isVisibleTo(window))
            texts << QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name);
    return texts;
}

void click(const QWidget *window, const char *name) { click(control<QAbstractButton>(window, name)); }

void click(QAbstractButton *button)
{
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    // Radio buttons take clicks on their indicator and caption only, so aim at the left.
    const QPoint at = qobject_cast<QRadioButton *>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

void postClick(QWidget *window, const char *name) { postClick(control(window, name)); }

void postClick(QWidget *button)
{
    const QPointF at =
        qobject_cast<QRadioButton *>(button) ? QPointF(8, button->height() / 2) : QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

QString caption(const QWidget *window, const char *name)
{
    const QWidget *w = control(window, name);
    if (auto label = qobject_cast<const QLabel *>(w)) return label->text();
    if (auto edit = qobject_cast<const QLineEdit *>(w)) return edit->text();
    if (auto button = qobject_cast<const QAbstractButton *>(w)) return button->text();
    return {};
}

bool shown(const QWidget *window, const char *name) { return control(window, name)->isVisible(); }

QList<TForm *> visibleWindows() { return windowSet(); }

TForm *shownWindow()
{
    TForm *found = nullptr;
    for (TForm *w : visibleWindows()) {
        if (!w->isVisible()) continue;
        if (found) return nullptr;
        found = w;
    }
    return found;
}

TForm *window(const QString &instanceName)
{
    TForm *found = windowNamed(instanceName);
    if (!found) QTest::qFail(qPrintable(QStringLiteral("no window %1").arg(instanceName)), __FILE__, __LINE__);
    return found;
}

void goTo(TForm *target)
{
    TForm *now = shownWindow();
    if (now == target) return;
    if (!now) {
        // Not a state the program reaches; start again from the main page.
        for (TForm *w : visibleWindows()) w->hide();
        Form1->show();
        now = Form1;
    }
    if (now != target) handOver(now, target);
}

void openLevel(TForm *testWindow, qint32 block)
{
    // Already there: back to the block and level chooser the pupil's way, with the
    // window's own resets.
    if (shownWindow() == testWindow) click(testWindow, testWindow == Easy ? "Button2" : "Button3");
    unit2::I = block;
    goTo(testWindow);
}

ReportRecorder::ReportRecorder(ErrorReport::Choice answer)
{
    ErrorReport::setAsker([this, answer](const QString &message) {
        messages << message;
        return answer;
    });
}

ReportRecorder::~ReportRecorder() { failOnErrorReports(); }

void failOnErrorReports()
{
    // No test may leave a message box waiting for a person, nor meet an error it did not expect.
    ErrorReport::setAsker([](const QString &message) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected error report: %1").arg(message)), __FILE__, __LINE__);
        return ErrorReport::Choice::GoOn;
    });
}

int runTrainerTest(QObject *test, int argc, char **argv)
{
    TrainerApplication app(argc, argv);
    installFontSubstitutes();
    failOnErrorReports();
    // Tests make no sound; those about speaking record what is asked (support/speechrecorder.h).
    Speaking::setSpeaker([](const QString &) {});
    // Qt's own file dialog on every system, which answerFileDialog() can answer; Windows'
    // would wait for a person.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    createWindowSet();
    finishWindowSet();
    const int result = QTest::qExec(test, argc, argv);
    destroyWindowSet();
    return result;
}

void answerFileDialog(const QString &path)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->deleteLater();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // The path typed into the file name box, then the dialog's Open or Save button.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    poll->start(20);
}
