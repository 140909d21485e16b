// SPDX-License-Identifier: GPL-3.0-or-later
// The box that asks to save the list before the program ends, and the one that says why it
// could not be saved.
#include "savebeforeend.h"

#include "widgets/appearance.h"
#include "widgets/picture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The own-words window's light green and its buttons' font; the question in bold.
void giveOwnWordsLook(QMessageBox &box, const QString &name)
{
    box.setObjectName(name);
    applyAppearance(&box, QStringLiteral("font: 19px \"Arial\"; color: #1B3A12; background-color: #E8F8E0;"));
    if (auto *question = box.findChild<QWidget *>(QStringLiteral("qt_msgbox_label")))
        applyAppearance(question, QStringLiteral("font: bold 21px \"Arial\";"));
    for (QAbstractButton *button : box.buttons())
        applyAppearance(button, QStringLiteral("font: 19px \"Arial\"; color: #000000;"));
    // The pencil of the own-words window, at a third of its size.
    const PictureSet pencil(QStringLiteral(":/art/own_words_pencil.svg"));
    if (pencil.isValid()) {
        const QSize size = pencil.size() / 3;
        box.setIconPixmap(pencil.stretched(size, box.devicePixelRatioF()));
    }
}

}  // namespace

SaveBeforeEnd askSaveBeforeEnd(QWidget *window)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                    QStringLiteral("Сохранить список слов перед выходом?"), QMessageBox::NoButton, window);
    box.setInformativeText(QStringLiteral("Список в окне «Свои слова» не сохранён. "
                                          "Если не сохранить его, он пропадёт, когда программа закроется."));
    QPushButton *save = box.addButton(QStringLiteral("Сохранить…"), QMessageBox::AcceptRole);
    QPushButton *dontSave = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    giveOwnWordsLook(box, QStringLiteral("SaveBeforeEndBox"));
    box.exec();
    if (box.clickedButton() == save) return SaveBeforeEnd::Save;
    if (box.clickedButton() == dontSave) return SaveBeforeEnd::DontSave;
    return SaveBeforeEnd::Cancel;
}

void tellSaveFailed(QWidget *window, const QString &why)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), why, QMessageBox::Ok, window);
    box.setInformativeText(QStringLiteral("Программа не закрылась: список остался в окне «Свои слова»."));
    giveOwnWordsLook(box, QStringLiteral("SaveFailedBox"));
    box.exec();
}
