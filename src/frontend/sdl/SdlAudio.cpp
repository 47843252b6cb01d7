// One-shot clips and looping music on SDL2_mixer channels.
#include "frontend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace pelumo {

namespace {

// The mixer channel kept for the music; one-shots use the others.
constexpr int kMusicChannel = 0;
constexpr int kChannels = 24;
// How many finished one-shots are remembered before the oldest are dropped.
constexpr size_t kShotMemory = 64;

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xff));
}

// Wraps a clip in a WAV file in memory so that the mixer converts it to the device's format.
std::vector<uint8_t> WavBytes(const SoundClip& clip) {
    auto dataBytes = static_cast<uint32_t>(clip.samples.size() * sizeof(int16_t));
    auto channels = static_cast<uint32_t>(clip.channels);
    auto rate = static_cast<uint32_t>(clip.sampleRate);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    for (int16_t s : clip.samples)
        PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudio::SdlAudio(std::vector<SoundClip> clips, bool silent) : clips_(std::move(clips)) {
    if (!silent)
        open_ = Open();
}

SdlAudio::~SdlAudio() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_) {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("no sound: ") + SDL_GetError() + "; the game plays silently");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warn(std::string("no sound device: ") + Mix_GetError() + "; the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    chunks_.resize(clips_.size(), nullptr);
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].samples.empty())
            continue;
        std::vector<uint8_t> wav = WavBytes(clips_[i]);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        chunks_[i] = Mix_LoadWAV_RW(rw, 1);
        if (!chunks_[i])
            Log::Warn("sound clip " + clips_[i].name + " cannot be played: " + Mix_GetError());
    }
    return true;
}

float SdlAudio::ClipLength(int clip) const {
    if (clip < 0 || clip >= static_cast<int>(clips_.size()))
        return 0;
    return clips_[static_cast<size_t>(clip)].Seconds();
}

SoundHandle SdlAudio::PlayOnce(int clip, float volume) {
    if (clip < 0 || clip >= static_cast<int>(clips_.size()))
        return 0;
    Shot shot;
    shot.handle = nextHandle_++;
    shot.volume = volume;
    auto index = static_cast<size_t>(clip);
    if (open_) {
        if (!chunks_[index])
            return shot.handle;
        shot.channel = Mix_PlayChannel(-1, chunks_[index], 0);
        if (shot.channel < 0)
            return shot.handle;  // every channel busy: the clip is skipped
        // A channel that is reused forgets the shot that played on it before.
        std::erase_if(shots_, [&](const Shot& s) { return s.channel == shot.channel; });
        ApplyVolume(shot);
    } else {
        auto length = static_cast<uint64_t>(clips_[index].Seconds() * 1000.0f);
        shot.endsAt = SDL_GetTicks64() + length;
    }
    shots_.push_back(shot);
    if (shots_.size() > kShotMemory)
        shots_.erase(shots_.begin());
    return shot.handle;
}

const SdlAudio::Shot* SdlAudio::FindShot(SoundHandle handle) const {
    for (const Shot& s : shots_) {
        if (s.handle == handle)
            return &s;
    }
    return nullptr;
}

SdlAudio::Shot* SdlAudio::FindShot(SoundHandle handle) {
    return const_cast<Shot*>(std::as_const(*this).FindShot(handle));
}

void SdlAudio::ApplyVolume(const Shot& shot) const {
    if (open_ && shot.channel >= 0)
        Mix_Volume(shot.channel, MixerVolume(shot.volume * effectsVolume_));
}

void SdlAudio::SetVolume(SoundHandle handle, float volume) {
    if (Shot* shot = FindShot(handle); shot && IsPlaying(handle)) {
        shot->volume = volume;
        ApplyVolume(*shot);
    }
}

bool SdlAudio::IsPlaying(SoundHandle handle) const {
    const Shot* shot = FindShot(handle);
    if (!shot)
        return false;
    if (open_)
        return shot->channel >= 0 && Mix_Playing(shot->channel) != 0;
    return SDL_GetTicks64() < shot->endsAt;
}

void SdlAudio::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const Shot& shot : shots_)
        ApplyVolume(shot);
}

void SdlAudio::SetMusicClip(int clip) {
    if (clip < -1 || clip >= static_cast<int>(clips_.size()))
        clip = -1;
    musicClip_ = clip;
    musicPlaying_ = false;
    musicStarted_ = false;
    if (open_)
        Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::PlayMusic() {
    if (musicClip_ < 0)
        return;
    musicPlaying_ = true;
    if (!open_)
        return;
    if (musicStarted_) {
        Mix_Resume(kMusicChannel);
        return;
    }
    if (Mix_Chunk* chunk = chunks_[static_cast<size_t>(musicClip_)]) {
        Mix_Volume(kMusicChannel, MixerVolume(musicVolume_));
        musicStarted_ = Mix_PlayChannel(kMusicChannel, chunk, -1) >= 0;
    }
}

void SdlAudio::PauseMusic() {
    musicPlaying_ = false;
    if (open_ && musicStarted_)
        Mix_Pause(kMusicChannel);
}

void SdlAudio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_)
        Mix_Volume(kMusicChannel, MixerVolume(musicVolume_));
}

}  // namespace pelumo
