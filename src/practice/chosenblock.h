// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block the pupil chose: the block and level chooser writes it when a level button is
// pressed, and the test windows read it when their start button is pressed.

#include <QtGlobal>

namespace unit2 {
// The chosen block number: 0 at start, then 1..15, written by the level buttons.
extern qint32 I;
}  // namespace unit2
