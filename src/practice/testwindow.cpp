// SPDX-License-Identifier: GPL-3.0-or-later
// The run of a test window: its way out, and the end of a choice test's run.
#include "practice/testwindow.h"

#include "practice/practice.h"
#include "practice/speaking.h"

#include <QLabel>
#include <QPushButton>

void TTestWindow::leaveFor(WindowId target) { handOver(this, target); }

void TTestWindow::endChoiceRun(const ChoiceRun &run)
{
    setColor(run.questionColour);
    run.mainButton->setText(Practice::Start);
    run.mainButton->show();
    run.word->setText(QString());
    run.word->show();
    for (QRadioButton *button : run.choices) {
        Practice::setChoice(button, QString());
        button->show();
    }
    run.verdict->hide();
    run.picture->hide();
    SpeakerButton->setWord(QString());
}
