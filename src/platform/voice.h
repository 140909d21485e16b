// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own voice, for words that have no recording (a teacher's own words): flite
// with the awb voice (flitevoice.h) in every build, whatever voices the system has. On Linux
// in a module of its own loaded with the first such word (voice_linux.cpp,
// voice_linux_module.cpp); on Windows linked in and played as the recordings are
// (voice_windows.cpp); in the browser in a worker of its own, fetched after the first frame
// and played through Web Audio (voice_web.cpp). Where no sound can be made, nothing is heard.

class QString;

// Gets ready, with the sound (platform/sound.h), what the first word waits for: in the
// browser, the voice's worker fetched and started. Nothing elsewhere.
void prepareVoice();

// Starts saying `text` and returns at once; a word or recording still sounding stops first.
void sayWithVoice(const QString &text);
