// One-shot clips and looping music on SDL2_mixer channels; the mixer and the clips come from a
// worker thread.
#include "frontend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/Log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelumo {

namespace {

// The mixer channel kept for the music; one-shots use the others.
constexpr int kMusicChannel = 0;
// One channel is the music's, which leaves 23 one-shots that can sound at once.
constexpr int kChannels = 24;
// How many finished one-shots are remembered before the oldest are dropped.
constexpr size_t kShotMemory = 64;

// Turns a volume of 0 to 1 into the mixer's steps, of which SDL2_mixer has 128: 0.5 gives 64, and
// anything above 1 is held at 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(int count, ClipMaker make, bool silent)
    : clips_(static_cast<size_t>(std::max(0, count))) {
    // The thread starts in the body, when every member it uses has been constructed. The table has
    // its final size by then, which lets the worker read that size without a lock.
    worker_ = std::thread([this, make = std::move(make), silent] { Work(make, silent); });
}

SdlAudio::SdlAudio(std::vector<SoundClip> clips, bool silent) : clips_(clips.size()) {
    // A std::function must be copyable, so the clips sit behind a shared pointer that its copies
    // share. Moving a clip out empties its place, which is fine only because Work asks for each
    // index once.
    auto made = std::make_shared<std::vector<SoundClip>>(std::move(clips));
    ClipMaker take = [made](int index) { return std::move((*made)[static_cast<size_t>(index)]); };
    worker_ = std::thread([this, take = std::move(take), silent] { Work(take, silent); });
    WaitUntilReady();
}

// The worker is joined first, which waits for the clip it is making. TakeIn then collects what was
// never polled, so that those chunks and streams are freed with the rest. Playback stops before
// the samples go, and the chunks are freed before the mixer closes.
SdlAudio::~SdlAudio() {
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
    TakeIn();
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Clip& clip : clips_) {
        if (clip.chunk)
            Mix_FreeChunk(clip.chunk);
        if (clip.stream)
            Mix_FreeMusic(clip.stream);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each pass marks one more clip as made, so the search below finds an unmade one as long as the
// count lasts. With three clips and clip 2 wanted at the start, the order is 2, 0, 1.
void SdlAudio::Work(ClipMaker make, bool silent) {
    const bool open = !silent && OpenMixer();
    {
        std::lock_guard lock(handover_.mutex);
        handover_.deviceKnown = true;
        handover_.deviceOpen = open;
    }
    waiting_ = true;
    handover_.changed.notify_all();
    std::vector<bool> made(clips_.size(), false);
    for (size_t left = clips_.size(); left > 0 && !stop_; --left) {
        // Reading the wish also clears it. There is room for one only: a later wish replaces an
        // earlier one that the worker has not read yet.
        int next = wanted_.exchange(-1);
        if (next < 0 || next >= static_cast<int>(made.size()) || made[static_cast<size_t>(next)]) {
            next = static_cast<int>(std::find(made.begin(), made.end(), false) - made.begin());
        }
        made[static_cast<size_t>(next)] = true;
        // Made and converted outside the lock, so that the game's thread waits only for the short
        // handover.
        Clip clip = Hold(make(next), open);
        {
            std::lock_guard lock(handover_.mutex);
            handover_.clips.emplace_back(next, std::move(clip));
            // Counts every clip handed over, while the list beside it is emptied by TakeIn;
            // WaitUntilReady relies on this total.
            ++handover_.made;
        }
        // Set after the clip is in the list, so that whoever sees the flag also finds the clip.
        waiting_ = true;
        handover_.changed.notify_all();
    }
#if defined(__GLIBC__)
    // The music is made in buffers several times the size of its samples; give their pages back
    // to the system rather than keep them for allocations that never come.
    malloc_trim(0);
#endif
    // SDL keeps per-thread data (its error text) that only its own threads free by themselves.
    SDL_TLSCleanup();
}

bool SdlAudio::OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("no sound: ") + SDL_GetError() + "; the game plays silently");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warn(std::string("no sound device: ") + Mix_GetError() + "; the game plays silently");
        // Undone here because the destructor shuts the audio subsystem down only when the mixer
        // opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Reserves channel 0, so that a one-shot asking for a free channel is never given the music's.
    Mix_ReserveChannels(1);
    return true;
}

