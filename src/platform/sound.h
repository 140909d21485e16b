// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short sounds built into the program (WAV resources; MP3 in the browser), played without
// waiting for them. Qt Multimedia on Linux, in a module loaded with the first sound
// (sound_linux.cpp, sound_linux_module.cpp), the system's PlaySound on Windows
// (sound_windows.cpp), Web Audio in the browser (sound_web.cpp). Where no sound can be made
// (no sound device, no sound server) nothing is heard and nothing is reported.

class QString;

// Gets ready, once the first window is on screen and before the pupil's first input, what
// the first sound waits for: in the browser, the listening for the gestures that allow
// sound. Nothing elsewhere.
void prepareSound();

// Starts playing the sound resource at `resourcePath` (":/speech/hat") and returns at
// once; a sound still playing stops first. Everything the playing needs is set up on the
// first call, not at start-up. A path that names no resource plays nothing.
void playSound(const QString &resourcePath);

// Whether sounds can be played at all: the player is there (loaded now if it was not yet).
bool soundPlayerReady();
