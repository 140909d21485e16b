// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs in the browser: the page's one thread cannot block in a modal exec(), so a dialog
// opens and its answer acts when it comes. Ending there ends the program's run in the page,
// which then says so.
#include "platform/dialogs.h"

#include <emscripten.h>

bool dialogsWaitForAnswer() { return false; }

void endRunFromDialog(int exitCode) { emscripten_force_exit(exitCode); }
