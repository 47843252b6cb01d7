// An engine on in-memory services, for the engine layer's own tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/MemorySettings.h"

namespace pelumo::test {

// Audio that only remembers the music state; one-shots are counted.
class SilentAudio : public Audio {
  public:
    SoundHandle PlayOnce(int, float) override { return ++played; }
    void SetVolume(SoundHandle, float) override {}
    bool IsPlaying(SoundHandle) const override { return false; }
    float ClipLength(int) const override { return 1; }
    void SetEffectsVolume(float) override {}
    void SetMusicClip(int clip) override { music = clip; }
    int MusicClip() const override { return music; }
    void PlayMusic() override { playing = true; }
    void PauseMusic() override { playing = false; }
    bool MusicPlaying() const override { return playing; }
    void SetMusicVolume(float v) override { volume = v; }
    float MusicVolume() const override { return volume; }
    SoundHandle played = 0;
    int music = -1;
    bool playing = false;
    float volume = 1;
};

// A device with a fixed language and screen.
class FixedDevice : public Device {
  public:
    std::string SystemLanguage() const override { return "English"; }
    int ScreenWidth() const override { return 1136; }
    int ScreenHeight() const override { return 640; }
    void OpenUrl(const std::string&) override {}
    void Quit() override {}
    void Alert(const std::string&, const std::string&, const std::string&, const std::string&,
               std::function<void(const std::string&)>) override {}
    void ComposeMail(const std::string&, const std::string&, const std::string&,
                     const std::string&) override {}
    bool Screenshot(const std::string&) override { return false; }
};

// Owns the services and an engine on them.
struct EngineFixture {
    MemorySettings settings;
    Localization text;
    Random random{1};
    SilentAudio audio;
    FixedDevice device;
    Engine engine{Services{settings, text, random, audio, device}};
};

}  // namespace pelumo::test
