// The game's sound on SDL2_mixer. The mixer is opened and the clips are made on a worker thread,
// so that the start-up never waits for them; without a device the same state is kept silently.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "frontend/sdl/ClipFile.h"
#include "platform/Audio.h"
#include "sound/SoundBank.h"

namespace pelumo {

// Plays the game's clips: one-shots on free mixer channels, music looping on a channel of its
// own. Until a clip is made a one-shot of it is skipped and music asked for starts as soon as it
// is in; without a device every call still updates the state the game can read back, and only
// the clips' lengths are kept.
class SdlAudio final : public Audio {
  public:
    // A clip as the worker gets it: its samples, or for music that can be played straight from
    // a file, its name and format and where its samples lie.
    struct MadeClip {
        MadeClip(SoundClip made) : clip(std::move(made)) {}
        MadeClip(SoundClip format, ClipFile place)
            : clip(std::move(format)), file(std::move(place)) {}
        SoundClip clip;
        std::optional<ClipFile> file;
    };
    // Makes clip `index` of the game's clip table; runs on the worker thread.
    using ClipMaker = std::function<MadeClip(int index)>;

    // Opens the mixer (unless `silent`) and makes the `count` clips with `make`, on a worker
    // thread: the clip the game asks for first, the others in table order.
    SdlAudio(int count, ClipMaker make, bool silent = false);
    // Takes clips made already (indexed as the game's clip table) and waits for the mixer.
    explicit SdlAudio(std::vector<SoundClip> clips, bool silent = false);
    // Stops the worker and the sound and closes the mixer.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Takes in what the worker has finished and starts the music that waited for it; the game
    // calls it once a frame.
    void Poll();
    // Waits until the mixer is open (or known to be missing) and every clip is in.
    void WaitUntilReady();
    // Returns whether every clip is in.
    bool Ready() const { return clipsIn_ == clips_.size(); }
    // Returns whether a real device plays the sound (false until the mixer has opened).
    bool HasDevice() const { return open_; }
    // Returns the bytes of samples held for playing (music played from its file holds none).
    uint64_t HeldBytes() const;

    SoundHandle PlayOnce(int clip, float volume) override;
    void SetVolume(SoundHandle handle, float volume) override;
    bool IsPlaying(SoundHandle handle) const override;
    float ClipLength(int clip) const override;
    void SetEffectsVolume(float volume) override;
    void SetMusicClip(int clip) override;
    int MusicClip() const override { return musicClip_; }
    void PlayMusic() override;
    void PauseMusic() override;
    bool MusicPlaying() const override { return musicPlaying_; }
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }

  private:
    // One clip of the table as the player holds it.
    struct Clip {
        bool in = false;
        float seconds = 0;
        // The samples the mixer plays from when they are in its own format; empty otherwise.
        std::vector<int16_t> samples;
        // None without a device or when the mixer refused the clip.
        Mix_Chunk* chunk = nullptr;
        // Music played from its file as it goes, instead of a chunk.
        Mix_Music* stream = nullptr;
    };
    // One started one-shot clip.
    struct Shot {
        SoundHandle handle = 0;
        int channel = -1;
        float volume = 1;
        // Milliseconds since start-up at which a silent clip ends.
        uint64_t endsAt = 0;
    };
    // What the worker hands over, guarded by `mutex`.
    struct Handover {
        std::mutex mutex;
        std::condition_variable changed;
        bool deviceKnown = false, deviceOpen = false;
        std::vector<std::pair<int, Clip>> clips;
        size_t made = 0;
    };

    // The worker: opens the mixer, then makes the clips one by one.
    void Work(ClipMaker make, bool silent);
    // Opens the mixer; false (logged) when there is no device.
    static bool OpenMixer();
    // Turns a made clip into what the player holds: with the mixer open, a chunk, or a stream
    // from its file.
    static Clip Hold(MadeClip made, bool open);
    // Takes in the mixer's state and the clips the worker has handed over.
    void TakeIn();
    // Starts the music when it is asked for, its clip is in and a device plays.
    void StartMusicWhenIn();
    // Applies a shot's volume to its channel.
    void ApplyVolume(const Shot& shot) const;
    // Returns the shot of `handle`, or none when it is unknown or forgotten.
    const Shot* FindShot(SoundHandle handle) const;
    Shot* FindShot(SoundHandle handle);

    std::vector<Clip> clips_;
    size_t clipsIn_ = 0;
    std::vector<Shot> shots_;
    bool deviceKnown_ = false;
    bool open_ = false;
    SoundHandle nextHandle_ = 1;
    float effectsVolume_ = 1;
    int musicClip_ = -1;
    bool musicPlaying_ = false;
    bool musicStarted_ = false;
    float musicVolume_ = 1;

    Handover handover_;
    // Set by the worker when there is something to take in.
    std::atomic<bool> waiting_{false};
    // The clip the game asked for that is not in yet, made next; -1 for none.
    std::atomic<int> wanted_{-1};
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace pelumo
