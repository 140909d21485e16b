// SPDX-License-Identifier: GPL-3.0-or-later
// The module chooser: five module buttons with their hover colours.
#include "modulechooser.h"

#include "toolkit/colors.h"
#include "toolkit/errorreport.h"
#include "toolkit/handover.h"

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

    // The hover colours of Modules 1 to 4 are the colours of their panels in the block and
    // level chooser; Module 5 has a shade of its own.
    m_moduleButtons = {{
        {Button2, 1, QColor(0xFD, 0xDB, 0xEE)},
        {Button3, 2, QColor(0xDD, 0xF3, 0xFF)},
        {Button4, 3, QColor(0xCA, 0xFF, 0xC6)},
        {Button5, 4, QColor(0xA7, 0xBD, 0xFE)},
        {Button6, 5, QColor(0xE0, 0xBE, 0xEB)},
    }};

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

void TForm3::ModuleButtonMouseEnter(const ModuleButton &row) { setColor(row.hover); }

void TForm3::ModuleButtonMouseLeave(const ModuleButton &) { setColor(clInfoBk()); }

void TForm3::finishDesign()
{
    // The title labels size themselves to their text; they keep the window's colour.
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5}) label->adjustSize();
}

void TForm3::Button1Click() { handOver(this, WindowId::MainPage); }

void TForm3::OwnWordsButtonClick() { handOver(this, WindowId::OwnWords); }
