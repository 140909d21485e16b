// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a dialog can wait for its answer: on a desktop a modal exec() waits; in the browser
// the page's one thread cannot block, so a dialog opens and its answer acts when it comes
// (dialogs_desktop.cpp, dialogs_web.cpp).

// True where a modal dialog's exec() waits for the answer.
bool dialogsWaitForAnswer();

// Ends the program's run at once with `exitCode`, from an answer given after the call that
// opened the dialog has returned (in the browser the page then says that the program ended).
void endRunFromDialog(int exitCode);
