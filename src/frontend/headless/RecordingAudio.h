// Audio without a sound device: remembers every clip played and the music player's state, so
// that tests can check what the game asked to hear.
#pragma once

#include <vector>

#include "platform/Audio.h"

namespace pelumo {

// One request the game made of the sound device.
struct AudioCall {
    int clip = -1;
    float volume = 0;
    SoundHandle handle = 0;
};

// The headless sound device.
class RecordingAudio final : public Audio {
  public:
    SoundHandle PlayOnce(int clip, float volume) override;
    void SetVolume(SoundHandle handle, float volume) override;
    bool IsPlaying(SoundHandle handle) const override;
    float ClipLength(int clip) const override;
    void SetEffectsVolume(float volume) override { effectsVolume = volume; }
    void SetMusicClip(int clip) override;
    int MusicClip() const override { return musicClip; }
    void PlayMusic() override;
    void PauseMusic() override { musicPlaying = false; }
    bool MusicPlaying() const override { return musicPlaying; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    float MusicVolume() const override { return musicVolume; }

    // Every one-shot clip played, in order.
    std::vector<AudioCall> played;
    // Volume changes of playing clips.
    std::vector<AudioCall> volumeChanges;
    // How often the music was started from the beginning of a clip.
    int musicStarts = 0;
    int musicClip = -1;
    bool musicPlaying = false;
    float musicVolume = 1;
    float effectsVolume = 1;

  private:
    bool musicFresh_ = false;
};

}  // namespace pelumo
