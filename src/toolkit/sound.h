// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short sounds built into the program (WAV resources; MP3 in the browser), played without
// waiting for them.
// One implementation per platform, chosen by the build: Qt Multimedia on Linux, in a module
// loaded with the first sound (sound_linux.cpp, sound_qt.cpp), the system's PlaySound on
// Windows (sound_windows.cpp), Web Audio in the browser (sound_web.cpp). Where no sound can
// be made (no sound device, no sound server) nothing is heard and nothing is reported.

class QString;

// Gets ready, once the first window is on screen and before the pupil's first input, what
// the first sound waits for: in the browser, the listening for the gestures that allow
// sound, and the browser's voices asked for. Nothing elsewhere.
void prepareSound();

// Starts playing the sound resource at `resourcePath` (":/speech/hat") and returns at
// once; a sound still playing stops first. Everything the playing needs is set up on the
// first call, not at start-up. A path that names no resource plays nothing.
void playSound(const QString &resourcePath);

// Whether sounds can be played at all: the player is there (loaded now if it was not yet).
bool soundPlayerReady();

// The system's own voice, for words that have no recording (a teacher's own words): flite
// on Linux (in a module of its own, loaded with the first such word), the Speech API's
// voice on Windows, the browser's speech synthesis with an English voice in the browser.
// Whether it can say English words now.
bool voiceReady();
// Starts saying `text` and returns at once; a text still being said stops first.
void sayWithVoice(const QString &text);
