// SPDX-License-Identifier: GPL-3.0-or-later
// Saying the word of a question: the recordings and the speaker that plays them.
#include "practice/speaking.h"

#include "widgets/errorreport.h"
#include "platform/sound.h"
#include "platform/voice.h"
#include "wordbanks/spokenwords.h"

#include <QFile>

// The recordings, made from the word lists at build time (tools/buildtime/speech_compiler.cpp).
// Outside any namespace, as Q_INIT_RESOURCE wants.
static void initSpeechResources() { Q_INIT_RESOURCE(speech); }

namespace Speaking {
namespace {

Speaker &speaker()
{
    static Speaker current;
    return current;
}

}  // namespace

void setSpeaker(Speaker s) { speaker() = std::move(s); }

void say(const QString &word)
{
    if (word.isEmpty()) return;
    if (speaker())
        speaker()(word);
    else
        playRecording(word);
}

void registerRecordings()
{
    static const bool registered = [] {
        initSpeechResources();
        return true;
    }();
    Q_UNUSED(registered);
}

void prepare()
{
    if (speaker()) return;
    registerRecordings();
    soundPlayerReady();
}

namespace {

bool hasRecording(const QString &word)
{
    registerRecordings();
    return QFile::exists(speechResourcePath(word));
}

}  // namespace

int sayingTimeMs(const QString &word)
{
    if (hasRecording(word)) {
        // The recordings as the speech compiler writes them: on the desktop WAV, 16 kHz mono
        // of 16 bits after a header of 44 bytes; in the browser MP3, mono at 32 kbit/s.
        QFile file(speechResourcePath(word));
        if (file.open(QIODevice::ReadOnly)) {
            const bool wav = file.read(4) == "RIFF";
            return int(wav ? (file.size() - 44) / 32 : file.size() / 4);
        }
    }
    // The voice says about a letter in 80 ms, after a start of its own.
    return 400 + 80 * int(word.size());
}

void playRecording(const QString &word)
{
    if (hasRecording(word))
        playSound(speechResourcePath(word));
    else
        sayWithVoice(word);
}

}  // namespace Speaking

TWordSpeaker::TWordSpeaker(QWidget *window, const QPoint &topLeft) : TSpeakerButton(window)
{
    setObjectName(QStringLiteral("SpeakerButton"));
    setGeometry(QRect(topLeft, sizeHint()));
    // Last in the tab order: after the last control that Tab reaches now.
    QWidget *last = nullptr;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w != this && (w->focusPolicy() & Qt::TabFocus)) last = w;
    if (last) setTabOrder(last, this);
    connectHandler(this, &QAbstractButton::clicked, this, &TWordSpeaker::sayAgain);
}

void TWordSpeaker::sayAgain() { Speaking::say(m_word); }

void TWordSpeaker::rightAnswer() const
{
    if (speaksAfterRightAnswers()) Speaking::say(m_word);
}
