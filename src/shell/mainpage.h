// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main page: the program's title page, the first window shown.

#include "widgets/form.h"
#include "ui_mainpage.h"

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    void Button1Click();  // START: to the module chooser
    void Button2Click();  // to the About window

    QWidget *openingFocus() const override { return Button1; }
};

extern TForm1 *Form1;
