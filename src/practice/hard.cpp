// SPDX-License-Identifier: GPL-3.0-or-later
// The hard level: words to type, checks, the keyboard hint and the end of a run.
#include "hard.h"

#include "practice/chosenblock.h"
#include "practice/practice.h"
#include "practice/speaking.h"
#include "practice/tasklines.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "platform/keyboardlayout.h"
#include "widgets/windowscale.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/listlayout.h"
#include "wordbanks/spokenwords.h"

#include <QShortcut>

THard *Hard = nullptr;

namespace unit4 {
qint32 A = 0;
QString OTV;
QString TOTV;
}  // namespace unit4

using namespace unit4;
using namespace Practice;

namespace {

const QString TaskLine = tasklines::hard;
const QString LowerCaseHint = QStringLiteral("                 Будь внимателен!\r\nВсе слова пиши строчными буквами");

// A dictation's texts in the same places.
const QString DictationCaption = QStringLiteral("Диктант");
const QString DictationTaskLine = tasklines::dictation;
const QString DictationHint = QStringLiteral("   Послушать ещё раз: клавиша F2\r\nВсе слова пиши строчными буквами");
const QString MeaningDescription = QStringLiteral("Перевод");
const QString AnswerBoxDescription = QStringLiteral("Послушать слово ещё раз: клавиша F2");
// How long after the word ends screen readers hear the question.
constexpr int afterTheWordMs = 250;

// This level has verdict colours of its own.
const QColor questionColour = tkColor(0x80E2FF);   // light orange: asking, end screen
const QColor wordRightColour = tkColor(0x72FA94);  // light green
const QColor wordWrongColour = tkColor(0x7070FC);  // light red

}  // namespace

THard::THard(QWidget *parent) : TTestWindow(parent)
{
    A = 0;
    OTV.clear();
    TOTV.clear();
    setupUi(this);
    applyDesign();
    // Two-line captions joined by CR LF, set here because the form reader keeps only the LF.
    Label4->setText(LowerCaseHint);
    Label2->setText(QStringLiteral("  Ответ неверный. \r\nПопробуй ещё раз!"));
    LayoutHint->setText(QStringLiteral("Переключи клавиатуру на английский язык\n(%1)").arg(layoutSwitchKeys()));

    connectHandler(Button1, &QPushButton::clicked, this, &THard::Button1Click);
    connectHandler(Edit1, &QLineEdit::textChanged, this, &THard::Edit1Change);
    connectHandler(Button2, &QPushButton::clicked, this, &THard::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &THard::Button3Click);
    // Right of the answer box, clear of the picture of the end screen.
    SpeakerButton = new TWordSpeaker(this, QPoint(468, 168));
    setMistakesOffer(FirstTryLabel, MistakesButton);
    setLevel(Level::Hard);
    setResultOffer(ResultButton);
    connectHandler(ResultButton, &QPushButton::clicked, this, &THard::ResultButtonClick);
    connectHandler(MistakesButton, &QPushButton::clicked, this, &THard::MistakesButtonClick);
    // The word of a dictation again, wherever the focus is in the window.
    m_sayAgain = new QShortcut(QKeySequence(Qt::Key_F2), this);
    m_sayAgain->setEnabled(false);
    connectHandler(m_sayAgain, &QShortcut::activated, SpeakerButton, &TWordSpeaker::sayAgain);
    m_questionAnnouncement.setSingleShot(true);
    // A check or the end of the run stops it: it speaks only while its question is asked.
    connect(&m_questionAnnouncement, &QTimer::timeout, this, [this] { announce(Label1); });
    // What a dictation changes, as the form has it for the hard level.
    m_designedCaption = windowTitle();
    m_shuffledDescription = Label1->accessibleDescription();
}

void THard::finishDesign()
{
    // Labels size themselves to their text from their designed top-left corner.
    for (QLabel *label : {Label2, Label4, Label5}) label->adjustSize();
    setLabel1(Label1->text());
}

void THard::Button1Click()
{
    // The list is looked up afresh through the block number at every click.
    const TBlockForm *block = blockForm(unit2::I);
    if (!block) return;
    const QString caption = Button1->text();
    if (caption == Start || caption == NextWord)
        loadStep(block->Slojn);
    else if (caption == Check)
        checkStep();
}

void THard::loadStep(const TWordList &list)
{
    Label5->hide();
    Label2->hide();
    setColor(questionColour);
    // Pair A of the list, or in a round of mistakes the next pair missed; past the last of
    // those the round ends as the list does.
    qint32 first = listlayout::pair(A);
    if (Mistakes.inRound()) {
        const std::optional<int> missed = Mistakes.nextOfRound();
        if (!missed) {
            TOTV = listlayout::endWord;
            SpeakerButton->setWord(QString());
            showEnd();
            Button1->setText(Check);
            return;
        }
        first = *missed;
    }
    // The shuffled line is shown exactly as stored, its runs of blanks included.
    setLabel1(list[first]);
    TOTV = list[first + listlayout::rightWordLine];
    SpeakerButton->setWord(TOTV == listlayout::endWord ? QString() : spokenWord(TOTV));
    if (TOTV == listlayout::endWord) {
        showEnd();
    } else if (m_dictation) {
        questionAsked(first);
        Edit1->setFocus();
        sayQuestion();
    } else {
        questionAsked(first);
        announce(Label1);
        Edit1->setFocus();
    }
    // Whatever the pupil typed meanwhile stays in Edit1 and answers the new word.
    Button1->setText(Check);
}