SdlAudio::Clip SdlAudio::Hold(MadeClip made, bool open) {
    Clip clip;
    // Set even if loading fails below: such a clip counts as in, with its length but nothing to
    // play, and Ready can still become true.
    clip.in = true;
    SoundClip& sound = made.clip;
    clip.seconds = made.file ? made.file->Seconds() : sound.Seconds();
    if (!open)
        return clip;
    if (made.file) {
        // The last argument gives the file handle to the mixer, which closes it whether or not the
        // loading works.
        if (SDL_RWops* rw = OpenClipFile(*made.file))
            clip.stream = Mix_LoadMUSType_RW(rw, MUS_WAV, 1);
        if (clip.stream)
            return clip;
        // Played from memory instead.
        Log::Warn("music " + sound.name + " cannot be played from " + made.file->path + ": " +
                  Mix_GetError() + "; it is read into memory");
        if (!ReadClipFile(*made.file, sound.samples))
            Log::Warn("music " + sound.name + " cannot be read from " + made.file->path);
    }
    if (sound.samples.empty())
        return clip;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may run in another format than the one asked for, so the real one is compared.
    Mix_QuerySpec(&rate, &format, &channels);
    if (rate == sound.sampleRate && channels == sound.channels && format == AUDIO_S16SYS) {
        // The device plays our samples as they are: the chunk points into them, no copy.
        clip.samples = std::move(sound.samples);
        // Moving a Clip moves its vector without moving the samples, so the chunk's pointer stays
        // good on the way through the handover into the table; a copied Clip would not have that.
        // The length is in bytes, two for each sample.
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                       static_cast<Uint32>(clip.samples.size() * 2));
    } else {
        // Another format: the mixer keeps its converted copy and ours goes.
        std::vector<uint8_t> wav = WavBytes(sound);
        sound.samples = {};
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // The conversion is finished when this returns, so the WAV bytes may go at the end of the
        // block.
        clip.chunk = Mix_LoadWAV_RW(rw, 1);
    }
    if (!clip.chunk) {
        Log::Warn("sound clip " + sound.name + " cannot be played: " + Mix_GetError());
        clip.samples = {};
    }
    return clip;
}

// Runs on the game's thread, the only one that touches the clips in the table. The flag is cleared
// before the list is read, so a clip handed over later raises it again, and a frame with nothing
// new takes no lock.
void SdlAudio::TakeIn() {
    if (!waiting_.exchange(false))
        return;
    std::lock_guard lock(handover_.mutex);
    if (handover_.deviceKnown && !deviceKnown_) {
        deviceKnown_ = true;
        open_ = handover_.deviceOpen;
        if (open_) {
            // Volumes set before the mixer opened were only remembered, so they are applied now.
            Mix_Volume(kMusicChannel, MixerVolume(musicVolume_));
            Mix_VolumeMusic(MixerVolume(musicVolume_));
            for (const Shot& shot : shots_)
                ApplyVolume(shot);
        }
    }
    for (auto& [index, clip] : handover_.clips) {
        clips_[static_cast<size_t>(index)] = std::move(clip);
        ++clipsIn_;
    }
    handover_.clips.clear();
}

void SdlAudio::Poll() {
    TakeIn();
    StartMusicWhenIn();
}

// The inner block releases the mutex before Poll, since TakeIn locks the same one.
void SdlAudio::WaitUntilReady() {
    {
        std::unique_lock lock(handover_.mutex);
        handover_.changed.wait(
            lock, [this] { return handover_.deviceKnown && handover_.made == clips_.size(); });
    }
    Poll();
}

uint64_t SdlAudio::HeldBytes() const {
    uint64_t bytes = 0;
    for (const Clip& clip : clips_) {
        // A clip with samples of its own has a chunk that points to them, so counting both would
        // double the bytes.
        if (!clip.samples.empty())
            bytes += clip.samples.size() * sizeof(int16_t);
        else if (clip.chunk)
            bytes += clip.chunk->alen;
    }
    return bytes;
}

float SdlAudio::ClipLength(int clip) const {
    if (clip < 0 || clip >= static_cast<int>(clips_.size()))
        return 0;
    return clips_[static_cast<size_t>(clip)].seconds;
}

