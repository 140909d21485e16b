// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's own voice, for words that have no recording (a teacher's own words): flite
// on Linux, in a module of its own loaded with the first such word (voice_linux.cpp,
// voice_linux_module.cpp), the Speech API's voice on Windows (voice_windows.cpp), the
// browser's speech synthesis with an English voice in the browser (voice_web.cpp).

class QString;

// Gets ready, with the sound (platform/sound.h), what the first word waits for: in the
// browser, the browser's voices asked for. Nothing elsewhere.
void prepareVoice();

// Whether the voice can say English words now.
bool voiceReady();

// Starts saying `text` and returns at once; a text still being said stops first.
void sayWithVoice(const QString &text);
