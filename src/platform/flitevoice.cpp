// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/flitevoice.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" {
#include <flite.h>
cst_voice *register_cmu_us_awb(const char *voxdir);
}

namespace FliteVoice {
namespace {

cst_voice *voice()
{
    static cst_voice *const awb = [] {
        flite_init();
        return register_cmu_us_awb(nullptr);
    }();
    return awb;
}

// The first sample of the word: where it first reaches a fiftieth of its loudest sample,
// the level the recordings' silence is cut at, less 10 ms of lead.
std::size_t firstSounding(const cst_wave &wave)
{
    const std::size_t count = std::size_t(wave.num_samples);
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(wave.samples[i])));
    const int silence = std::max(64, peak / 50);
    std::size_t first = 0;
    while (first < count && std::abs(int(wave.samples[first])) < silence) ++first;
    if (first == count) return count;
    const std::size_t lead = std::size_t(wave.sample_rate / 100);
    return first > lead ? first - lead : 0;
}

}  // namespace

Sound speak(std::string_view utf8Text)
{
    Sound sound;
    cst_voice *awb = voice();
    if (!awb || utf8Text.empty()) return sound;
    std::string text(utf8Text.substr(0, maxTextBytes));
    // The voice's mixed excitation flips the sign of its pulses with the C library's rand();
    // starting that sequence afresh makes a word sound the same every time it is said.
    std::srand(1);
    cst_wave *wave = flite_text_to_wave(text.c_str(), awb);
    if (!wave) return sound;
    if (wave->num_channels == 1 && wave->num_samples > 0 && wave->samples) {
        sound.sampleRate = wave->sample_rate;
        const std::size_t first = firstSounding(*wave);
        sound.samples.assign(wave->samples + first, wave->samples + wave->num_samples);
    }
    delete_wave(wave);
    return sound;
}

}  // namespace FliteVoice
