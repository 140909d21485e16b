// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Выбор уровня: the block and level chooser. It shows the panel of the chosen module, and
// each of its 45 level buttons writes its block number to I and opens its level's test.

#include "practice/chosenblock.h"
#include "widgets/form.h"
#include "ui_levelchooser.h"
#include "wordbanks/blocktable.h"

#include <array>
#include <vector>

// The chooser's controls of a block, by their names in the form: the label that shows its
// title and its buttons for the easy, normal and hard levels (in the order of Level).
struct BlockControls {
    int block;
    const char *titleLabel;
    std::array<const char *, 3> levelButtons;
};

// The controls of a block number of the block table.
const BlockControls &controlsOf(int block);

// The panel of the form that shows a module's blocks; nullptr outside 1..5.
const char *modulePanel(int module);

class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT

public:
    // Also gives I its start value.
    explicit TForm2(QWidget *parent = nullptr);

    // One level button: the block it practises and the level whose test window it opens.
    struct LevelButton {
        QPushButton *button;
        qint32 block;
        Level level;
    };

    // All 45 level buttons (Button1 … Button9, Button11 … Button46) follow one rule, so they
    // share this handler, which takes the button's row.
    void LevelButtonClick(const LevelButton &row);
    void bGeneralPageClick();  // to the main page
    void Button10Click();      // to the module chooser

    // The easy level of the first block of the panel shown.
    QWidget *openingFocus() const override;

    // The colour of the panel of a module, 1..5, as the form gives it.
    QColor panelColour(int module) const;

protected:
    void finishDesign() override;
    void FormShow() override;
    void FormHide() override;

private:
    std::vector<LevelButton> m_levelButtons;
};

extern TForm2 *Form2;
