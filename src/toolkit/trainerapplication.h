#pragma once
// The application object: the event loop, Terminate, and the last safety net that hands
// any error escaping an event to the error report instead of letting it unwind Qt.

#include <QApplication>

class TrainerApplication : public QApplication {
public:
    TrainerApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Ends the event loop and with it the program.
void Terminate();
