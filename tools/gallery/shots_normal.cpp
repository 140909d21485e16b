// SPDX-License-Identifier: GPL-3.0-or-later
// The normal-level test window in its states: start, question, right, wrong, both verdicts
// at the end of a run with the mistakes offered, their round, and the end of a run without
// mistakes.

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

// Answers the rest of the run, every answer right or every one wrong, to the verdict.
void playToTheEnd(bool right)
{
    while (Norma->Button4->isVisible()) {
        Norma->Button4->click();
        if (Norma->Button4->isVisible()) answer(right);
    }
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

    playToTheEnd(true);
    gallery.shoot(Norma, "normal-end-good-mistakes");

    // Работа над ошибками: the word answered wrong again, right this time.
    Norma->MistakesButton->click();
    gallery.shoot(Norma, "normal-mistakes-round");
    answer(true);
    playToTheEnd(true);
    gallery.shoot(Norma, "normal-mistakes-round-end");

    // A run without mistakes ends as it always did.
    Norma->Button3->click();
    goTo(Norma);
    Norma->Button4->click();
    answer(true);
    playToTheEnd(true);
    gallery.shoot(Norma, "normal-end-good");

    // Block 2, every answer wrong.
    Norma->Button3->click();
    unit2::I = 2;
    goTo(Norma);
    gallery.shoot(Norma, "normal-ready-again");
    Norma->Button4->click();
    answer(false);
    playToTheEnd(false);
    gallery.shoot(Norma, "normal-end-poor");
    Norma->Button2->click();
}
