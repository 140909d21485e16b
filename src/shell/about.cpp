// SPDX-License-Identifier: GPL-3.0-or-later
// The About window and its way back.
#include "about.h"

#include "widgets/errorreport.h"
#include "practice/windowid.h"
#include "widgets/version.h"

TfAbout *fAbout = nullptr;

TfAbout::TfAbout(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    // The form holds the text with a place for the version.
    Label1->setText(Label1->text().arg(QStringLiteral(TRAINER_VERSION)));
    applyDesign();
    connectHandler(Button1, &QPushButton::clicked, this, &TfAbout::Button1Click);
}

void TfAbout::Button1Click() { handOver(this, WindowId::MainPage); }
