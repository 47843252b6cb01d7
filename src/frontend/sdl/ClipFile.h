// A clip whose samples lie in a file (the sound cache), so that music can be played straight from
// it instead of being held in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_RWops;

namespace pelumo {

// Where a clip's 16-bit interleaved samples lie in a file.
struct ClipFile {
    std::string path;
    uint64_t offset = 0;
    uint64_t samples = 0;
    int sampleRate = 44100;
    int channels = 2;

    // Returns the clip's length in seconds.
    float Seconds() const;
};

// Opens the clip as a WAV stream for the mixer's music player, which reads it as it plays; none
// when the file cannot be opened.
SDL_RWops* OpenClipFile(const ClipFile& file);

// Reads the clip's samples; false when the file cannot give them all.
bool ReadClipFile(const ClipFile& file, std::vector<int16_t>& samples);

}  // namespace pelumo
