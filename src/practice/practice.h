// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three test windows share: the captions of the main button, which carry the
// state of a run, the praise, and the verdict colours of the easy and normal levels.

#include "widgets/accessibility.h"
#include "widgets/colors.h"
#include "widgets/form.h"
#include "widgets/windowscale.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QString>

namespace Practice {

// Captions of the main button: before a run, while an answer waits to be judged, and after
// a judged answer (easy and normal levels "Далее", hard level "Дальше").
inline const QString Start = QStringLiteral("Начать");
inline const QString Check = QStringLiteral("Проверить");
inline const QString Next = QStringLiteral("Далее");
inline const QString NextWord = QStringLiteral("Дальше");

inline const QString Praise = QStringLiteral("Молодец!");

// Window colours after a right and after a wrong answer, easy and normal levels.
inline const QColor RightColour = tkColor(0x99FF80);  // light green
inline const QColor WrongColour = tkColor(0x8086FF);  // light red

// A screen reader reads a choice's caption; an empty choice still needs a name.
inline void nameChoice(QRadioButton *button)
{
    button->setAccessibleName(button->text().isEmpty() ? QStringLiteral("Вариант ответа, пока пустой") : QString());
    describeChoice(button);
}

// Sets an answer as a radio button's caption; the button fits itself to it, within its window.
inline void setChoice(QRadioButton *button, const QString &text)
{
    button->setText(text);
    fitAcross(button, button->window()->width() - button->x() - scaled(8));
    button->adjustSize();
    nameChoice(button);
}

// Sets the word of a question into its box, whole: a long word of a teacher's list takes a
// smaller font.
inline void setQuestion(QLineEdit *box, const QString &text)
{
    box->setText(text);
    fitAcross(box, box->width());
}

}  // namespace Practice
