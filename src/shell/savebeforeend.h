// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question asked before the program ends while the own-words list is not saved, and the
// message when saving it then fails; small boxes in the own-words window's colours.

class QString;
class QWidget;

enum class SaveBeforeEnd { Save, DontSave, Cancel };

// Asks over `window` whether to save the list before the program ends. Escape, and the
// box's own close button, answer Cancel.
SaveBeforeEnd askSaveBeforeEnd(QWidget *window);

// Says over `window` why the list was not saved; the program stays open with it.
void tellSaveFailed(QWidget *window, const QString &why);
