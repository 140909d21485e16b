// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Лёгкий уровень: the missing-letter test. A word with gaps, three fillings to choose from,
// and a verdict; the whole run is driven by Button1, whose caption is the state of the run.

#include "practice/testwindow.h"
#include "ui_easy.h"

class TEasy : public TTestWindow, public Ui::TEasy {
    Q_OBJECT

public:
    // Also gives the run's state (unit3::J, L, B, A, TOTV, OTV) its start value.
    explicit TEasy(QWidget *parent = nullptr);

    // Question load or answer check, chosen by Button1's caption.
    void Button1Click();
    // Leave for the block and level chooser (Button2) or the main page (Button3).
    void Button2Click();
    void Button3Click();
    // Each records its button's number in OTV at every change of its checked state.
    void RadioButton1Change();
    void RadioButton2Change();
    void RadioButton3Change();
    // Работа над ошибками: a round of the questions missed, from the end display.
    void MistakesButtonClick();
    // Результат для учителя, at the end of a teacher's list: the result to send back.
    void ResultButtonClick();

    QWidget *openingFocus() const override { return Button1; }

protected:
    void finishDesign() override;
    void FormShow() override;
    void FormHide() override;

private:
    void showQuestion(qint32 block);
    void showEnd();
    void checkAnswer();
};

extern TEasy *Easy;

namespace unit3 {
// J: the group to show next (every block but block 1) and the count of right answers in this visit.
// L: block 1 only, the first group of the variant pair to show next.
// B, A: block 1 only, the draw (0 or 1) and the drawn group's line offset in its pair (0 or 5).
// TOTV: the number line of the group shown last (1..3, or 0 at the end marker).
// OTV: the number of the radio button whose checked state changed last.
extern qint32 J, L, B, A, TOTV, OTV;
}  // namespace unit3
