#pragma once
// Helpers for tests that drive the real windows: find a control by name, click it, and
// start the whole window set the way the program does.

#include "app/errorreport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

class TForm;

// The named child of a window; fails the test (returns nullptr) when it is missing.
template <typename T = QWidget>
T *control(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found) QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QLatin1String(name))), __FILE__, __LINE__);
    return found;
}

// A real left click in the middle of a button (or near the indicator of a radio button).
void click(const QWidget *window, const char *name);

// Text helpers that read what the pupil sees.
QString caption(const QWidget *window, const char *name);
bool shown(const QWidget *window, const char *name);

// The visible windows of the set, and the one of them that is shown now (nullptr if none
// or more than one is shown).
QList<TForm *> visibleWindows();
TForm *shownWindow();

// Error reports answered by the test instead of a person: each report is recorded and
// answered with `answer`.
struct ReportRecorder {
    explicit ReportRecorder(ErrorReport::Choice answer = ErrorReport::Choice::GoOn);
    ~ReportRecorder();
    QStringList messages;
};

// Outside a ReportRecorder, any error report fails the running test.
void failOnErrorReports();

// Runs the tests of `TestClass` in a TrainerApplication with the whole window set built,
// as the program body builds it.
int runTrainerTest(QObject *test, int argc, char **argv);

#define TRAINER_TEST_MAIN(TestClass)                 \
    int main(int argc, char **argv)                  \
    {                                                \
        TestClass test;                              \
        return runTrainerTest(&test, argc, argv);    \
    }
