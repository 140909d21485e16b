// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three test windows share about a run: a visit is one run, which starts when the
// window is shown (FormShow) and ends when it is hidden (FormHide), whichever way the pupil
// leaves; the ways out hand over and nothing more. The easy and normal levels, a word with
// three choices, also share what the end of a run resets.

#include "practice/mistakes.h"
#include "practice/windowid.h"
#include "widgets/form.h"

#include <QColor>
#include <QDateTime>
#include <QElapsedTimer>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TWordSpeaker;

class TTestWindow : public TForm {
public:
    using TForm::TForm;

    // Says the word of the question shown now; it also speaks after a right answer.
    TWordSpeaker *SpeakerButton = nullptr;

protected:
    // The way out: to the main page, or back to where the level was chosen. The hiding ends
    // the run (FormHide).
    void leaveFor(WindowId target);

    // The controls of a choice test that a run changes.
    struct ChoiceRun {
        QLineEdit *word;
        QPushButton *mainButton;
        std::array<QRadioButton *, 3> choices;
        QLabel *verdict;
        QWidget *picture;
        QColor questionColour;
    };
    // The end of a choice test's run: the question colour, "Начать", no word, empty choices
    // (the checked one stays checked until the next question), no verdict, no picture, no
    // offer of the mistakes, the question controls shown again, nothing to say. The
    // instruction stays as it is.
    void endChoiceRun(const ChoiceRun &run);

    // The questions of this run, or of its round of mistakes, that were not right at once.
    TMistakes Mistakes;
    // A question was shown, known by its first line in its list: counted for the mistakes,
    // and, where the list is a teacher's, for the result the pupil sends back.
    void questionAsked(int firstLine);
    // The level the window plays (a dictation is told by the block number).
    void setLevel(Level level) { m_level = level; }
    // The button at the end display of a teacher's list that leads to the result to send
    // back; the window connects it to its handler.
    void setResultOffer(QPushButton *button);
    // The visit ends (FormHide): a run or round left before its end display is counted as
    // not finished.
    void endVisit();
    // The end display's line of right first tries and its button that starts the round of
    // mistakes, both from the form; the window connects the button to its handler.
    void setMistakesOffer(QLabel *line, QPushButton *button);
    // At the end display: the line and the button, announced, where the run or round had
    // mistakes; nothing at all where it had none. The run or round is counted, and a
    // teacher's list offers its result.
    void offerMistakes();
    void withdrawMistakesOffer();
    // The button's click: the offer goes, and a round of the questions missed begins; the
    // window then shows its question controls and asks the round's first question.
    void startMistakesRound();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The run or round in play ends: counted, where the list is a teacher's.
    void countRunEnd(bool finished);

    QLabel *m_firstTryLine = nullptr;
    QPushButton *m_mistakesButton = nullptr;
    QPushButton *m_resultButton = nullptr;
    Level m_level = Level::Easy;
    // The run or round being counted: when it started, and whether one is in play.
    QDateTime m_runStarted;
    QElapsedTimer m_runClock;
    bool m_counting = false;
};
