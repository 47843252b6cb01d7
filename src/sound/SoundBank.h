// The game's sound clips and music loops, all made by code when the program starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ClipTable.h"

namespace pelumo {

// One playable clip of 16-bit PCM audio.
struct SoundClip {
    // Name the game uses for the clip, for example "Bridge".
    std::string name;
    // Frames per second.
    int sampleRate = 44100;
    // Interleaved channels per frame (2: left, right).
    int channels = 2;
    // Interleaved samples, left first.
    std::vector<int16_t> samples;
    // Length of the clip in seconds.
    float Seconds() const;
};

// Names what the synthesiser makes: raised whenever any clip changes, so that clips kept from an
// earlier run are made again.
inline constexpr uint32_t kSynthesizerVersion = 1;

// Makes one clip of the game's clip table, the same as that entry of SynthesizeGameClips(seed).
SoundClip SynthesizeGameClip(ClipId clip, uint32_t seed = 7);

// Makes all of the game's clips, indexed as the game's clip table: returns exactly 15 entries.
std::vector<SoundClip> SynthesizeGameClips(uint32_t seed = 7);

// Returns the 44 bytes that open a 16-bit PCM WAV file of `samples` interleaved samples.
std::vector<uint8_t> WavHeader(int sampleRate, int channels, uint64_t samples);

// Returns the clip as the bytes of a 16-bit PCM WAV file.
std::vector<uint8_t> WavBytes(const SoundClip& clip);

// Writes the clip as a 16-bit PCM WAV file; returns false when the file cannot be written.
bool WriteWav(const SoundClip& clip, const std::string& path);

}  // namespace pelumo
