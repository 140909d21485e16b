// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Средняя сложность: the spelling-choice test. A Russian word stands in Edit1 and three
// English spellings are the captions of the radio buttons; the pupil selects one and
// Button4 ("Проверить") judges it. Every judged answer moves on, and after the last word of
// the block the window shows a verdict on the whole run.

#include "practice/testwindow.h"
#include "ui_normal.h"

class TNorma : public TTestWindow, public Ui::TNorma {
    Q_OBJECT

public:
    // Also gives the run's state (normal::J, A, OTV, TOTV) its start value.
    explicit TNorma(QWidget *parent = nullptr);

    // Question load or answer check, chosen by Button4's caption.
    void Button4Click();
    // Leave for the main page (Button2) or the block and level chooser (Button3).
    void Button2Click();
    void Button3Click();
    // Each records its button's number in OTV at every change of its selection state.
    void RadioButton1Change();
    void RadioButton2Change();
    void RadioButton3Change();
    // Работа над ошибками: a round of the words answered wrong, from the end display.
    void MistakesButtonClick();
    // Результат для учителя, at the end of a teacher's list: the result to send back.
    void ResultButtonClick();

    QWidget *openingFocus() const override { return Button4; }

protected:
    void finishDesign() override;
    void FormShow() override;
    void FormHide() override;

private:
    void loadQuestion();
    void checkAnswer();
    void endRun();
    // Shows a message in Label1, standing on Button4.
    void say(const QString &text);
    // Whether the pupil sees a radio button selected now.
    bool anySelected() const;
};

extern TNorma *Norma;

namespace normal {
// J: current question group (its first line is 5*J), which is also the number of answers
// judged in this run. A: right answers in this run. OTV: number of the radio button whose
// selection changed last (0 before the first change). TOTV: right-answer number of the
// group loaded last (0 once the end group is loaded).
extern qint32 J, A, OTV, TOTV;
}  // namespace normal
