// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Свои слова: a teacher's or parent's own word list, written or pasted into a box, opened
// from a text file or a link, saved again or shared as a link, and practised at the three
// levels in the test windows, or as a dictation, or printed as a worksheet. A list file
// opens through «Открыть…» (Ctrl+O) or dropped on the window, and saves through
// «Сохранить…» (Ctrl+S); a block of the course can be taken into the box as a list. In the
// browser «Ссылка» shows the list's link as a QR code too. A list not saved is asked about
// before the program ends (or, in the browser, the page is left).

#include "practice/windowid.h"
#include "widgets/form.h"
#include "ui_ownwords.h"

#include <QPointer>

struct OpenedFile;
struct OwnList;
struct SaveResult;

class TOwnWords : public TForm, public Ui::TOwnWords {
    Q_OBJECT

public:
    explicit TOwnWords(QWidget *parent = nullptr);

    // Each level button makes the three levels from the list, with a new draw, and opens its
    // test window; a list that cannot be used is not played, and the message says why.
    void EasyButtonClick();
    void NormalButtonClick();
    void HardButtonClick();
    // A dictation of the list in the hard level's window, if every word of it can be heard.
    void DictationButtonClick();
    // The block chosen in BlockBox into the box, as a list to edit, play or share.
    void TakeBlockButtonClick();
    // A text file into the box; the box's text into a text file; a link that carries the list.
    void OpenButtonClick();
    void SaveButtonClick();
    void LinkButtonClick();
    // The guide's page on lists of one's own, as F1 opens it.
    void HelpButtonClick();
    // A worksheet of the list with its answers, as a PDF document saved where the user says.
    void WorksheetButtonClick();
    // The link's view: its link onto the clipboard again; closed (Escape too).
    void CopyLinkButtonClick();
    void CloseLinkButtonClick();
    void BackButtonClick();  // to the module chooser
    // Результат для учителя: what was played of the list in this visit, to send back; shown
    // once a level of it was played.
    void ResultButtonClick();
    // Результаты учеников: the teacher's table of the results the pupils sent back.
    void ClassResultsButtonClick();
    // The message belongs to the text it was about: an edit takes it away.
    void WordsEditChange();

    // Puts `text` into the box as a new list, not saved yet (Ctrl+Z gives back the one before),
    // with `notice` in the message line.
    void takeList(const QString &text, const QString &notice);

    // Fills the box from the fragment of a link the page was opened with ("words=…"), or
    // says why the link cannot be read, leaving the box as it is.
    void openLink(const QString &fragment);

    QWidget *openingFocus() const override { return WordsEdit; }

    // The address that opens the box's list in the trainer, or empty where the site's
    // address is not known (a desktop build without one).
    QString listLink() const;

    // Whether the box holds a list that closing the program would lose: text other than what
    // was last opened, saved or carried by the page's link, and not only blanks.
    bool hasUnsavedList() const;

protected:
    void finishDesign() override;
    void FormShow() override;

private:
    // Makes the levels from the list, with a new draw, and opens `window` on `block`.
    void startRun(qint32 block, WindowId window);
    // A file opened or dropped into the box, or why it cannot be a list.
    void openFile(const OpenedFile &file);
    // Reads the box; on a fault shows it, with the cursor on the line it names.
    bool readList(OwnList &list);
    void showProblem(const QString &message, int line = 0);
    void showNotice(const QString &message);
    void fillBox(const QString &text);
    void replaceBoxText(const QString &text);
    void showLinkPanel(const QString &link);
    // The box's text, as it stands, is kept somewhere (a file, the page's link), or was let go.
    void keepListAsItStands();
    // Saves the box's text through the save dialog over `parent`; kept once written.
    SaveResult saveList(QWidget *parent);
    // Asked before the program ends with the list unsaved; true when it may end.
    bool mayEndWithList(QWidget *window);

    // The window's controls that the link's view covers and hides while it is shown.
    QList<QPointer<QWidget>> m_coveredControls;
    // The text last opened, saved or carried by the link (empty at the start).
    QString m_keptText;
};

extern TOwnWords *OwnWords;
