// SPDX-License-Identifier: GPL-3.0-or-later
// The main page: START and the way to the About window.
#include "mainpage.h"

#include "widgets/colors.h"
#include "widgets/errorreport.h"
#include "practice/windowid.h"
#include "widgets/version.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    // The form holds the caption with a place for the version.
    Label3->setText(Label3->text().arg(QStringLiteral(TRAINER_VERSION)));
    applyDesign();
    // The main page opens centred; every other window inherits that through the hand-over.
    setPosition(poDesktopCenter);

    QPalette startColours = Button1->palette();
    startColours.setColor(QPalette::Button, clAqua);
    Button1->setPalette(startColours);

    connectHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::Button1Click() { handOver(this, WindowId::ModuleChooser); }

void TForm1::Button2Click() { handOver(this, WindowId::About); }
