// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block the pupil chose: the block and level chooser writes it when a level button is
// pressed, the own-words window when it starts a level of a teacher's list, and the test
// windows read it when their start button is pressed.

#include "practice/windowid.h"

#include <QtGlobal>

namespace unit2 {
// The chosen block number: 0 at start, then a block of the block table, written by the level
// buttons, or the own-words block or its dictation (wordbanks/blockforms.h).
extern qint32 I;
}  // namespace unit2

// Whether the block chosen is a teacher's list (its levels or its dictation).
bool playsOwnList();

// Where a test window's button for choosing the level again leads: the block and level
// chooser, or the own-words window for a teacher's list.
WindowId levelChoiceWindow();
