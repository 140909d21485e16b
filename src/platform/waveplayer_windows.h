// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sound at a time on Windows, through waveOut (winmm): the interface Wine carries to the
// sound server as well, so that what a Windows pupil hears is heard under Wine too. The
// recordings (sound_windows.cpp) and the voice (voice_windows.cpp) both play through it, so a
// word still sounding stops when the next one starts, whichever made it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace WavePlayer {

struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// The samples of a WAV file's bytes: 16-bit PCM, one or two channels. Empty for anything
// else, or for bytes that end inside a chunk they announce.
Pcm fromWav(const char *bytes, std::size_t size);

// Stops what plays and starts `pcm`, returning at once. Without a sound device nothing is
// heard and nothing is reported.
void play(Pcm pcm);

}  // namespace WavePlayer
