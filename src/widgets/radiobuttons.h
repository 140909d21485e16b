// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Radio buttons of one group that code may clear. Qt ignores setChecked(false) on the
// checked button of an auto-exclusive group; this clears it all the same, and the change
// is reported (toggled) as any other change of its checked state.

class QRadioButton;

void uncheck(QRadioButton *button);
