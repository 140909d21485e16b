// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Выбор модуля

#include "widgets/form.h"
#include "ui_modulechooser.h"

#include <QColor>
#include <array>

class TForm3 : public TForm, public Ui::TForm3 {
    Q_OBJECT

public:
    // Also gives MODULE its start value.
    explicit TForm3(QWidget *parent = nullptr);

    // One module button and the module it stands for.
    struct ModuleButton {
        QPushButton *button;
        quint8 module;
    };

    // The five module buttons (Button2 … Button6) behave alike, so each event has one
    // handler that takes the button's row.
    void ModuleButtonClick(const ModuleButton &row);
    void ModuleButtonMouseEnter(const ModuleButton &row);
    void ModuleButtonMouseLeave(const ModuleButton &row);
    void Button1Click();         // to the main page
    void OwnWordsButtonClick();  // to the own-words window

    QWidget *openingFocus() const override { return Button2; }

    // The window colour while the pointer is on a module's button.
    static QColor hoverColour(const ModuleButton &row);

protected:
    void finishDesign() override;
    // Pointer enter and leave of the module buttons arrive here.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<ModuleButton, 5> m_moduleButtons;
};

extern TForm3 *Form3;

namespace unit6 {
// The module whose panel the block and level chooser shows: 0 at start, then 1..5.
extern quint8 MODULE;
}  // namespace unit6
