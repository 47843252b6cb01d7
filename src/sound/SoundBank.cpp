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
    // Frame i takes slots 2*i (left) and 2*i + 1 (right).
    clip.samples.resize(s.Frames() * 2);
    auto quantise = [](float x) {
        // Clamping before scaling keeps the result within 32767 either way, so it fits the 16-bit
        // cast and -32768 is never produced. An input of 0.5 scales to 16383.5, which lround takes
        // away from zero to 16384.
        const float v = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
        return static_cast<int16_t>(std::lround(v));
    };
    for (size_t i = 0; i < s.Frames(); ++i) {
        clip.samples[2 * i] = quantise(s.left[i]);
        clip.samples[2 * i + 1] = quantise(s.right[i]);
    }
    return clip;
}

// Appends an unsigned little-endian integer of the given byte count.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Lowest byte first, dropping bits above the byte count: 44100 (0xAC44) in four bytes is 44 AC
    // 00 00. The count must not pass 4, since shifting by 32 bits is undefined.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

// The sample count covers all channels, so 88200 stereo samples at 44100 Hz last one second. A
// rate or channel count of zero or less gives 0 rather than a division by zero.
float SoundClip::Seconds() const {
    if (sampleRate <= 0 || channels <= 0) {
        return 0.0f;
    }
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
}

SoundClip SynthesizeGameClip(ClipId clip, uint32_t seed) {
    // Each clip draws from its own generator, so changing one sound leaves the others alone.
    const auto index = static_cast<uint32_t>(clip);
    // Unsigned arithmetic wraps, so any seed will do. The index is the enum value, so reordering
    // ClipId also changes the seeds of the moved clips.
    synth::Rng rng(seed * 2654435761u + index * 40503u + 1u);
    switch (clip) {
        case ClipId::Theme:
            return ToClip("Theme", synth::ThemeMusic(rng));
        case ClipId::Beach:
            return ToClip("Beach", synth::BeachMusic(rng));
        case ClipId::WinningStone:
            return ToClip("WinningStone", synth::WinningStoneSound(rng));
        case ClipId::LosingBridge:
            return ToClip("LosingBridge", synth::LosingBridgeSound(rng));
        case ClipId::Bridge:
            return ToClip("Bridge", synth::BridgeSound(rng));
        // Both selection clips share a name, as do the ticks and the cards, so only the ClipId
        // tells them apart.
        case ClipId::SelectLow:
            return ToClip("Select", synth::SelectSound(0, rng));
        case ClipId::SelectHigh:
            return ToClip("Select", synth::SelectSound(1, rng));
        case ClipId::SpareTickA:
        case ClipId::SpareTickB:
            return ToClip("Tick", synth::TickSound(rng));
        case ClipId::Score:
            return ToClip("Score", synth::ScoreSound(rng));
        case ClipId::EndGame:
            return ToClip("EndGame", synth::EndGameSound(rng));
        case ClipId::CardFlick:
            return ToClip("Card", synth::CardSound(0, rng));
        case ClipId::CardSlide:
            return ToClip("Card", synth::CardSound(1, rng));
        case ClipId::Draw:
            return ToClip("Draw", synth::DrawSound(rng));
        case ClipId::Achievement:
            return ToClip("Achievement", synth::AchievementSound(rng));
    }
    // A value outside the cases gives a clip with no name or samples, whose Seconds() is 0.
    return {};
}

std::vector<SoundClip> SynthesizeGameClips(uint32_t seed) {
    std::vector<SoundClip> clips;
    clips.reserve(kGameClipCount);
    // The counter becomes the ClipId, so the enum values must run from 0 without gaps for entry i
    // to be clip i.
    for (int i = 0; i < kGameClipCount; ++i)
        clips.push_back(SynthesizeGameClip(static_cast<ClipId>(i), seed));
    return clips;
}

std::vector<uint8_t> WavHeader(int sampleRate, int channels, uint64_t samples) {
    const auto dataBytes = static_cast<uint32_t>(samples * sizeof(int16_t));
    const auto channelCount = static_cast<uint32_t>(channels);
    const auto rate = static_cast<uint32_t>(sampleRate);
    std::vector<uint8_t> out;
    out.reserve(44);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own field and the tag before it: 44 header bytes less 8 is 36,
    // plus the data.
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channelCount, 2);
    PutLe(out, rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutLe(out, rate * channelCount * 2, 4);
    PutLe(out, channelCount * 2, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    return out;
}

std::vector<uint8_t> WavBytes(const SoundClip& clip) {
    std::vector<uint8_t> out = WavHeader(clip.sampleRate, clip.channels, clip.samples.size());
    out.reserve(out.size() + clip.samples.size() * sizeof(int16_t));
    // The unsigned cast keeps the bit pattern, so -2 is written as FE FF.
    for (int16_t s : clip.samples)
        PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

bool WriteWav(const SoundClip& clip, const std::string& path) {
    // Text mode on Windows would expand each 0A byte and shift the samples after it.
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    const std::vector<uint8_t> bytes = WavBytes(clip);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace pelumo
