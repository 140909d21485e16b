// SPDX-License-Identifier: GPL-3.0-or-later
// The easy level: questions, checks and the end of a run.
#include "easy.h"

#include "practice/chosenblock.h"
#include "practice/practice.h"
#include "practice/speaking.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/radiobuttons.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/listlayout.h"
#include "wordbanks/spokenwords.h"

#include <QRandomGenerator>

TEasy *Easy = nullptr;

namespace unit3 {
qint32 J = 0, L = 0, B = 0, A = 0, TOTV = 0, OTV = 0;
}  // namespace unit3

using namespace unit3;
using namespace Practice;
using namespace listlayout;

namespace {

const QColor questionColour = tkColor(0x80FFFF);  // light yellow

}  // namespace

TEasy::TEasy(QWidget *parent) : TTestWindow(parent)
{
    J = L = B = A = TOTV = OTV = 0;
    setupUi(this);
    applyDesign();
    setGuidePage(QStringLiteral("course.html#easy"));

    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) nameChoice(button);

    connectHandler(Button1, &QPushButton::clicked, this, &TEasy::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TEasy::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &TEasy::Button3Click);
    connectHandler(RadioButton1, &QRadioButton::toggled, this, &TEasy::RadioButton1Change);
    connectHandler(RadioButton2, &QRadioButton::toggled, this, &TEasy::RadioButton2Change);
    connectHandler(RadioButton3, &QRadioButton::toggled, this, &TEasy::RadioButton3Change);
    // Beside the word, clear of the instruction under it and the verdict over it.
    SpeakerButton = new TWordSpeaker(this, QPoint(600, 72));
    setMistakesOffer(FirstTryLabel, MistakesButton);
    setLevel(Level::Easy);
    setResultOffer(ResultButton);
    connectHandler(ResultButton, &QPushButton::clicked, this, &TEasy::ResultButtonClick);
    connectHandler(MistakesButton, &QPushButton::clicked, this, &TEasy::MistakesButtonClick);
}

void TEasy::finishDesign()
{
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) button->adjustSize();
}

void TEasy::Button1Click()
{
    const QString state = Button1->text();
    const qint32 block = unit2::I;
    if ((state == Start || state == Next) && blockForm(block)) {
        showQuestion(block);
    } else if (state == Check) {
        checkAnswer();
    }
    // "Начать" or "Далее" with no block chosen does nothing.
}

// Shows the next group of the block's easy list, or the end display at the end marker; in a
// round of mistakes, the next question missed, or the end display once they are all asked.
// A failed read or conversion leaves the rest undone, the caption included.
void TEasy::showQuestion(qint32 block)
{
    const TWordList &list = blockForm(block)->Legk;
    qint32 k;
    if (Mistakes.inRound()) {
        const std::optional<int> missed = Mistakes.nextOfRound();
        if (!missed) {
            Label1->hide();
            setColor(questionColour);
            showEnd();
            Button1->setText(Check);
            return;
        }
        // The same group as before, block 1's drawn variant included.
        k = *missed;
    } else if (easyInPairs(block)) {
        // Block 1 holds its groups in pairs asking the same word; show one of each pair at random.
        B = qint32(QRandomGenerator::global()->bounded(2));
        A = B == 0 ? 0 : groupSize;
        k = group(L) + A;
    } else {
        k = group(J);
    }

    Label1->hide();
    setColor(questionColour);

    setQuestion(Edit1, list[k]);
    setChoice(RadioButton1, list[k + 1]);
    setChoice(RadioButton2, list[k + 2]);
    setChoice(RadioButton3, list[k + 3]);
    TOTV = StrToInt(list[k + numberLine]);
    SpeakerButton->setWord(TOTV == 0 ? QString() : easySpokenWord(list[k], list[k + TOTV]));
    if (easyInPairs(block) && !Mistakes.inRound()) L += 2;

    if (TOTV == 0) {
        showEnd();
    } else {
        questionAsked(k);
        announce(Edit1);
        RadioButton1->setFocus();
    }
    Button1->setText(Check);
}

// End of run: praise and the picture in place of the question, and the offer of the
// questions missed.
void TEasy::showEnd()
{
    SpeakerButton->setWord(QString());
    Edit1->hide();
    Button1->hide();
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) button->hide();
    Image1->show();
    Label1->setText(Praise);
    placeAbove(Label1, Edit1);
    Label1->show();
    Label2->hide();
    // Nothing on the end display leaves the window by one key press by accident.
    Label1->setFocus();
    announce(Label1);
    offerMistakes();
}

void TEasy::ResultButtonClick() { leaveFor(WindowId::ResultForTeacher); }

// Работа над ошибками: the question controls again, and the first question missed.
void TEasy::MistakesButtonClick()
{
    const qint32 block = unit2::I;
    if (!blockForm(block)) return;
    startMistakesRound();
    Image1->hide();
    Edit1->show();
    Button1->show();
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) button->show();
    showQuestion(block);
}

// Judges the pupil's choice. Only a radio button that is checked now counts as a choice:
// a check with nothing chosen is wrong, even when the number chosen last matches.
void TEasy::checkAnswer()
{
    const bool chosen = RadioButton1->isChecked() || RadioButton2->isChecked() || RadioButton3->isChecked();
    if (chosen && OTV == TOTV) {
        Label1->setText(Praise);
        placeAbove(Label1, Edit1);
        Label1->show();
        Button1->setText(Next);
        for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) uncheck(button);
        setColor(RightColour);
        ++J;
        SpeakerButton->rightAnswer();
    } else {
        Mistakes.missed();
        Label1->setText(QStringLiteral("Неправильный ответ! Попробуй ещё раз!"));
        placeAbove(Label1, Edit1);
        Label1->show();
        setColor(WrongColour);
    }
    announce(Label1);
    Button1->setFocus();
}

void TEasy::Button2Click() { leaveFor(levelChoiceWindow()); }

void TEasy::Button3Click() { leaveFor(WindowId::MainPage); }

void TEasy::RadioButton1Change() { OTV = 1; }

void TEasy::RadioButton2Change() { OTV = 2; }

void TEasy::RadioButton3Change() { OTV = 3; }

// A new run: block 1 draws from its first pair again, and no question is missed yet.
void TEasy::FormShow()
{
    L = 0;
    Mistakes.newRun();
}

// The end of the run, back to the start state for the next visit; the checked radio button,
// OTV and the instruction stay as they are.
void TEasy::FormHide()
{
    endVisit();
    endChoiceRun({Edit1, Button1, {RadioButton1, RadioButton2, RadioButton3}, Label1, Image1, questionColour});
    J = 0;
}
