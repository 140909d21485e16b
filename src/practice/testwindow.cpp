// SPDX-License-Identifier: GPL-3.0-or-later
// The run of a test window: its way out, and the end of a choice test's run.
#include "practice/testwindow.h"

#include "practice/practice.h"
#include "practice/speaking.h"

#include "widgets/accessibility.h"

#include <QEvent>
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
    withdrawMistakesOffer();
    SpeakerButton->setWord(QString());
}

void TTestWindow::setMistakesOffer(QLabel *line, QPushButton *button)
{
    m_firstTryLine = line;
    m_mistakesButton = button;
    m_mistakesButton->setText(MistakesCaption);
    // Last in the tab order, after the speaker button: the order of the window's own
    // controls stays as it is.
    setTabOrder(SpeakerButton, m_mistakesButton);
    // The button comes up where the main button was: the second half of a double click
    // on the main button's last "Далее" must not start the round unasked.
    m_mistakesButton->installEventFilter(this);
}

bool TTestWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mistakesButton && event->type() == QEvent::MouseButtonDblClick) return true;
    return TForm::eventFilter(watched, event);
}

void TTestWindow::offerMistakes()
{
    if (!Mistakes.any()) return;
    m_firstTryLine->setText(Mistakes.firstTryLine());
    m_firstTryLine->show();
    m_mistakesButton->show();
    announce(m_firstTryLine);
    announce(m_mistakesButton);
}

void TTestWindow::withdrawMistakesOffer()
{
    m_firstTryLine->hide();
    m_mistakesButton->hide();
}

void TTestWindow::startMistakesRound()
{
    withdrawMistakesOffer();
    Mistakes.startRound();
}
