// SPDX-License-Identifier: GPL-3.0-or-later
// The chosen block number's storage; the block and level chooser gives it its start value.
#include "practice/chosenblock.h"

#include "wordbanks/blockforms.h"

namespace unit2 {
qint32 I = 0;
}

bool playsOwnList() { return unit2::I == ownWordsBlock || unit2::I == ownDictationBlock; }

WindowId levelChoiceWindow() { return playsOwnList() ? WindowId::OwnWords : WindowId::LevelChooser; }
