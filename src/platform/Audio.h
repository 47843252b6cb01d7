// The sound device as the game sees it: one-shot clips by index and one music player.
#pragma once

#include <cstdint>

namespace pelumo {

// Identifies a playing one-shot clip; 0 is none.
using SoundHandle = uint32_t;

// Plays the game's clips (indexed as the game's clip table) and its music.
class Audio {
  public:
    virtual ~Audio() = default;
    // Plays clip `clip` once at `volume` (0..1, times the effects volume); returns its handle.
    virtual SoundHandle PlayOnce(int clip, float volume) = 0;
    // Changes the volume of a playing clip; a finished clip is ignored.
    virtual void SetVolume(SoundHandle handle, float volume) = 0;
    // Returns whether a one-shot clip still plays.
    virtual bool IsPlaying(SoundHandle handle) const = 0;
    // Returns the length of a clip in seconds (0 for an unknown clip).
    virtual float ClipLength(int clip) const = 0;
    // Sets the volume of all one-shot clips (the interface sounds).
    virtual void SetEffectsVolume(float volume) = 0;

    // Puts clip `clip` into the music player (looping), stopped; -1 empties it.
    virtual void SetMusicClip(int clip) = 0;
    // Returns the music player's clip, or -1.
    virtual int MusicClip() const = 0;
    // Starts or resumes the music.
    virtual void PlayMusic() = 0;
    // Pauses the music.
    virtual void PauseMusic() = 0;
    // Returns whether the music plays.
    virtual bool MusicPlaying() const = 0;
    // Sets the music volume (0..1).
    virtual void SetMusicVolume(float volume) = 0;
    // Returns the music volume.
    virtual float MusicVolume() const = 0;
};

}  // namespace pelumo
