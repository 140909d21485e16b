#include "trainerapplication.h"

#include "toolkit/errorreport.h"

TrainerApplication::TrainerApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("spelling-trainer"));
    setApplicationDisplayName(QStringLiteral("Тренажёр правописания"));
    setApplicationVersion(QStringLiteral("5.2.6"));
}

bool TrainerApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorReport::reportCurrentException();
        return true;
    }
}

void Terminate() { QCoreApplication::quit(); }
