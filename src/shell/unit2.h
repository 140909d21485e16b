#pragma once
// Выбор уровня

#include "app/form.h"
#include "ui_unit2.h"

#include <vector>

class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    enum Level { easy, normal, hard };

    // One level button: the block it practises and the level whose test window it opens.
    struct LevelButton {
        QPushButton *button;
        qint32 block;
        Level level;
    };
    const std::vector<LevelButton> &levelButtons() const { return m_levelButtons; }

protected:
    void FormShow() override;
    void FormHide() override;

    // All 45 level buttons (Button1 … Button9, Button11 … Button46) follow one rule, so they
    // share this handler, which takes the button's row.
    void LevelButtonClick(const LevelButton &row);
    void bGeneralPageClick();
    void Button10Click();

private:
    std::vector<LevelButton> m_levelButtons;
};

extern TForm2 *Form2;

namespace unit2 {
// The chosen block number: 0 at start, then 1..15, written by the level buttons.
extern qint32 I;
} // namespace unit2
