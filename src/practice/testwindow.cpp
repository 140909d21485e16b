// SPDX-License-Identifier: GPL-3.0-or-later
// The run of a test window: its way out, and the end of a choice test's run.
#include "practice/testwindow.h"

#include "practice/chosenblock.h"
#include "practice/ownruns.h"
#include "practice/practice.h"
#include "practice/speaking.h"

#include "widgets/accessibility.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/listlayout.h"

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
    if ((watched == m_mistakesButton || watched == m_resultButton) && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return TForm::eventFilter(watched, event);
}

void TTestWindow::questionAsked(int firstLine)
{
    Mistakes.asked(firstLine);
    if (!playsOwnList() || m_counting) return;
    m_counting = true;
    // A run's time runs on through its rounds of mistakes.
    if (!Mistakes.inRound()) {
        m_runStarted = QDateTime::currentDateTimeUtc();
        m_runClock.start();
    }
}

void TTestWindow::countRunEnd(bool finished)
{
    if (!m_counting) return;
    m_counting = false;
    const int asked = Mistakes.askedCount();
    const int right = asked - Mistakes.missedCount();
    const int seconds = int(qMin<qint64>(m_runClock.elapsed() / 1000, pupilresult::maxSeconds));
    if (Mistakes.inRound()) {
        ownruns::addRound({asked, right, finished}, seconds);
        return;
    }
    RunResult run;
    run.level = unit2::I == ownDictationBlock ? RunLevel::Dictation : RunLevel(int(m_level));
    run.started = m_runStarted;
    run.questions = asked;
    run.right = right;
    run.finished = finished;
    // A question is known by its first line; the lists hold one question of each pair in
    // the order of the list.
    const int linesOfQuestion = m_level == Level::Hard ? listlayout::pairSize : listlayout::groupSize;
    for (const int firstLine : Mistakes.missedQuestions())
        if (const std::optional<MissedWord> word = ownruns::word(firstLine / linesOfQuestion))
            run.missed.push_back(*word);
    run.seconds = seconds;
    ownruns::addRun(run);
}

void TTestWindow::endVisit() { countRunEnd(false); }

void TTestWindow::setResultOffer(QPushButton *button)
{
    m_resultButton = button;
    // Last in the tab order, after the offer of the round.
    setTabOrder(m_mistakesButton ? static_cast<QWidget *>(m_mistakesButton) : SpeakerButton, m_resultButton);
    m_resultButton->installEventFilter(this);
}

void TTestWindow::offerMistakes()
{
    countRunEnd(true);
    const bool result = m_resultButton && playsOwnList();
    if (result) m_resultButton->show();
    // Heard after the offer of the round, which the pupil takes first.
    const auto sayResult = [&] {
        if (result) announce(m_resultButton);
    };
    if (!Mistakes.any()) {
        sayResult();
        return;
    }
    m_firstTryLine->setText(Mistakes.firstTryLine());
    m_firstTryLine->show();
    m_mistakesButton->show();
    announce(m_firstTryLine);
    announce(m_mistakesButton);
    sayResult();
}

void TTestWindow::withdrawMistakesOffer()
{
    if (m_resultButton) m_resultButton->hide();
    m_firstTryLine->hide();
    m_mistakesButton->hide();
}

void TTestWindow::startMistakesRound()
{
    withdrawMistakesOffer();
    Mistakes.startRound();
}
