/*
 * Declares the About window, which inherits its controls from Ui::TfAbout.
 */
#pragma once
// О проекте

#include "app/form.h"
#include "ui_uabout.h"

class TfAbout : public TForm, public Ui::TfAbout {
    Q_OBJECT

public:
    explicit TfAbout(QWidget *parent = nullptr);
};

extern TfAbout *fAbout;
