// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hearing the word: the three test windows say the English word of the question after a
// right answer, and again whenever the pupil presses the speaker button. Every request goes
// through say(), which plays the word's recording built into the program, or has the
// program's own voice say a word that has none; tests put a recorder in its place.

#include "widgets/speakerbutton.h"

#include <QString>
#include <functional>

namespace Speaking {

// Says a spoken word ("teddy bear", see wordbanks/spokenwords.h). Tests replace it with a
// recorder; an empty function restores the built-in voice.
using Speaker = std::function<void(const QString &word)>;
void setSpeaker(Speaker speaker);

// The one way the windows ask for a word to be spoken; an empty word asks for nothing.
void say(const QString &word);

// About how long saying a word takes, in milliseconds: a recording's own length, read from
// its bytes; for a word the voice says, an estimate from its letters.
int sayingTimeMs(const QString &word);

// The built-in voice: plays the word's recording, set up on the first word, or else has the
// program's own voice say it (platform/voice.h).
void playRecording(const QString &word);

// Makes the recordings reachable at ":/speech" (done by the first word played).
void registerRecordings();

// Sets up what the built-in voice needs (the recordings, the sound player) before the first
// word, so that a word asked for the moment it is shown is heard at once.
void prepare();

}  // namespace Speaking

// The speaker button of a test window, holding the word of the question shown now.
class TWordSpeaker : public TSpeakerButton {
    Q_OBJECT

public:
    // Placed at `topLeft` of `window`, after the window's other controls in its tab order.
    TWordSpeaker(QWidget *window, const QPoint &topLeft);

    // The spoken word of the question shown now; empty while none is shown.
    QString word() const { return m_word; }
    void setWord(const QString &word) { m_word = word; }

    // The button's click: says the word of the question shown now, if one is shown.
    void sayAgain();
    // A right answer: says the word, unless the pupil turned speaking after answers off.
    void rightAnswer() const;

private:
    QString m_word;
};
