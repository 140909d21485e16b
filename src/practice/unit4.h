#pragma once
// Сложный уровень: the letters of a word are shown mixed up, the pupil types the word.

#include "app/form.h"
#include "ui_unit4.h"

#include <QString>

class THard : public TForm, public Ui::THard {
    Q_OBJECT

public:
    explicit THard(QWidget *parent = nullptr);

    void Button1Click();  // one step of the run, chosen by the caption of Button1
    void Edit1Change();   // keeps OTV equal to the text of Edit1
    void Button2Click();  // to the main page
    void Button3Click();  // back to the block and level choice

protected:
    void FormShow() override;  // a new run: Ready, first word

private:
    void loadStep(const class TWordList &list);
    void checkStep();
    void leaveTo(TForm *target);
    // Label1 sizes itself to its caption and stays centred on top of Edit1.
    void setLabel1(const QString &caption);
    // The task line, and the praise headline on the end screen.
    void setLabel3(const QString &caption);
};

extern THard *Hard;

namespace unit4 {
// Number of the current word pair of the hard-level list, counted from 0.
extern qint32 A;
// The pupil's answer, always the text of Edit1.
extern QString OTV;
// The right word of the current word pair.
extern QString TOTV;
} // namespace unit4
