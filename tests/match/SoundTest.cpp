// Sounds and music by name on the recording sound device, the stored sound settings, and the
// interface language chosen from the device's language.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/MatchFixture.h"
#include "platform/Engine.h"
#include "platform/Localization.h"

namespace pelumo::test {
namespace {

// Plays sounds and music by name and compares them with what the recording device noted: effects
// as entries in `played`, later volume changes in `volumeChanges`, and music as one current clip
// with a volume and a playing state. Both lists keep growing while the game runs, so a test clears
// them, or keeps a handle, before the call it wants to judge. Stored settings and the device
// language are inputs to the start of the game, and the fixtures at the end put them in place in
// their constructors, ahead of SetUp.
class Sound : public MatchFixture {
  protected:
    RecordingAudio& Audio() { return game.Audio(); }
    // Whether a volume change to `volume` reached the sound of that handle.
    bool VolumeSet(SoundHandle handle, float volume) {
        const auto& changes = Audio().volumeChanges;
        // Searches the whole list, so a change made long before also counts. The volume is
        // compared exactly, which suits the plain 0 the tests ask for.
        return std::any_of(changes.begin(), changes.end(), [&](const AudioCall& c) {
            return c.handle == handle && c.volume == volume;
        });
    }
    // Needs at least one recorded sound, and moves on with each further one: keep the handle
    // before playing the next sound.
    SoundHandle LastHandle() { return Audio().played.back().handle; }
};

TEST_F(Sound, TheTitleMusicPlaysAtSixTenthsAndTheMatchMusicAtThreeTenths) {
    // No sound has been asked for yet: the title music runs from the start of the game.
    EXPECT_EQ(Audio().musicClip, 0);
    EXPECT_TRUE(Audio().musicPlaying);
    EXPECT_FLOAT_EQ(Audio().musicVolume, 0.6f);
    EXPECT_TRUE(Game().MusicEnabled);
    EXPECT_TRUE(Game().SoundsEnabled);
    EXPECT_FLOAT_EQ(Audio().effectsVolume, 1.0f);

    StartMatch();
    EXPECT_EQ(Audio().musicClip, 1);
    EXPECT_TRUE(Audio().musicPlaying);
    EXPECT_FLOAT_EQ(Audio().musicVolume, 0.3f);
}

TEST_F(Sound, TheMusicPlayingAlreadyIsNotStartedAgain) {
    // The title music has been started already, so starts are counted from here: two calls for
    // Beach add one, and the change back to Theme adds the second.
    const int starts = Audio().musicStarts;
    Game().PlaySound("Beach");
    Game().PlaySound("Beach");
    EXPECT_EQ(Audio().musicStarts, starts + 1);
    // Nor is its volume applied again.
    Audio().musicVolume = 0.9f;
    // Beach normally plays at 0.3, so 0.9 survives only if the call leaves the volume alone.
    Game().PlaySound("Beach");
    EXPECT_FLOAT_EQ(Audio().musicVolume, 0.9f);
    Game().PlaySound("Theme");
    EXPECT_EQ(Audio().musicStarts, starts + 2);
    EXPECT_EQ(Audio().musicClip, 0);
}

// What one name must record. Both clips are accepted, so 5 and 6 pass whichever was picked, while
// 4 and 4 pin a single clip.
struct OneShot {
    const char* name;
    int clip;
    int otherClip;  // the alternative of a sound chosen at random, else the same clip
    float volume;
};

class OneShotSound : public Sound, public ::testing::WithParamInterface<OneShot> {};

TEST_P(OneShotSound, PlaysItsClipOnceThroughATemporaryObject) {
    Audio().played.clear();
    Game().PlaySound(GetParam().name);
    // Stops the test here on an empty list, as back() below would be undefined.
    ASSERT_EQ(Audio().played.size(), 1u);
    const AudioCall& call = Audio().played.back();
    EXPECT_TRUE(call.clip == GetParam().clip || call.clip == GetParam().otherClip) << call.clip;
    EXPECT_FLOAT_EQ(call.volume, GetParam().volume);
    EXPECT_NE(GetEngine().GetScene().Find("TempAudio"), nullptr);
    // The temporary object goes when its clip has run.
    RunFor(Audio().ClipLength(call.clip) + 0.5);
    EXPECT_EQ(GetEngine().GetScene().Find("TempAudio"), nullptr);
}

// The sound names become test name suffixes, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Names, OneShotSound,
    ::testing::Values(OneShot{"WinningStone", 2, 2, 1.0f}, OneShot{"LosingBridge", 3, 3, 0.7f},
                      OneShot{"Bridge", 4, 4, 1.0f}, OneShot{"Select", 5, 6, 1.0f},
                      OneShot{"Score", 8, 8, 1.0f}, OneShot{"EndGame", 9, 9, 1.0f},
                      OneShot{"Card", 10, 11, 0.8f}, OneShot{"Draw", 13, 13, 0.6f},
                      OneShot{"Achievement", 14, 14, 1.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Sound, AnUnknownNamePlaysNothing) {
    Audio().played.clear();
    const int clip = Audio().musicClip;
    // Names are matched by exact case: these are near misses of Card and Beach.
    Game().PlaySound("card");
    Game().PlaySound("beach");
    Game().PlaySound("");
    EXPECT_TRUE(Audio().played.empty());
    EXPECT_EQ(Audio().musicClip, clip);
}

TEST_F(Sound, TheEndOfMatchSoundSilencesTheScoreSound) {
    Game().PlaySound("Score");
    const SoundHandle score = LastHandle();
    Game().PlaySound("EndGame");
    EXPECT_TRUE(VolumeSet(score, 0));
    // The last handle is now that of EndGame, which must not be muted along with the older sound.
    EXPECT_FALSE(VolumeSet(LastHandle(), 0));
}

TEST_F(Sound, TheTitleMusicSilencesTheEndOfMatchSound) {
    // Puts clip 1 on, so that Theme below is a real change of music and not a request for what is
    // playing.
    StartMatch();
    Game().PlaySound("EndGame");
    const SoundHandle end = LastHandle();
    Game().PlaySound("Theme");
    EXPECT_TRUE(VolumeSet(end, 0));
}

TEST_F(Sound, ASoundThatHasEndedIsNotMutedAgain) {
    Game().PlaySound("Score");
    // Clip 8 is the Score clip; the extra half second lets it run out for certain.
    RunFor(Audio().ClipLength(8) + 0.5);
    Audio().volumeChanges.clear();
    Game().PlaySound("EndGame");
    EXPECT_TRUE(Audio().volumeChanges.empty());
    // The remembered handle is back at 0 although there was nothing left to mute.
    EXPECT_EQ(Game().ScoreSound, 0u);
}

// A game whose stored settings switch the effects or the music off before it starts.
class SoundSettingOff : public Sound {
  protected:
    // Runs before SetUp; a value stored later would only count after DetermineSoundVolume, as the
    // test with the value 2 shows.
    explicit SoundSettingOff(const char* setting) { game.GetSettings().SetInt(setting, 0); }
};

class EffectsOff : public SoundSettingOff {
  protected:
    EffectsOff() : SoundSettingOff("SoundFX") {}
};

TEST_F(EffectsOff, EffectsAreSilentButTheMatchMusicStillStarts) {
    EXPECT_FALSE(Game().SoundsEnabled);
    EXPECT_FLOAT_EQ(Audio().effectsVolume, 0.0f);
    Audio().played.clear();
    for (const char* name : {"Card", "Draw", "Bridge", "Select", "Score", "EndGame", "WinningStone",
                             "LosingBridge", "Achievement"})
        Game().PlaySound(name);
    // Silent means that no call reaches the device, not that calls arrive at volume 0.
    EXPECT_TRUE(Audio().played.empty());

    Game().PlaySound("Beach");
    EXPECT_EQ(Audio().musicClip, 1);
    EXPECT_TRUE(Audio().musicPlaying);
}

TEST_F(EffectsOff, StoringAnyOtherValueSwitchesThemBackOn) {
    // Neither 0 nor 1: only a stored 0 switches the effects off.
    game.GetSettings().SetInt("SoundFX", 2);
    // Reads the stored value again; storing it does not change the running game by itself.
    Game().DetermineSoundVolume();
    EXPECT_TRUE(Game().SoundsEnabled);
    EXPECT_FLOAT_EQ(Audio().effectsVolume, 1.0f);
    Game().PlaySound("Card");
    EXPECT_EQ(Audio().played.size(), 1u);
}

class MusicOff : public SoundSettingOff {
  protected:
    MusicOff() : SoundSettingOff("Music") {}
};

TEST_F(MusicOff, BothMusicsStayPausedAtVolumeZero) {
    EXPECT_EQ(Audio().musicClip, 0);
    EXPECT_FALSE(Audio().musicPlaying);
    EXPECT_FLOAT_EQ(Audio().musicVolume, 0.0f);
    EXPECT_FALSE(Game().MusicEnabled);

    Game().PlaySound("Beach");
    // The clip is still exchanged while the music is off; only playing and volume are held back.
    EXPECT_EQ(Audio().musicClip, 1);
    EXPECT_FALSE(Audio().musicPlaying);
    EXPECT_FLOAT_EQ(Audio().musicVolume, 0.0f);
    Game().PlaySound("Theme");
    EXPECT_EQ(Audio().musicClip, 0);
    EXPECT_FALSE(Audio().musicPlaying);
    EXPECT_FALSE(Game().MusicEnabled);
}

struct DeviceLanguage {
    const char* device;
    const char* language;
};

// A game started on a device set to a language.
class Language : public GameFixture, public ::testing::WithParamInterface<DeviceLanguage> {
  protected:
    Language() { game.Device().language = GetParam().device; }
};

TEST_P(Language, TheDevicesLanguageChoosesTheInterfaceLanguage) {
    EXPECT_EQ(game.Text().Language(), GetParam().language);
    // The language in use must also be in the game's own list, under the same spelling:
    // "Nederlands" for a Dutch device.
    const auto& languages = Localization::Languages();
    EXPECT_NE(std::find(languages.begin(), languages.end(), GetParam().language), languages.end());
    EXPECT_EQ(Game().Localize("YOU"), game.Text().Get("YOU"));
}

// Italian shows the fallback to English. The other rows map the device's name to the game's, which
// may differ, as German and Deutsch do.
INSTANTIATE_TEST_SUITE_P(Devices, Language,
                         ::testing::Values(DeviceLanguage{"Italian", "English"},
                                           DeviceLanguage{"English", "English"},
                                           DeviceLanguage{"Dutch", "Nederlands"},
                                           DeviceLanguage{"German", "Deutsch"},
                                           DeviceLanguage{"French", "Français"},
                                           DeviceLanguage{"Portuguese", "Portuguese"},
                                           DeviceLanguage{"Spanish", "Espanol"}),
                         [](const auto& p) { return std::string(p.param.device); });

}  // namespace
}  // namespace pelumo::test
