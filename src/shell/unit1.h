/*
 * Declares the main page and Form1, the pointer other windows hand over to.
 */
#pragma once
// Главная страница

#include "app/form.h"
#include "ui_unit1.h"

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
};

extern TForm1 *Form1;