// Returns 0 only for an index outside the table. A skipped clip still gets a fresh handle, for
// which IsPlaying answers false: either no shot is stored, or one with no channel and an end time
// of 0.
SoundHandle SdlAudio::PlayOnce(int clip, float volume) {
    if (clip < 0 || clip >= static_cast<int>(clips_.size()))
        return 0;
    Poll();
    Shot shot;
    shot.handle = nextHandle_++;
    shot.volume = volume;
    const Clip& played = clips_[static_cast<size_t>(clip)];
    if (!played.in) {
        // Skipped, but made next so that the following one is heard.
        wanted_ = clip;
    } else if (open_) {
        if (!played.chunk)
            return shot.handle;
        shot.channel = Mix_PlayChannel(-1, played.chunk, 0);
        if (shot.channel < 0)
            return shot.handle;  // every channel busy: the clip is skipped
        // A channel that is reused forgets the shot that played on it before.
        std::erase_if(shots_, [&](const Shot& s) { return s.channel == shot.channel; });
        ApplyVolume(shot);
    } else {
        // Without a device the clip's end is worked out from its length: 1.5 seconds ends 1500 ms
        // from now.
        shot.endsAt = SDL_GetTicks64() + static_cast<uint64_t>(played.seconds * 1000.0f);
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

// The shot's own volume and the overall one multiply: 0.5 of 0.5 is 0.25, which is 32 steps of
// 128. Shots without a channel are left alone.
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

// A shot on a channel asks the mixer; one without goes by the clock.
bool SdlAudio::IsPlaying(SoundHandle handle) const {
    const Shot* shot = FindShot(handle);
    if (!shot)
        return false;
    if (shot->channel >= 0)
        return Mix_Playing(shot->channel) != 0;
    return SDL_GetTicks64() < shot->endsAt;
}

void SdlAudio::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const Shot& shot : shots_)
        ApplyVolume(shot);
}

// Stops the old music and forgets that it was wanted, even when the same clip is set again, so
// PlayMusic must follow. An index outside the table means no music.
void SdlAudio::SetMusicClip(int clip) {
    if (clip < -1 || clip >= static_cast<int>(clips_.size()))
        clip = -1;
    Poll();
    musicClip_ = clip;
    musicPlaying_ = false;
    musicStarted_ = false;
    if (open_) {
        // The old music may have been a chunk on the channel or a stream, so both are halted.
        Mix_HaltChannel(kMusicChannel);
        Mix_HaltMusic();
    }
    if (clip >= 0 && !clips_[static_cast<size_t>(clip)].in)
        wanted_ = clip;
}

void SdlAudio::PlayMusic() {
    if (musicClip_ < 0)
        return;
    Poll();
    // Noted before the device is checked, so that MusicPlaying answers the same in silence and a
    // clip still being made starts from a later Poll.
    musicPlaying_ = true;
    if (!open_)
        return;
    if (!musicStarted_) {
        StartMusicWhenIn();
    } else if (clips_[static_cast<size_t>(musicClip_)].stream) {
        Mix_ResumeMusic();
    } else {
        Mix_Resume(kMusicChannel);
    }
}

// Called from each Poll, so the guard must let music start only once. When the mixer refuses, the
// started flag stays false and the next Poll tries again. The -1 loops without end.
void SdlAudio::StartMusicWhenIn() {
    if (!open_ || musicClip_ < 0 || !musicPlaying_ || musicStarted_)
        return;
    const Clip& clip = clips_[static_cast<size_t>(musicClip_)];
    if (clip.stream) {
        Mix_VolumeMusic(MixerVolume(musicVolume_));
        musicStarted_ = Mix_PlayMusic(clip.stream, -1) == 0;
    } else if (clip.chunk) {
        Mix_Volume(kMusicChannel, MixerVolume(musicVolume_));
        musicStarted_ = Mix_PlayChannel(kMusicChannel, clip.chunk, -1) >= 0;
    }
}

void SdlAudio::PauseMusic() {
    // Also calls off music that has not started yet, as StartMusicWhenIn looks at this flag.
    musicPlaying_ = false;
    if (!open_ || !musicStarted_)
        return;
    if (clips_[static_cast<size_t>(musicClip_)].stream)
        Mix_PauseMusic();
    else
        Mix_Pause(kMusicChannel);
}

void SdlAudio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) {
        Mix_Volume(kMusicChannel, MixerVolume(musicVolume_));
        Mix_VolumeMusic(MixerVolume(musicVolume_));
    }
}

}  // namespace pelumo
