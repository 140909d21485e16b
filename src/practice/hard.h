// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Сложный уровень: the letters of a word are shown mixed up, the pupil types the word.
// The same window runs a dictation of a teacher's list (Диктант): the word is heard, its
// Russian meaning shown as a hint, and the pupil types it, judged as in the hard level.

#include "practice/testwindow.h"
#include "ui_hard.h"

#include <QString>
#include <QTimer>

class QShortcut;

class THard : public TTestWindow, public Ui::THard {
    Q_OBJECT

public:
    // Also gives the run's state (unit4::A, OTV, TOTV) its start value.
    explicit THard(QWidget *parent = nullptr);

    // Word load or answer check, chosen by Button1's caption.
    void Button1Click();
    // Leave for the main page (Button2) or the block and level chooser (Button3).
    void Button2Click();
    void Button3Click();
    // Keeps OTV equal to the text of Edit1, and shows the keyboard hint while it holds a
    // Cyrillic letter.
    void Edit1Change();
    // Работа над ошибками: a round of the words missed, from the end display.
    void MistakesButtonClick();
    // Результат для учителя, at the end of a teacher's list: the result to send back.
    void ResultButtonClick();

    // No button is marked as the main button: Return in the answer box does nothing. In a
    // dictation the pupil stays in the answer box: Return there presses Button1.
    QWidget *openingFocus() const override { return m_dictation ? static_cast<QWidget *>(Edit1) : Button1; }

    // Whether the run shown is a dictation: decided by the block number when the window is
    // shown, since a dictation's window reads differently from its first moment.
    bool dictation() const { return m_dictation; }
    // F1 opens the guide on dictations or on the hard level.
    QString guidePage() const override
    {
        return m_dictation ? QStringLiteral("dictation.html") : QStringLiteral("course.html#hard");
    }

protected:
    void finishDesign() override;
    void FormShow() override;  // a new run: Ready, first word
    void FormHide() override;  // the end of the run

private:
    void loadStep(const class TWordList &list);
    void checkStep();
    // The end screen: the praise headline, the picture, and the offer of the words missed.
    void showEnd();
    // The window as a run begins: the task line, the hint, an empty answer box and label.
    void showQuestionControls();
    // Label1 sizes itself to its caption and stays centred on top of Edit1.
    void setLabel1(const QString &caption);
    // The task line, and the praise headline on the end screen.
    void setLabel3(const QString &caption);
    // The hint to switch the keyboard to English, shown while the answer box, itself shown,
    // holds a Cyrillic letter; announced when it appears.
    void updateLayoutHint();
    // The captions, names and keys of a dictation or of the hard level.
    void setDictation(bool on);
    // A dictation's question: the word is said at once; screen readers hear the question
    // once the word has been said, so that they do not talk over it.
    void sayQuestion();

    bool m_dictation = false;
    QString m_designedCaption;
    QString m_shuffledDescription;
    QTimer m_questionAnnouncement;
    QShortcut *m_sayAgain = nullptr;
};

extern THard *Hard;

namespace unit4 {
// Number of the current word pair of the hard-level list, counted from 0.
extern qint32 A;
// The pupil's answer, always the text of Edit1.
extern QString OTV;
// The right word of the current word pair.
extern QString TOTV;
}  // namespace unit4
