// SPDX-License-Identifier: GPL-3.0-or-later
// The normal level: questions, checks and the verdict on the whole run.
#include "normal.h"

#include "practice/chosenblock.h"
#include "practice/practice.h"
#include "practice/speaking.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/radiobuttons.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/listlayout.h"
#include "wordbanks/spokenwords.h"

TNorma *Norma = nullptr;

namespace normal {
qint32 J = 0;
qint32 A = 0;
qint32 OTV = 0;
qint32 TOTV = 0;
}  // namespace normal

using namespace normal;
using namespace Practice;

namespace {

// The window colour while a question is shown (also at the end and after leaving). The
// light sand of the design is seen only until the first question or the first leaving.
const QColor questionColour = tkColor(0xFFCEB7);  // light blue

}  // namespace

TNorma::TNorma(QWidget *parent) : TTestWindow(parent)
{
    J = A = OTV = TOTV = 0;
    setupUi(this);
    applyDesign();
    setGuidePage(QStringLiteral("course.html#normal"));
    // Label1 stands on Button4 and may reach into the picture's box at the end of a run;
    // the verdict must stay readable over the picture.
    Label1->raise();
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) nameChoice(button);

    connectHandler(Button2, &QPushButton::clicked, this, &TNorma::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &TNorma::Button3Click);
    connectHandler(Button4, &QPushButton::clicked, this, &TNorma::Button4Click);
    connectHandler(RadioButton1, &QRadioButton::toggled, this, &TNorma::RadioButton1Change);
    connectHandler(RadioButton2, &QRadioButton::toggled, this, &TNorma::RadioButton2Change);
    connectHandler(RadioButton3, &QRadioButton::toggled, this, &TNorma::RadioButton3Change);
    // Right of the Russian word, clear of the instruction over it and the answers under it.
    SpeakerButton = new TWordSpeaker(this, QPoint(724, 82));
    setMistakesOffer(FirstTryLabel, MistakesButton);
    setLevel(Level::Normal);
    setResultOffer(ResultButton);
    connectHandler(ResultButton, &QPushButton::clicked, this, &TNorma::ResultButtonClick);
    connectHandler(MistakesButton, &QPushButton::clicked, this, &TNorma::MistakesButtonClick);
}

void TNorma::finishDesign()
{
    // The instruction keeps its designed centre but grows to its text where the font that
    // stands in for the designed one runs wider.
    const int centre = Label2->x() + Label2->width() / 2;
    Label2->resize(qMax(Label2->width(), Label2->sizeHint().width()), Label2->height());
    Label2->move(centre - Label2->width() / 2, Label2->y());
}

void TNorma::Button4Click()
{
    // The caption is the state of the run.
    const QString state = Button4->text();
    if (state == Start || state == Next)
        loadQuestion();
    else if (state == Check)
        checkAnswer();
}

void TNorma::loadQuestion()
{
    const TBlockForm *block = blockForm(unit2::I);
    if (!block) return;

    uncheck(RadioButton1);
    uncheck(RadioButton2);
    uncheck(RadioButton3);
    Label1->hide();
    setColor(questionColour);
    Button4->setText(Check);

    // Group J of the list, or in a round of mistakes the next group missed: the word, three
    // spellings, the number of the right one. A read past the end or a number line that is
    // no number throws and ends the click here.
    qint32 first = listlayout::group(J);
    if (Mistakes.inRound()) {
        const std::optional<int> missed = Mistakes.nextOfRound();
        if (!missed) {
            TOTV = 0;
            SpeakerButton->setWord(QString());
            endRun();
            return;
        }
        first = *missed;
    }
    const TWordList &list = block->Norm;
    setQuestion(Edit1, list[first]);
    setChoice(RadioButton1, list[first + 1]);
    setChoice(RadioButton2, list[first + 2]);
    setChoice(RadioButton3, list[first + 3]);
    TOTV = StrToInt(list[first + listlayout::numberLine]);
    SpeakerButton->setWord(TOTV == 0 ? QString() : spokenWord(list[first + TOTV]));

    if (TOTV == 0) {
        endRun();
    } else {
        questionAsked(first);
        announce(Edit1);
        RadioButton1->setFocus();
    }
}

void TNorma::endRun()
{
    Label2->hide();
    Edit1->hide();
    Button4->hide();
    RadioButton1->hide();
    RadioButton2->hide();
    RadioButton3->hide();
    // J answers were judged, A of them right: at least half (rounded down) is good.
    if (A < J / 2) {
        say(QStringLiteral("Ты сделал много ошибок. Повтори слова!"));
    } else {
        say(QStringLiteral("Молодец! Ты хорошо знаешь слова"));
        Image1->show();
    }
    Label1->show();
    // Nothing on the end display leaves the window by one key press by accident.
    Label1->setFocus();
    announce(Label1);
    offerMistakes();
}

void TNorma::ResultButtonClick() { leaveFor(WindowId::ResultForTeacher); }

// Работа над ошибками: the groups answered wrong, judged and counted as a run of their own.
void TNorma::MistakesButtonClick()
{
    if (!blockForm(unit2::I)) return;
    startMistakesRound();
    J = 0;
    A = 0;
    Image1->hide();
    Edit1->show();
    Button4->show();
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) button->show();
    loadQuestion();
}

void TNorma::checkAnswer()
{
    // OTV holds the number selected last. With no radio button selected now nothing was
    // answered, and that is never right, whatever was selected before.
    if (anySelected() && OTV == TOTV) {
        say(Praise);
        Label1->show();
        Button4->setText(Next);
        uncheck(RadioButton1);
        uncheck(RadioButton2);
        uncheck(RadioButton3);
        setColor(RightColour);
        ++J;
        ++A;
        SpeakerButton->rightAnswer();
    } else {
        // The wrong choice stays selected; the right spelling is not given away.
        Mistakes.missed();
        say(QStringLiteral("Неправильный ответ!"));
        Label1->show();
        setColor(WrongColour);
        Button4->setText(Next);
        ++J;
    }
    announce(Label1);
    Button4->setFocus();
}

bool TNorma::anySelected() const
{
    return RadioButton1->isChecked() || RadioButton2->isChecked() || RadioButton3->isChecked();
}

void TNorma::say(const QString &text)
{
    Label1->setText(text);
    placeAbove(Label1, Button4);
    // A verdict wider than the space beside Button4 is kept inside the window.
    Label1->move(qBound(0, Label1->x(), width() - Label1->width()), Label1->y());
}

void TNorma::Button2Click() { leaveFor(WindowId::MainPage); }

void TNorma::Button3Click() { leaveFor(levelChoiceWindow()); }

void TNorma::RadioButton1Change() { OTV = 1; }

void TNorma::RadioButton2Change() { OTV = 2; }

void TNorma::RadioButton3Change() { OTV = 3; }

// A new run.
void TNorma::FormShow()
{
    A = 0;
    J = 0;
    Mistakes.newRun();
}

// The end of the run, back to the start state for the next visit. Label2 stays as it is, the
// selection too (the next load clears it), and A is reset when the window is shown.
void TNorma::FormHide()
{
    endVisit();
    endChoiceRun({Edit1, Button4, {RadioButton1, RadioButton2, RadioButton3}, Label1, Image1, questionColour});
    J = 0;
}
