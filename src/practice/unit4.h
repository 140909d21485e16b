#pragma once
// Сложный уровень

#include "app/form.h"
#include "ui_unit4.h"

class THard : public TForm, public Ui::THard {
    Q_OBJECT

public:
    explicit THard(QWidget *parent = nullptr);
};

extern THard *Hard;
