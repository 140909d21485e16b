#include "unit2.h"

#include "app/errorreport.h"
#include "app/handover.h"
#include "practice/normal.h"
#include "practice/unit3.h"
#include "practice/unit4.h"
#include "shell/unit1.h"
#include "shell/unit6.h"

TForm2 *Form2 = nullptr;

namespace unit2 {
qint32 I = 0;
}

namespace {

// The test window of a level; looked up at click time, since the test windows are built
// after this one.
TForm *levelWindow(TForm2::Level level)
{
    switch (level) {
    case TForm2::easy: return Easy;
    case TForm2::normal: return Norma;
    case TForm2::hard: return Hard;
    }
    return nullptr;
}

} // namespace

TForm2::TForm2(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    applyDesign();

    // Block numbers: 1-3 Module 4, 4-6 Module 5, 7-9 Module 1, 10-12 Module 2, 13-15 Module 3.
    m_levelButtons = {
        {Button1, 1, easy},   {Button2, 1, normal},  {Button3, 1, hard},
        {Button4, 2, easy},   {Button5, 2, normal},  {Button6, 2, hard},
        {Button7, 3, easy},   {Button8, 3, normal},  {Button9, 3, hard},
        {Button11, 4, easy},  {Button12, 4, normal}, {Button13, 4, hard},
        {Button14, 5, easy},  {Button15, 5, normal}, {Button16, 5, hard},
        {Button17, 6, easy},  {Button18, 6, normal}, {Button19, 6, hard},
        {Button20, 7, easy},  {Button21, 7, normal}, {Button22, 7, hard},
        {Button23, 8, easy},  {Button24, 8, normal}, {Button25, 8, hard},
        {Button28, 9, easy},  {Button27, 9, normal}, {Button26, 9, hard},
        {Button29, 10, easy}, {Button30, 10, normal}, {Button31, 10, hard},
        {Button32, 11, easy}, {Button33, 11, normal}, {Button34, 11, hard},
        {Button37, 12, easy}, {Button36, 12, normal}, {Button35, 12, hard},
        {Button38, 13, easy}, {Button39, 13, normal}, {Button40, 13, hard},
        {Button41, 14, easy}, {Button42, 14, normal}, {Button43, 14, hard},
        {Button46, 15, easy}, {Button45, 15, normal}, {Button44, 15, hard},
    };

    // Labels size themselves to their text from their stored top-left corner.
    for (QLabel *label : findChildren<QLabel *>()) label->adjustSize();

    // The vector is complete, so the rows keep their addresses.
    for (const LevelButton &row : m_levelButtons)
        connect(row.button, &QPushButton::clicked, this, [this, &row] { runHandler([&] { LevelButtonClick(row); }); });
    connectHandler(bGeneralPage, &QPushButton::clicked, this, &TForm2::bGeneralPageClick);
    connectHandler(Button10, &QPushButton::clicked, this, &TForm2::Button10Click);
}

void TForm2::FormShow()
{
    struct ModulePanel {
        QWidget *panel;
        QColor window;
    };
    const ModulePanel panels[] = {
        {module1, QColor(0xFF, 0xEA, 0xFE)},
        {module2, QColor(0xEA, 0xF3, 0xFF)},
        {module3, QColor(0xE1, 0xFF, 0xDD)},
        {Panel1, QColor(0xD9, 0xE3, 0xFF)},
        {module5, QColor(0xFD, 0xE8, 0xFF)},
    };
    const quint8 module = unit6::MODULE;
    // No module chosen (or one out of range): no panel, and the colour stays.
    if (module < 1 || module > 5) return;
    const ModulePanel &chosen = panels[module - 1];
    // Every panel takes the place of the Module 4 panel.
    chosen.panel->move(Panel1->pos());
    chosen.panel->show();
    setColor(chosen.window);
}

void TForm2::FormHide()
{
    for (QFrame *panel : {Panel1, module5, module1, module2, module3}) panel->hide();
}

void TForm2::LevelButtonClick(const LevelButton &row)
{
    // The test window reads I only when its start button is pressed, after this returns.
    unit2::I = row.block;
    handOver(this, levelWindow(row.level));
}

void TForm2::bGeneralPageClick() { handOver(this, Form1); }

void TForm2::Button10Click() { handOver(this, Form3); }
