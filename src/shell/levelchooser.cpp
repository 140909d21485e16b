// SPDX-License-Identifier: GPL-3.0-or-later
// The block and level chooser: the module panels, the titles and the 45 level buttons.
#include "levelchooser.h"

#include "practice/windowid.h"
#include "shell/modulechooser.h"
#include "widgets/errorreport.h"

TForm2 *Form2 = nullptr;

namespace {

// In the order of the block table.
const std::array<BlockControls, blockCount> blockControls = {{
    {1, "Label1", {"Button1", "Button2", "Button3"}},
    {2, "Label2", {"Button4", "Button5", "Button6"}},
    {3, "Label3", {"Button7", "Button8", "Button9"}},
    {4, "Label5", {"Button11", "Button12", "Button13"}},
    {5, "Label7", {"Button14", "Button15", "Button16"}},
    {6, "Label8", {"Button17", "Button18", "Button19"}},
    {7, "Label10", {"Button20", "Button21", "Button22"}},
    {8, "Label11", {"Button23", "Button24", "Button25"}},
    {9, "Label12", {"Button28", "Button27", "Button26"}},
    {10, "Label14", {"Button29", "Button30", "Button31"}},
    {11, "Label15", {"Button32", "Button33", "Button34"}},
    {12, "Label16", {"Button37", "Button36", "Button35"}},
    {13, "Label18", {"Button38", "Button39", "Button40"}},
    {14, "Label19", {"Button41", "Button42", "Button43"}},
    {15, "Label20", {"Button46", "Button45", "Button44"}},
}};

}  // namespace

const BlockControls &controlsOf(int block)
{
    Q_ASSERT(blockInfo(block));
    return blockControls[std::size_t(block - 1)];
}

const char *modulePanel(int module)
{
    static const char *const panels[5] = {"module1", "module2", "module3", "Panel1", "module5"};
    if (module < 1 || module > 5) return nullptr;
    return panels[module - 1];
}

TForm2::TForm2(QWidget *parent) : TForm(parent)
{
    unit2::I = 0;
    setupUi(this);
    applyDesign();
    setGuidePage(QStringLiteral("course.html#choosers"));

    // The title and the level buttons of every block, as the block table names them.
    for (const BlockInfo &block : blockTable) {
        const BlockControls &controls = controlsOf(block.number);
        Q_ASSERT(controls.block == block.number);
        auto *title = findChild<QLabel *>(QLatin1String(controls.titleLabel));
        Q_ASSERT(title);
        title->setText(QString::fromUtf8(block.title));
        for (Level level : allLevels) {
            auto *button = findChild<QPushButton *>(QLatin1String(controls.levelButtons[std::size_t(level)]));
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
    handOver(this, testWindow(row.level));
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

QColor TForm2::panelColour(int module) const
{
    return findChild<QFrame *>(QLatin1String(modulePanel(module)))->palette().color(QPalette::Window);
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
