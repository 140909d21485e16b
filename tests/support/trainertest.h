// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that drive the real windows: start the program afresh, reach a window
// the way the pupil does, find a control by name and click it.

#include "widgets/errorreport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <type_traits>

class TForm;

// Base of every test class: before each test function (and each of its data rows) the
// window set is built afresh and the main page shown, as the program starts; error
// reports fail the test unless a ReportRecorder answers them.
class TrainerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
};

// Destroys the window set and builds it again, showing the main page: a true program start.
void startProgram();

// The named child of a window. A missing one fails the running test, and a hidden stand-in
// of the type asked for (a push button for any button) is returned in its place, so that
// the test fails at the missing control instead of crashing on a null pointer.
template <typename T = QWidget> T *control(const QWidget *window, const char *name)
{
    if (T *found = window->findChild<T *>(QLatin1String(name))) return found;
    QTest::qFail(qPrintable(QStringLiteral("no control %1 in %2").arg(QLatin1String(name), window->objectName())),
                 __FILE__, __LINE__);
    using StandIn = std::conditional_t<std::is_abstract_v<T>, QPushButton, T>;
    auto *standIn = new StandIn(const_cast<QWidget *>(window));
    standIn->setObjectName(QStringLiteral("missing %1").arg(QLatin1String(name)));
    standIn->hide();
    return standIn;
}

// A real left click in the middle of a button (or near the indicator of a radio button).
void click(const QWidget *window, const char *name);
// The same for a button in hand, which may have no name (a dialog's own buttons).
void click(QAbstractButton *button);

// A click queued as a busy machine delivers it: press and release are posted to the
// button and handled only when the event loop next runs (QCoreApplication::processEvents).
void postClick(QWidget *window, const char *name);
void postClick(QWidget *button);

// Text helpers that read what the pupil sees.
QString caption(const QWidget *window, const char *name);
bool shown(const QWidget *window, const char *name);

// The visible windows of the set, and the one of them that is shown now (nullptr if none
// or more than one is shown).
QList<TForm *> visibleWindows();
TForm *shownWindow();

// A visible window by its instance name ("Form1", "Easy", ...), for tables of cases whose
// rows are written before the window set of the test function is built.
TForm *window(const QString &instanceName);

// What the window has announced to screen readers and still shows, oldest first.
QStringList announcements(QWidget *window);

// Shows `target` the way the program reaches it: by a hand-over from the window shown now.
void goTo(TForm *target);

// Arrives at a test window as a level button does: I is written, then the hand-over from
// the window shown now.
void openLevel(TForm *testWindow, qint32 block);

// Answers the file dialog that is about to open with `path`, typed into its file name box,
// once the dialog is up (Qt's own dialog, which runTrainerTest() asks for on every system);
// an empty path cancels the dialog.
void answerFileDialog(const QString &path);

// Error reports answered by the test instead of a person: each report is recorded and
// answered with `answer`.
struct ReportRecorder {
    explicit ReportRecorder(ErrorReport::Choice answer = ErrorReport::Choice::GoOn);
    ~ReportRecorder();
    QStringList messages;
};

// Outside a ReportRecorder, any error report fails the running test.
void failOnErrorReports();

// Runs the tests of `TestClass` in a TrainerApplication with the fonts set up as the
// program body sets them.
int runTrainerTest(QObject *test, int argc, char **argv);

#define TRAINER_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        TestClass test;                                                                                                \
        return runTrainerTest(&test, argc, argv);                                                                      \
    }
