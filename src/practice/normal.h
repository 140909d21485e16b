#pragma once
// Средняя сложность

#include "app/form.h"
#include "ui_normal.h"

class TNorma : public TForm, public Ui::TNorma {
    Q_OBJECT

public:
    explicit TNorma(QWidget *parent = nullptr);
};

extern TNorma *Norma;
