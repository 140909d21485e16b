// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hearing the word: the three test windows say the English word of the question after a
// right answer, and again whenever the pupil presses the speaker button. Every request goes
// through say(), which plays the word's recording built into the program, or has the
// system's voice say a word that has none; tests put a recorder in its place.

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

// Whether a word can be heard: it has a recording, or the system's voice can say it (a
// teacher's own word).
bool canSay(const QString &word);

// Whether the system has a voice for words without a recording. Tests replace the answer
// (a system without an English voice); an empty function asks the system again.
using VoiceCheck = std::function<bool()>;
void setVoiceCheck(VoiceCheck check);

// About how long saying a word takes, in milliseconds: a recording's own length, read from
// its bytes; for a word the system's voice says, an estimate from its letters.
int sayingTimeMs(const QString &word);

// The built-in voice: plays the word's recording, set up on the first word, or else has the
// system's voice say it.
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
    // A word that nothing can say hides the button, until a voice arrives (a browser loads
    // its voices a while after the page) or the next word comes.
    void setWord(const QString &word);

    // The button's click: says the word of the question shown now, if one is shown.
    void sayAgain();
    // A right answer: says the word, unless the pupil turned speaking after answers off.
    void rightAnswer() const;

private:
    void lookForVoice();

    QString m_word;
    QTimer m_voiceWatch;
    int m_voiceLooks = 0;
};
