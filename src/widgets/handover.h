// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way from window to window: hide the current window (its hide handling runs),
// give the next window the current window's placement policy, show the next window (its
// show handling runs). The windows are given; which windows there are is the program's
// (practice/windowid.h names them by id).

class TForm;

void handOver(TForm *current, TForm *next);
