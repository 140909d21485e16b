// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-over between windows.
#include "handover.h"

#include "widgets/form.h"

void handOver(TForm *current, TForm *next)
{
    current->hide();
    next->setPosition(current->position());
    next->setScreen(current->screen());
    next->show();
    // The keyboard goes with the pupil to the next window.
    next->activateWindow();
}
