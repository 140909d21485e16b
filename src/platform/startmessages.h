// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's messages while the window system starts, for the start-up files of every system.

// Holds back Qt's messages about platform plugins until endWindowSystemGuard(); a fatal one
// becomes one sentence on the error output and the program ends with exit code 1.
void holdStartMessages();
