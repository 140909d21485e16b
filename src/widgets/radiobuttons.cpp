// SPDX-License-Identifier: GPL-3.0-or-later
// Unchecking a radio button of an exclusive group.
#include "radiobuttons.h"

#include <QRadioButton>

void uncheck(QRadioButton *button)
{
    if (!button->isChecked()) return;
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}
