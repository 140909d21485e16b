// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Результат для учителя: what a pupil played of a teacher's list in this visit (each run's
// level, the first tries, the words missed, the rounds of mistakes), as plain text and as one
// link that holds all of it, to copy into the class chat, show as a QR code or save in a
// text file. The pupil's name is asked for once and kept for the visit.

#include "widgets/form.h"
#include "ui_resultforteacher.h"

class TResultForTeacher : public TForm, public Ui::TResultForTeacher {
    Q_OBJECT

public:
    explicit TResultForTeacher(QWidget *parent = nullptr);

    // The link onto the clipboard; the link and the summary into a text file; back to the
    // own-words window.
    void CopyLinkButtonClick();
    void SaveButtonClick();
    void BackButtonClick();
    // The name is part of the link: the link and its code follow each change.
    void NameEditChange();

    // The link as it stands now: the site's address and the fragment, or the fragment alone
    // where the build knows no address.
    QString link() const;

    QWidget *openingFocus() const override;

protected:
    void FormShow() override;

private:
    void showResult();
};

extern TResultForTeacher *ResultForTeacher;
