// The game's sound on SDL2_mixer, with a silent mode that keeps the same state when no audio
// device can be opened.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "sound/SoundBank.h"

struct Mix_Chunk;

namespace pelumo {

// Plays the synthesised clips: one-shots on free mixer channels, music looping on a channel of
// its own. Without a device every call still updates the state the game can read back.
class SdlAudio final : public Audio {
  public:
    // Takes the clips (indexed as the game's clip table) and opens the mixer unless `silent`.
    explicit SdlAudio(std::vector<SoundClip> clips, bool silent = false);
    // Stops the sound and closes the mixer.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Returns whether a real device plays the sound.
    bool HasDevice() const { return open_; }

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
    // One started one-shot clip.
    struct Shot {
        SoundHandle handle = 0;
        int channel = -1;
        float volume = 1;
        // Milliseconds since start-up at which a silent clip ends.
        uint64_t endsAt = 0;
    };

    // Opens the mixer and turns the clips into chunks; false (logged) when there is no device.
    bool Open();
    // Applies a shot's volume to its channel.
    void ApplyVolume(const Shot& shot) const;
    // Returns the shot of `handle`, or none when it is unknown or forgotten.
    const Shot* FindShot(SoundHandle handle) const;
    Shot* FindShot(SoundHandle handle);

    std::vector<SoundClip> clips_;
    std::vector<Mix_Chunk*> chunks_;
    std::vector<Shot> shots_;
    bool open_ = false;
    SoundHandle nextHandle_ = 1;
    float effectsVolume_ = 1;
    int musicClip_ = -1;
    bool musicPlaying_ = false;
    bool musicStarted_ = false;
    float musicVolume_ = 1;
};

}  // namespace pelumo
