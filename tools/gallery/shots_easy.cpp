// SPDX-License-Identifier: GPL-3.0-or-later
// The easy-level test window in its states: start, question, wrong, right, the end of a run
// with its mistakes offered, their round, and the end of a run without mistakes.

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

// Answers every question right, from the state shown now to the end display.
void playToTheEnd()
{
    while (Easy->Button1->isVisible()) {
        if (Easy->Button1->text() == QStringLiteral("Проверить")) choice(rightChoice())->click();
        Easy->Button1->click();
    }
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

    playToTheEnd();
    gallery.shoot(Easy, "easy-end-mistakes");

    // Работа над ошибками: the word missed again, then the end of a round without mistakes.
    Easy->MistakesButton->click();
    gallery.shoot(Easy, "easy-mistakes-round");
    choice(rightChoice())->click();
    Easy->Button1->click();
    playToTheEnd();
    gallery.shoot(Easy, "easy-mistakes-round-end");

    // A run without mistakes ends as it always did.
    Easy->Button2Click();
    goTo(Easy);
    playToTheEnd();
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
