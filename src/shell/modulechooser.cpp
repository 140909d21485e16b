// SPDX-License-Identifier: GPL-3.0-or-later
// The module chooser: five module buttons with their hover colours.
#include "modulechooser.h"

#include "practice/windowid.h"
#include "shell/levelchooser.h"
#include "widgets/colors.h"
#include "widgets/errorreport.h"

#include <QEvent>

TForm3 *Form3 = nullptr;

namespace unit6 {
quint8 MODULE = 0;
}

TForm3::TForm3(QWidget *parent) : TForm(parent), m_moduleButtons{}
{
    unit6::MODULE = 0;
    setupUi(this);
    setColor(clInfoBk());
    applyDesign();
    setGuidePage(QStringLiteral("course.html#choosers"));

    m_moduleButtons = {{{Button2, 1}, {Button3, 2}, {Button4, 3}, {Button5, 4}, {Button6, 5}}};

    // A screen reader hears each module with its title, which stands over its button.
    const QLabel *titles[] = {Label1, Label2, Label3, Label4, Label5};
    for (const ModuleButton &row : m_moduleButtons)
        row.button->setAccessibleName(row.button->text() + QStringLiteral(", ")
                                      + titles[row.module - 1]->text().trimmed());

    for (const ModuleButton &row : m_moduleButtons) {
        connect(row.button, &QPushButton::clicked, this, [this, &row] { runHandler([&] { ModuleButtonClick(row); }); });
        row.button->installEventFilter(this);
    }
    connectHandler(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connectHandler(OwnWordsButton, &QPushButton::clicked, this, &TForm3::OwnWordsButtonClick);
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (const ModuleButton &row : m_moduleButtons) {
            if (row.button != watched) continue;
            if (event->type() == QEvent::Enter)
                runHandler([&] { ModuleButtonMouseEnter(row); });
            else
                runHandler([&] { ModuleButtonMouseLeave(row); });
        }
    }
    return TForm::eventFilter(watched, event);
}

void TForm3::ModuleButtonClick(const ModuleButton &row)
{
    // The block and level chooser reads MODULE while it is being shown, so write it first.
    unit6::MODULE = row.module;
    handOver(this, WindowId::LevelChooser);
}

QColor TForm3::hoverColour(const ModuleButton &row)
{
    // Modules 1 to 4 take the colour of their panel in the block and level chooser; Module 5
    // has a shade of its own.
    return row.module == 5 ? QColor(0xE0, 0xBE, 0xEB) : Form2->panelColour(row.module);
}

void TForm3::ModuleButtonMouseEnter(const ModuleButton &row) { setColor(hoverColour(row)); }

void TForm3::ModuleButtonMouseLeave(const ModuleButton &) { setColor(clInfoBk()); }

void TForm3::finishDesign()
{
    // The title labels size themselves to their text; they keep the window's colour.
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5}) label->adjustSize();
}

void TForm3::Button1Click() { handOver(this, WindowId::MainPage); }

void TForm3::OwnWordsButtonClick() { handOver(this, WindowId::OwnWords); }
