// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: a page of text about the program and a way back to the main page.

#include "widgets/form.h"
#include "ui_about.h"

class TfAbout : public TForm, public Ui::TfAbout {
    Q_OBJECT

public:
    explicit TfAbout(QWidget *parent = nullptr);

    void Button1Click();  // back to the main page

    QWidget *openingFocus() const override { return Button1; }
};

extern TfAbout *fAbout;
