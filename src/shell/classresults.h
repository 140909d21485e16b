// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Результаты учеников: the teacher pastes the result links the pupils sent back (one, or a
// whole chat copied at once with its other messages), or opens or drops a file holding them,
// and reads a table of the runs, one row a run and the rows of a pupil together, and the
// class's hard words, most missed first. «Слова для повторения» makes those words a new list
// in the own-words window; «Сохранить таблицу…» saves the table for a spreadsheet. The table
// lives until the window is left.

#include "widgets/form.h"
#include "ui_classresults.h"
#include "wordbanks/pupilresult.h"

struct OpenedFile;

class TClassResults : public TForm, public Ui::TClassResults {
    Q_OBJECT

public:
    explicit TClassResults(QWidget *parent = nullptr);

    // The links in the paste box into the table; the box keeps what could not be read.
    void AddButtonClick();
    // A text file of links into the table (dropped on the window too).
    void OpenButtonClick();
    void SaveTableButtonClick();
    // The hard words as a new list in the own-words window, not saved yet.
    void RepeatButtonClick();
    void HelpButtonClick();
    void BackButtonClick();  // to the own-words window; the table goes

    // Reads the result in the fragment of a link the page was opened with.
    void openLink(const QString &fragment);

    const ResultTable &results() const { return m_results; }

    QWidget *openingFocus() const override { return PasteEdit; }

protected:
    void FormHide() override;
    void finishDesign() override;

private:
    // Reads the links in `text`; true when every link in it was read.
    bool addLinks(QStringView text, const QString &where);
    void openFile(const OpenedFile &file);
    void fillTables();

    ResultTable m_results;
};

extern TClassResults *ClassResults;
