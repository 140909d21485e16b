#pragma once
// Выбор уровня

#include "app/form.h"
#include "ui_unit2.h"

class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
};

extern TForm2 *Form2;

namespace unit2 {
// The chosen block number: 0 at start, then 1..15, written by the level buttons.
extern qint32 I;
} // namespace unit2