void THard::showEnd()
{
    Image1->show();
    Edit1->hide();
    Label1->hide();
    Button1->hide();
    setLabel3(Praise);
    Label4->hide();
    updateLayoutHint();
    // Nothing on the end display leaves the window by one key press by accident.
    Label3->setFocus();
    announce(Label3);
    offerMistakes();
}

void THard::ResultButtonClick() { leaveFor(WindowId::ResultForTeacher); }

// Работа над ошибками: the window as a new run shows it, and the first word missed.
void THard::MistakesButtonClick()
{
    const TBlockForm *block = blockForm(unit2::I);
    if (!block) return;
    startMistakesRound();
    showQuestionControls();
    loadStep(block->Slojn);
}

void THard::checkStep()
{
    m_questionAnnouncement.stop();
    // In a dictation the pupil goes on typing in the box; Return there presses Button1.
    QWidget *nextFocus = m_dictation ? static_cast<QWidget *>(Edit1) : Button1;
    // Exact comparison: same length, same characters; case and every blank count.
    if (OTV != TOTV) {
        Mistakes.missed();
        setColor(wordWrongColour);
        Label2->show();
        announce(Label2);
        nextFocus->setFocus();
        return;
    }
    setColor(wordRightColour);
    ++A;
    Button1->setText(NextWord);
    setLabel1(TOTV);
    Label2->hide();
    Edit1->clear();
    Label5->show();
    announce(Label5);
    SpeakerButton->rightAnswer();
    nextFocus->setFocus();
}

void THard::sayQuestion()
{
    SpeakerButton->sayAgain();
    m_questionAnnouncement.start(Speaking::sayingTimeMs(SpeakerButton->word()) + afterTheWordMs);
}

void THard::setLabel1(const QString &caption)
{
    Label1->setText(caption);
    // A teacher's long phrase takes a smaller font rather than reach past the window.
    fitAcross(Label1, width() - scaled(16));
    placeAbove(Label1, Edit1);
}

void THard::setLabel3(const QString &caption)
{
    Label3->setText(caption);
    Label3->adjustSize();
}

void THard::Button2Click() { leaveFor(WindowId::MainPage); }

void THard::Button3Click() { leaveFor(levelChoiceWindow()); }

void THard::Edit1Change()
{
    // A shared copy: no work that grows with the length of the text.
    OTV = Edit1->text();
    updateLayoutHint();
}

void THard::updateLayoutHint()
{
    bool cyrillic = false;
    for (const QChar c : OTV) {
        if (c.script() == QChar::Script_Cyrillic) {
            cyrillic = true;
            break;
        }
    }
    const bool wanted = cyrillic && !Edit1->isHidden();
    if (wanted == !LayoutHint->isHidden()) return;
    LayoutHint->setVisible(wanted);
    if (wanted) announce(LayoutHint);
}

void THard::FormShow()
{
    setDictation(unit2::I == ownDictationBlock);
    showQuestionControls();
    A = 0;
    Mistakes.newRun();
    // The caption of Button1 and the background are left as the end of the last run set them.
}

void THard::showQuestionControls()
{
    Edit1->show();
    Label1->show();
    Label2->hide();
    Button1->show();
    Image1->hide();
    Label5->hide();
    Edit1->clear();
    setLabel1(QString());
    setLabel3(m_dictation ? DictationTaskLine : TaskLine);
    Label4->show();
}

// What the end of a run resets; the rest waits for the next showing.
void THard::FormHide()
{
    endVisit();
    withdrawMistakesOffer();
    Edit1->clear();
    Label2->hide();
    setLabel1(QString());
    SpeakerButton->setWord(QString());
    m_questionAnnouncement.stop();
    Button1->setText(Start);
    setColor(questionColour);
}

void THard::setDictation(bool on)
{
    m_dictation = on;
    setWindowTitle(on ? DictationCaption : m_designedCaption);
    Label4->setText(on ? DictationHint : LowerCaseHint);
    Label4->adjustSize();
    Label1->setAccessibleDescription(on ? MeaningDescription : m_shuffledDescription);
    Edit1->setAccessibleDescription(on ? AnswerBoxDescription : QString());
    Button1->setProperty("mainButton", on);
    SayAgainLabel->setVisible(on);
    m_sayAgain->setEnabled(on);
    // The word's player is made ready now, so that the first word is heard at once.
    if (on) QTimer::singleShot(0, this, [] { Speaking::prepare(); });
}
