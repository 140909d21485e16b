#include "unit3.h"

#include "app/colors.h"
#include "app/errorreport.h"
#include "app/handover.h"
#include "app/radiobuttons.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "wordbanks/blockforms.h"

#include <QRandomGenerator>

TEasy *Easy = nullptr;

namespace unit3 {
qint32 J = 0, L = 0, B = 0, A = 0, TOTV = 0, OTV = 0;
} // namespace unit3

using namespace unit3;

namespace {

const QColor questionColour = tkColor(0x80FFFF);  // light yellow
const QColor rightColour = tkColor(0x99FF80);     // light green
const QColor wrongColour = tkColor(0x8086FF);     // light red

} // namespace

TEasy::TEasy(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    applyDesign();

    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) button->adjustSize();

    connectHandler(Button1, &QPushButton::clicked, this, &TEasy::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TEasy::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &TEasy::Button3Click);
    connectHandler(RadioButton1, &QRadioButton::toggled, this, &TEasy::RadioButton1Change);
    connectHandler(RadioButton2, &QRadioButton::toggled, this, &TEasy::RadioButton2Change);
    connectHandler(RadioButton3, &QRadioButton::toggled, this, &TEasy::RadioButton3Change);
}

void TEasy::Button1Click()
{
    const QString state = Button1->text();
    const qint32 block = unit2::I;
    if ((state == QStringLiteral("Начать") || state == QStringLiteral("Далее")) && blockForm(block)) {
        showQuestion(block);
    } else if (state == QStringLiteral("Проверить")) {
        checkAnswer();
    }
    // "Начать" or "Далее" with no block chosen does nothing.
}

// Shows the next group of the block's easy list, or the end display at the end marker.
// A failed read or conversion leaves the rest undone, the caption included.
void TEasy::showQuestion(qint32 block)
{
    const TWordList &list = blockForm(block)->Legk;
    qint32 k;
    if (block == 1) {
        // Block 1 holds its groups in pairs asking the same word; show one of each pair at random.
        B = qint32(QRandomGenerator::global()->bounded(2));
        A = B == 0 ? 0 : 5;
        k = L * 5 + A;
    } else {
        k = J * 5;
    }

    Label1->hide();
    setColor(questionColour);

    Edit1->setText(list[k]);
    setChoice(RadioButton1, list[k + 1]);
    setChoice(RadioButton2, list[k + 2]);
    setChoice(RadioButton3, list[k + 3]);
    TOTV = StrToInt(list[k + 4]);
    if (block == 1) L += 2;

    if (TOTV == 0) {
        // End of run: praise and the picture in place of the question.
        Edit1->hide();
        Button1->hide();
        for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) button->hide();
        Image1->show();
        Label1->setText(QStringLiteral("Молодец!"));
        placeAbove(Label1, Edit1);
        Label1->show();
        Label2->hide();
    }
    Button1->setText(QStringLiteral("Проверить"));
}

// Judges the pupil's choice. Only a radio button that is checked now counts as a choice:
// a check with nothing chosen is wrong, even when the number chosen last matches.
void TEasy::checkAnswer()
{
    const bool chosen = RadioButton1->isChecked() || RadioButton2->isChecked() || RadioButton3->isChecked();
    if (chosen && OTV == TOTV) {
        Label1->setText(QStringLiteral("Молодец!"));
        placeAbove(Label1, Edit1);
        Label1->show();
        Button1->setText(QStringLiteral("Далее"));
        for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) uncheck(button);
        setColor(rightColour);
        ++J;
    } else {
        Label1->setText(QStringLiteral("Неправильный ответ! Попробуй ещё раз!"));
        placeAbove(Label1, Edit1);
        Label1->show();
        setColor(wrongColour);
    }
}

void TEasy::setChoice(QRadioButton *button, const QString &text)
{
    button->setText(text);
    button->adjustSize();
}

void TEasy::Button2Click()
{
    handOver(this, Form2);
    Image1->hide();
}

void TEasy::Button3Click()
{
    handOver(this, Form1);
    Image1->hide();
}

void TEasy::FormShow()
{
    Edit1->show();
    Button1->show();
    RadioButton1->show();
    RadioButton2->show();
    RadioButton3->show();
    L = 0;
}

// Back to the start state for the next visit; the checked radio button, OTV, the picture
// and the instruction stay as they are.
void TEasy::FormHide()
{
    setColor(questionColour);
    Button1->setText(QStringLiteral("Начать"));
    Edit1->setText(QString());
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) setChoice(button, QString());
    Label1->hide();
    J = 0;
}

void TEasy::RadioButton1Change() { OTV = 1; }
void TEasy::RadioButton2Change() { OTV = 2; }
void TEasy::RadioButton3Change() { OTV = 3; }
