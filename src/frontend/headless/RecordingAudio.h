// Audio without a sound device: remembers every clip played and the music player's state, so
// that tests can check what the game asked to hear.
#pragma once

#include <functional>
#include <vector>

#include "platform/Audio.h"

namespace pelumo {

// One request the game made of the sound device.
struct AudioCall {
    int clip = -1;
    float volume = 0;
    SoundHandle handle = 0;
    // The game time of the request (0 without a clock).
    double time = 0;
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

    // Returns the game times at which one clip was started.
    std::vector<double> TimesOf(int clip) const;
    // The same for a clip named by an enumerator of the clip table.
    template <class ClipEnum>
    std::vector<double> TimesOf(ClipEnum clip) const {
        return TimesOf(static_cast<int>(clip));
    }

    // Returns the volume a one-shot clip plays at now: its last change, else its start.
    float VolumeOf(SoundHandle handle) const;

    // Tells the game time that each request is noted with; none notes 0.
    std::function<double()> clock;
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
