// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words asked to be spoken, recorded by the test instead of played.

#include <QStringList>

// While it lives, every word a window asks to be spoken is appended to `words` and nothing
// is played; afterwards the tests are silent again.
struct SpeechRecorder {
    SpeechRecorder();
    ~SpeechRecorder();
    QStringList words;
};

// Puts the program's own voice back for a test that plays the recordings for real.
struct BuiltInVoice {
    BuiltInVoice();
    ~BuiltInVoice();
};
