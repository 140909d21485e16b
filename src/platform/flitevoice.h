// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trainer's own voice, for words that have no recording (a teacher's own words): flite
// with the awb voice, the voice the recordings are made with. Every build has it: Linux
// links Debian's flite (in the voice module); Windows, the browser and the portable Linux
// build compile Debian's flite source (cmake/FliteFromSource.cmake). Plain C++, no Qt: the
// browser runs it in a worker of its own.

#include <cstdint>
#include <string_view>
#include <vector>

namespace FliteVoice {

// The longest text said, in bytes of UTF-8; a longer one is cut there. A word of a list is
// at most 30 characters.
inline constexpr std::size_t maxTextBytes = 256;

struct Sound {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // mono
};

// The voice's sound of `utf8Text`, made now (a word takes some 10-30 ms). The silence flite
// puts before the word is cut, as the recordings' is at build time, so that the word sounds
// the moment it is played. The same text gives the same samples; a text that makes no sound
// gives none. Not to be called from two threads at once.
Sound speak(std::string_view utf8Text);

}  // namespace FliteVoice
