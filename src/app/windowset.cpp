// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowset.h"

#include "toolkit/picture.h"
#include "toolkit/speakerbutton.h"
#include "practice/normal.h"
#include "practice/unit3.h"
#include "practice/unit4.h"
#include "shell/uabout.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit6.h"

#include <QApplication>
#include <QIcon>

void createWindowSet()
{
    QApplication::setWindowIcon(trainerIcon());
    // A new run speaks after right answers until the pupil turns it off.
    TSpeakerButton::setSpeaksAfterRightAnswers(true);
    // In the order of the window set; the main page first.
    Form1 = new TForm1;
    Form2 = new TForm2;
    Easy = new TEasy;
    Norma = new TNorma;
    Hard = new THard;
    fAbout = new TfAbout;
    Form3 = new TForm3;
}

void destroyWindowSet()
{
    delete Form3;
    delete fAbout;
    delete Hard;
    delete Norma;
    delete Easy;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Easy = nullptr;
    Norma = nullptr;
    Hard = nullptr;
    fAbout = nullptr;
    Form3 = nullptr;
}
