// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three test windows share about a run: a visit is one run, which starts when the
// window is shown (FormShow) and ends when it is hidden (FormHide), whichever way the pupil
// leaves; the ways out hand over and nothing more. The easy and normal levels, a word with
// three choices, also share what the end of a run resets.

#include "practice/windowid.h"
#include "toolkit/form.h"

#include <QColor>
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
    // (the checked one stays checked until the next question), no verdict, no picture, the
    // question controls shown again, nothing to say. The instruction stays as it is.
    void endChoiceRun(const ChoiceRun &run);
};
