// Assembles the game's clip table and converts synthesised sound to 16-bit PCM.
#include "sound/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "sound/Effects.h"
#include "sound/Music.h"

namespace pelumo {

namespace {

// Rounds the float buffer to interleaved 16-bit samples, clamped to full scale.
SoundClip ToClip(std::string name, const synth::Stereo& s) {
    SoundClip clip;
    clip.name = std::move(name);
    clip.sampleRate = synth::kRate;
    clip.channels = 2;
    clip.samples.resize(s.Frames() * 2);
    auto quantise = [](float x) {
        const float v = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
        return static_cast<int16_t>(std::lround(v));
    };
    for (size_t i = 0; i < s.Frames(); ++i) {
        clip.samples[2 * i] = quantise(s.left[i]);
        clip.samples[2 * i + 1] = quantise(s.right[i]);
    }
    return clip;
}

// Writes an unsigned little-endian integer of the given byte count.
void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

}  // namespace

float SoundClip::Seconds() const {
    if (sampleRate <= 0 || channels <= 0) {
        return 0.0f;
    }
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
}

std::vector<SoundClip> SynthesizeGameClips(uint32_t seed) {
    // Each clip draws from its own generator, so changing one sound leaves the others alone.
    auto rngFor = [seed](uint32_t index) {
        return synth::Rng(seed * 2654435761u + index * 40503u + 1u);
    };
    std::vector<SoundClip> clips;
    clips.reserve(kGameClipCount);
    auto add = [&clips](const char* name, const synth::Stereo& s) {
        clips.push_back(ToClip(name, s));
    };
    synth::Rng r0 = rngFor(0), r1 = rngFor(1), r2 = rngFor(2), r3 = rngFor(3), r4 = rngFor(4);
    synth::Rng r5 = rngFor(5), r6 = rngFor(6), r7 = rngFor(7), r8 = rngFor(8), r9 = rngFor(9);
    synth::Rng r10 = rngFor(10), r11 = rngFor(11), r12 = rngFor(12), r13 = rngFor(13);
    synth::Rng r14 = rngFor(14);
    add("Theme", synth::ThemeMusic(r0));
    add("Beach", synth::BeachMusic(r1));
    add("WinningStone", synth::WinningStoneSound(r2));
    add("LosingBridge", synth::LosingBridgeSound(r3));
    add("Bridge", synth::BridgeSound(r4));
    add("Select", synth::SelectSound(0, r5));
    add("Select", synth::SelectSound(1, r6));
    add("Tick", synth::TickSound(r7));
    add("Score", synth::ScoreSound(r8));
    add("EndGame", synth::EndGameSound(r9));
    add("Card", synth::CardSound(0, r10));
    add("Card", synth::CardSound(1, r11));
    add("Tick", synth::TickSound(r12));
    add("Draw", synth::DrawSound(r13));
    add("Achievement", synth::AchievementSound(r14));
    return clips;
}

bool WriteWav(const SoundClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const uint32_t channels = static_cast<uint32_t>(clip.channels);
    const uint32_t rate = static_cast<uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (int16_t s : clip.samples) {
        PutLe(out, static_cast<uint32_t>(static_cast<uint16_t>(s)), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace pelumo
