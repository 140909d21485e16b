#pragma once
// Выбор модуля

#include "app/form.h"
#include "ui_unit6.h"

class TForm3 : public TForm, public Ui::TForm3 {
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
};

extern TForm3 *Form3;

namespace unit6 {
// The module whose panel the block and level chooser shows: 0 at start, then 1..5.
extern quint8 MODULE;
} // namespace unit6
