// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over to a window named by its id.
#include "practice/windowid.h"

#include "widgets/handover.h"

#include <QtGlobal>

namespace {
WindowLookup windowLookup = nullptr;
}

void setWindowLookup(WindowLookup lookup) { windowLookup = lookup; }

void handOver(TForm *current, WindowId next)
{
    Q_ASSERT(windowLookup);
    handOver(current, windowLookup(next));
}
