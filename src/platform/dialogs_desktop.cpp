// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs on a desktop (Linux, Windows): a modal exec() waits for the answer.
#include "platform/dialogs.h"

#include <cstdlib>

bool dialogsWaitForAnswer() { return true; }

void endRunFromDialog(int exitCode) { std::exit(exitCode); }
