// SPDX-License-Identifier: GPL-3.0-or-later
// waveOut keeps one device open for the format last played (opening one costs several
// milliseconds, and under Wine more) and one buffer written to it; the next sound resets the
// device, which hands the buffer back at once, before its samples are replaced.

#include "platform/waveplayer_windows.h"

#include <cstring>

#include <windows.h>
#include <mmsystem.h>

namespace WavePlayer {
namespace {

// Built byte by byte, so `at` needs no alignment: 44 AC 00 00 gives 44100. Going through unsigned
// char keeps a byte such as AC from sign-extending over the higher ones.
std::uint32_t little32(const char *at)
{
    const auto *b = reinterpret_cast<const unsigned char *>(at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

std::uint16_t little16(const char *at)
{
    const auto *b = reinterpret_cast<const unsigned char *>(at);
    return std::uint16_t(b[0] | b[1] << 8);
}

// `header` points into `playing` while a sound is out, so neither may be changed before stop() has
// run. `format` describes the device only while `handle` is set.
struct Device {
    HWAVEOUT handle = nullptr;
    WAVEFORMATEX format{};
    WAVEHDR header{};
    std::vector<std::int16_t> playing;
};

Device &device()
{
    static Device theDevice;
    return theDevice;
}

// The reset comes first because a buffer still queued cannot be unprepared. The handle stays open
// for openFor() to reuse.
void stop(Device &d)
{
    if (!d.handle) return;
    waveOutReset(d.handle);
    if (d.header.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(d.handle, &d.header, sizeof d.header);
    d.header = WAVEHDR{};
}

// Call after stop(): waveOutClose refuses a device with buffers still queued.
bool openFor(Device &d, int sampleRate, int channels)
{
    if (d.handle && int(d.format.nSamplesPerSec) == sampleRate && d.format.nChannels == channels) return true;
    if (d.handle) waveOutClose(d.handle);
    d.handle = nullptr;
    d.format = WAVEFORMATEX{};
    d.format.wFormatTag = WAVE_FORMAT_PCM;
    d.format.nChannels = WORD(channels);
    d.format.nSamplesPerSec = DWORD(sampleRate);
    d.format.wBitsPerSample = 16;
    // Bytes per frame: stereo at 22050 Hz gives 4, hence 88200 bytes a second below.
    d.format.nBlockAlign = WORD(channels * 2);
    d.format.nAvgBytesPerSec = d.format.nSamplesPerSec * d.format.nBlockAlign;
    if (waveOutOpen(&d.handle, WAVE_MAPPER, &d.format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) d.handle = nullptr;
    return d.handle != nullptr;
}

}  // namespace

Pcm fromWav(const char *bytes, std::size_t size)
{
    Pcm pcm;
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return pcm;
    int rate = 0, channels = 0;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint32_t length = little32(bytes + at + 4);
        const char *body = bytes + at + 8;
        // The loop condition keeps the subtraction from wrapping, and no sum with `length` can
        // overflow.
        if (length > size - at - 8) return pcm;
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16) {
            const bool pcm16 = little16(body) == WAVE_FORMAT_PCM && little16(body + 14) == 16;
            // Zero channels marks another format, which the data branch then rejects, as it does
            // data that comes before any "fmt ".
            channels = pcm16 ? little16(body + 2) : 0;
            rate = pcm16 ? int(little32(body + 4)) : 0;
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            if ((channels != 1 && channels != 2) || rate < 8000 || rate > 192000) return pcm;
            pcm.sampleRate = rate;
            pcm.channels = channels;
            // An odd last byte is dropped: length 7 gives 3 samples.
            pcm.samples.resize(length / 2);
            std::memcpy(pcm.samples.data(), body, pcm.samples.size() * 2);
            return pcm;
        }
        // A length of 5 moves on by 14.
        at += 8 + std::size_t(length) + (length & 1);  // chunks are padded to an even length
    }
    return pcm;
}

void play(Pcm pcm)
{
    Device &d = device();
    stop(d);
    // Empty samples still silence the previous sound, as stop() has already run.
    if (pcm.samples.empty() || !openFor(d, pcm.sampleRate, pcm.channels)) return;
    d.playing = std::move(pcm.samples);
    d.header.lpData = reinterpret_cast<LPSTR>(d.playing.data());
    d.header.dwBufferLength = DWORD(d.playing.size() * sizeof(std::int16_t));
    if (waveOutPrepareHeader(d.handle, &d.header, sizeof d.header) != MMSYSERR_NOERROR) return;
    // A refused buffer is unprepared here, so the next stop() finds the flag clear.
    if (waveOutWrite(d.handle, &d.header, sizeof d.header) != MMSYSERR_NOERROR)
        waveOutUnprepareHeader(d.handle, &d.header, sizeof d.header);
}

}  // namespace WavePlayer
