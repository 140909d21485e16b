// SPDX-License-Identifier: GPL-3.0-or-later
// The block and level chooser: the module panels, the titles and the 45 level buttons.
#include "levelchooser.h"

#include "shell/modulechooser.h"
#include "toolkit/errorreport.h"
#include "toolkit/handover.h"

TForm2 *Form2 = nullptr;

namespace {

// The test window of a level.
WindowId levelWindow(Level level)
{
    switch (level) {
    case Level::Easy: return WindowId::Easy;
    case Level::Normal: return WindowId::Normal;
    case Level::Hard: return WindowId::Hard;
    }
    Q_UNREACHABLE();
}

}  // namespace

TForm2::TForm2(QWidget *parent) : TForm(parent)
{
    unit2::I = 0;
    setupUi(this);
    applyDesign();

    // The title and the level buttons of every block, as the block table names them.
    for (const BlockInfo &block : blockTable) {
        auto *title = findChild<QLabel *>(QLatin1String(block.titleLabel));
        Q_ASSERT(title);
        title->setText(QString::fromUtf8(block.title));
        for (Level level : {Level::Easy, Level::Normal, Level::Hard}) {
            auto *button = findChild<QPushButton *>(QLatin1String(block.levelButtons[int(level)]));
            Q_ASSERT(button);
            m_levelButtons.push_back({button, block.number, level});
            // A screen reader names the block with the level; a comma, since a dash is read aloud.
            button->setAccessibleName(
                QStringLiteral("%1, %2").arg(button->text(), QString::fromUtf8(block.title).trimmed()));
        }
    }

    // The vector is complete, so the rows keep their addresses.
    for (const LevelButton &row : m_levelButtons)
        connect(row.button, &QPushButton::clicked, this, [this, &row] { runHandler([&] { LevelButtonClick(row); }); });
    connectHandler(bGeneralPage, &QPushButton::clicked, this, &TForm2::bGeneralPageClick);
    connectHandler(Button10, &QPushButton::clicked, this, &TForm2::Button10Click);
}

void TForm2::LevelButtonClick(const LevelButton &row)
{
    // The test window reads I only when its start button is pressed, after this returns.
    unit2::I = row.block;
    handOver(this, levelWindow(row.level));
}

void TForm2::bGeneralPageClick() { handOver(this, WindowId::MainPage); }

void TForm2::Button10Click() { handOver(this, WindowId::ModuleChooser); }

void TForm2::finishDesign()
{
    // Labels size themselves to their text from their stored top-left corner.
    for (QLabel *label : findChildren<QLabel *>()) label->adjustSize();
}

QWidget *TForm2::openingFocus() const
{
    for (const LevelButton &row : m_levelButtons)
        if (row.level == Level::Easy && row.button->isVisible()) return row.button;
    return Button10;
}

void TForm2::FormShow()
{
    // The window colour that goes with each module's panel, Modules 1 to 5.
    const QColor windowColours[] = {QColor(0xFF, 0xEA, 0xFE), QColor(0xEA, 0xF3, 0xFF), QColor(0xE1, 0xFF, 0xDD),
                                    QColor(0xD9, 0xE3, 0xFF), QColor(0xFD, 0xE8, 0xFF)};
    const quint8 module = unit6::MODULE;
    // No module chosen (or one out of range): no panel, and the colour stays.
    const char *panelName = modulePanel(module);
    if (!panelName) return;
    auto *panel = findChild<QFrame *>(QLatin1String(panelName));
    // Every panel takes the place of the Module 4 panel.
    panel->move(Panel1->pos());
    panel->show();
    setColor(windowColours[module - 1]);
}

void TForm2::FormHide()
{
    for (QFrame *panel : {Panel1, module5, module1, module2, module3}) panel->hide();
}
