// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the test windows ask the pupil to do, which a printed worksheet asks in the same
// words. The easy and normal windows carry theirs in their forms (Label2), as these read.

#include <QString>

namespace tasklines {

inline const QString easy = QStringLiteral("Выбери пропущенные буквы");
inline const QString normal = QStringLiteral("Выбери правильный вариант перевода");
inline const QString hard = QStringLiteral("Составь верное слово из данных букв!");
inline const QString dictation = QStringLiteral("Послушай и напиши по-английски!");
inline const QString smallLetters = QStringLiteral("Все слова пиши строчными буквами");

}  // namespace tasklines
