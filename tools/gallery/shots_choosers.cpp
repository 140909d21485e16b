// SPDX-License-Identifier: GPL-3.0-or-later
// The module chooser (plain and with a hover colour) and the block and level chooser with
// the panel of every module.

#include "gallery.h"

#include "support/trainertest.h"

#include "shell/levelchooser.h"
#include "shell/modulechooser.h"

#include <QCoreApplication>
#include <QEnterEvent>

void shootChoosers(Gallery &gallery)
{
    goTo(Form3);
    gallery.shoot(Form3, QStringLiteral("form3-plain"));

    // The pointer on "Module 3": the window takes its hover colour.
    const QPointF inside(Form3->Button4->rect().center());
    QEnterEvent enter(inside, Form3->Button4->mapTo(Form3, inside), Form3->Button4->mapToGlobal(inside));
    QCoreApplication::sendEvent(Form3->Button4, &enter);
    gallery.shoot(Form3, QStringLiteral("form3-hover-module3"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Form3->Button4, &leave);

    QPushButton *const moduleButtons[] = {Form3->Button2, Form3->Button3, Form3->Button4, Form3->Button5,
                                          Form3->Button6};
    for (int module = 1; module <= 5; ++module) {
        moduleButtons[module - 1]->click();
        gallery.shoot(Form2, QStringLiteral("form2-module%1").arg(module));
        Form2->Button10->click();
    }
}
