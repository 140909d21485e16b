// SPDX-License-Identifier: GPL-3.0-or-later
// The hard-level test window in its states.
#include "gallery.h"

#include "support/trainertest.h"

#include "practice/hard.h"
#include "widgets/speakerbutton.h"
#include "shell/levelchooser.h"

// The hard-level window in its states: ready, asking, wrong answer (with the keyboard hint too),
// answered, the end screen with the mistakes offered, their round, and the end screen of a run
// without mistakes
// (block 9, "In the Bath!", whose third word has three blanks in its shuffled line).
namespace {

// Types every word right, from the state shown now to the end screen.
void playToTheEnd()
{
    while (Hard->Button1->isVisible()) {
        if (Hard->Button1->text() == QStringLiteral("Проверить")) Hard->Edit1->setText(unit4::TOTV);
        Hard->Button1->click();
    }
}

}  // namespace

void shootHard(Gallery &gallery)
{
    unit2::I = 9;
    goTo(Hard);
    gallery.shoot(Hard, QStringLiteral("hard-ready"));

    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("hard-asking"));

    Hard->Edit1->setText(QStringLiteral("Bathroom"));
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("hard-wrong"));
    // The speaker button turned off: a crossed-out speaker.
    TSpeakerButton::setSpeaksAfterRightAnswers(false);
    gallery.shoot(Hard, QStringLiteral("hard-wrong-speaker-off"));
    TSpeakerButton::setSpeaksAfterRightAnswers(true);
    // A Russian word, checked: the wrong verdict and the keyboard hint, each of two lines.
    Hard->Edit1->setText(QStringLiteral("ванная"));
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("hard-wrong-layout-hint"));

    Hard->Edit1->setText(QStringLiteral("bathroom"));
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("hard-answered"));

    Hard->Button1->click();
    Hard->Edit1->setText(QStringLiteral("bath"));
    Hard->Button1->click();
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("hard-asking-blanks"));

    Hard->Edit1->setText(QStringLiteral("living room"));
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("hard-answered-two-words"));

    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("hard-end-mistakes"));

    // Работа над ошибками: the word missed, asked again.
    Hard->MistakesButton->click();
    gallery.shoot(Hard, QStringLiteral("hard-mistakes-round"));
    playToTheEnd();
    gallery.shoot(Hard, QStringLiteral("hard-mistakes-round-end"));

    // A run without mistakes ends as it always did.
    Hard->Button3->click();
    goTo(Hard);
    playToTheEnd();
    gallery.shoot(Hard, QStringLiteral("hard-end"));
}
