#pragma once
// Лёгкий уровень

#include "app/form.h"
#include "ui_unit3.h"

class TEasy : public TForm, public Ui::TEasy {
    Q_OBJECT

public:
    explicit TEasy(QWidget *parent = nullptr);
};

extern TEasy *Easy;
