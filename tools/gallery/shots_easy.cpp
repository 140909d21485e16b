// SPDX-License-Identifier: GPL-3.0-or-later
// The easy-level test window in its states: start, question, wrong, right and end of run.

#include "gallery.h"

#include "support/trainertest.h"

#include "practice/easy.h"
#include "shell/levelchooser.h"
#include "wordbanks/blockforms.h"

namespace {

QRadioButton *choice(int number)
{
    QRadioButton *buttons[] = {Easy->RadioButton1, Easy->RadioButton2, Easy->RadioButton3};
    return buttons[number - 1];
}

// The number of the right choice of the question shown now, found by its pattern.
int rightChoice()
{
    const TWordList &list = blockForm(unit2::I)->Legk;
    for (int k = 0; list[k + listlayout::numberLine] != QLatin1String("0"); k += listlayout::groupSize)
        if (list[k] == Easy->Edit1->text()) return StrToInt(list[k + listlayout::numberLine]);
    return 1;
}

}  // namespace

void shootEasy(Gallery &gallery)
{
    unit2::I = 2;
    goTo(Easy);
    gallery.shoot(Easy, "easy-start");

    Easy->Button1->click();
    gallery.shoot(Easy, "easy-question");

    const int right = rightChoice();
    choice(right % 3 + 1)->click();
    Easy->Button1->click();
    gallery.shoot(Easy, "easy-wrong");

    choice(right)->click();
    Easy->Button1->click();
    gallery.shoot(Easy, "easy-right");

    while (Easy->Button1->isVisible()) {
        Easy->Button1->click();
        if (!Easy->Button1->isVisible()) break;
        choice(rightChoice())->click();
        Easy->Button1->click();
    }
    gallery.shoot(Easy, "easy-end");

    // Block 1: a two-word pattern with two fillings per choice, and the choice on the
    // wrong-answer red.
    Easy->Button2Click();
    unit2::I = 1;
    goTo(Easy);
    Easy->Button1->click();
    choice(rightChoice() % 3 + 1)->click();
    Easy->Button1->click();
    gallery.shoot(Easy, "easy-block1-wrong");
    Easy->Button3Click();
}
