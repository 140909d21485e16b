// SPDX-License-Identifier: GPL-3.0-or-later
// The normal-level test window in its states: start, question, right, wrong and both
// verdicts at the end of a run.

#include "gallery.h"

#include "support/trainertest.h"

#include "practice/normal.h"
#include "shell/levelchooser.h"

namespace {

QRadioButton *choice(int number)
{
    QRadioButton *buttons[] = {Norma->RadioButton1, Norma->RadioButton2, Norma->RadioButton3};
    return buttons[number - 1];
}

// Answers the question shown now, right or wrong, and has it judged.
void answer(bool right)
{
    choice(right ? normal::TOTV : normal::TOTV % 3 + 1)->click();
    Norma->Button4->click();
}

}  // namespace

void shootNormal(Gallery &gallery)
{
    unit2::I = 1;
    goTo(Norma);
    gallery.shoot(Norma, "normal-start");

    Norma->Button4->click();
    gallery.shoot(Norma, "normal-question");

    answer(true);
    gallery.shoot(Norma, "normal-right");

    // "Игрушечный    солдат": runs of spaces in the word and the spellings.
    Norma->Button4->click();
    gallery.shoot(Norma, "normal-question-spaces");
    answer(false);
    gallery.shoot(Norma, "normal-wrong");

    while (Norma->Button4->isVisible()) {
        Norma->Button4->click();
        if (Norma->Button4->isVisible()) answer(true);
    }
    gallery.shoot(Norma, "normal-end-good");

    // Block 2, every answer wrong.
    Norma->Button3->click();
    unit2::I = 2;
    goTo(Norma);
    gallery.shoot(Norma, "normal-ready-again");
    while (Norma->Button4->isVisible()) {
        Norma->Button4->click();
        if (Norma->Button4->isVisible()) answer(false);
    }
    gallery.shoot(Norma, "normal-end-poor");
    Norma->Button2->click();
}
