// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving the own-words window as a teacher does: reached from the module chooser, a list
// pasted or typed into its box, a file or text dragged onto it.

#include <QString>
#include <QStringList>

class QMimeData;
class QWidget;

// From the window shown now to the module chooser, then «Свои слова».
void openOwnWords();

// Replaces the box's text through the clipboard and Ctrl+V, as a paste from a spreadsheet.
void pasteList(const QString &text);

// Types text key by key, as a keyboard on the right layout delivers it: each character one
// key event carrying it, a line break the Return key.
void typeInto(QWidget *widget, const QString &text);

// Drags `data` from outside the program onto the list box and drops it there, as the
// window system delivers a drag: enter, move, drop.
void dropOnTheBox(QMimeData *data);

// The question asked before the program ends while the list is not saved, answered the
// moment it shows, as long as this lives: a real click on the button with the caption
// `answer` («Сохранить…», «Не сохранять», «Отмена»), or Escape where `answer` is "Escape".
// The message that a save failed is read and closed with its button.
class SaveQuestionAnswerer {
public:
    explicit SaveQuestionAnswerer(const QString &answer);
    ~SaveQuestionAnswerer();
    SaveQuestionAnswerer(const SaveQuestionAnswerer &) = delete;
    SaveQuestionAnswerer &operator=(const SaveQuestionAnswerer &) = delete;

    int asked = 0;         // how many times the question showed
    QString question;      // its text and explanation, as last shown
    QStringList failures;  // the messages that a save failed

private:
    class QTimer *m_poll;
};
