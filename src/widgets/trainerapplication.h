// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the event loop, the last safety net that hands any error
// escaping an event to the error report instead of letting it unwind Qt, and the guard that
// keeps input away from windows the program has hidden.

#include <QApplication>

class TrainerApplication : public QApplication {
public:
    // Also installs Qt's own Russian texts (context menus of the text boxes) and the rules
    // that hold in every window: accessibility, the focus ring, the keys.
    TrainerApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
