// SPDX-License-Identifier: GPL-3.0-or-later
#include "uabout.h"

#include "toolkit/errorreport.h"
#include "toolkit/handover.h"
#include "shell/unit1.h"

TfAbout *fAbout = nullptr;

TfAbout::TfAbout(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    applyDesign();
    connectHandler(Button1, &QPushButton::clicked, this, &TfAbout::Button1Click);
}

// Form1 is read at click time, so the main page need not exist yet when this window is built.
void TfAbout::Button1Click() { handOver(this, Form1); }
