// SPDX-License-Identifier: GPL-3.0-or-later
// The hard-level test window in its states.
#include "gallery.h"

#include "support/trainertest.h"

#include "practice/hard.h"
#include "toolkit/speakerbutton.h"
#include "shell/levelchooser.h"

// The hard-level window in its states: ready, asking, wrong answer (with the keyboard hint too),
// answered, end screen
// (block 9, "In the Bath!", whose third word has three blanks in its shuffled line).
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
    gallery.shoot(Hard, QStringLiteral("hard-end"));
}
