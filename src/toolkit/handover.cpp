// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-over between windows, and the lookup of a window by its id.
#include "handover.h"

#include "toolkit/form.h"

namespace {
WindowLookup windowLookup = nullptr;
}

void setWindowLookup(WindowLookup lookup) { windowLookup = lookup; }

void handOver(TForm *current, WindowId next)
{
    Q_ASSERT(windowLookup);
    handOver(current, windowLookup(next));
}

void handOver(TForm *current, TForm *next)
{
    current->hide();
    next->setPosition(current->position());
    next->setScreen(current->screen());
    next->show();
    // The keyboard goes with the pupil to the next window.
    next->activateWindow();
}
