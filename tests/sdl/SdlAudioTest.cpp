// The sound player whose mixer and clips come from a worker thread: what the game asks for before
// a clip is in, the order in which clips are made, and what is kept with and without a device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "frontend/headless/LogRecorder.h"
#include "frontend/sdl/SdlAudio.h"

namespace pelumo {
namespace {

// Clips of a known length, made only when the test lets the worker go on.
class GatedClips {
  public:
    // Makes clip `index`: a second of silence per index plus one, once the gate is open.
    SoundClip Make(int index) {
        std::unique_lock lock(mutex_);
        made_.push_back(index);
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        SoundClip clip;
        clip.name = "Clip" + std::to_string(index);
        clip.samples.assign(size_t{44100} * 2 * static_cast<size_t>(index + 1), 0);
        return clip;
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Waits until the worker has started on `count` clips.
    void WaitForStarted(size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return made_.size() >= count; });
    }
    std::vector<int> Order() {
        std::lock_guard lock(mutex_);
        return made_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    std::vector<int> made_;
};

// Runs each test on SDL's dummy sound driver, which opens like a real device.
class SdlAudioWorkerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_TIMER);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_TIMER); }
    GatedClips gate;
};

TEST_F(SdlAudioWorkerTest, MusicAskedForBeforeItsClipIsInStartsWhenItIs) {
    SdlAudio audio(3, [this](int i) { return gate.Make(i); });
    gate.WaitForStarted(1);
    audio.SetMusicClip(2);
    audio.PlayMusic();
    EXPECT_TRUE(audio.MusicPlaying()) << "the state is the game's at once";
    EXPECT_EQ(audio.ClipLength(2), 0) << "not made yet";
    SoundHandle early = audio.PlayOnce(1, 1);
    EXPECT_NE(early, 0u);
    EXPECT_FALSE(audio.IsPlaying(early)) << "a clip that is not in is skipped";

    gate.Open();
    audio.WaitUntilReady();
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_TRUE(audio.Ready());
    EXPECT_FLOAT_EQ(audio.ClipLength(2), 3);
    EXPECT_NE(Mix_Playing(0), 0) << "the music channel plays the clip asked for";
    SoundHandle later = audio.PlayOnce(0, 1);
    EXPECT_TRUE(audio.IsPlaying(later));
}

TEST_F(SdlAudioWorkerTest, TheClipTheGameAsksForIsMadeNext) {
    SdlAudio audio(5, [this](int i) { return gate.Make(i); });
    gate.WaitForStarted(1);
    audio.PlayOnce(3, 1);
    gate.Open();
    audio.WaitUntilReady();
    EXPECT_EQ(gate.Order(), (std::vector<int>{0, 3, 1, 2, 4}));
}

TEST_F(SdlAudioWorkerTest, SamplesAreKeptOnceWithADeviceAndNotAtAllWithout) {
    for (bool silent : {false, true}) {
        GatedClips clips;
        clips.Open();
        SdlAudio audio(
            2, [&clips](int i) { return clips.Make(i); }, silent);
        audio.WaitUntilReady();
        EXPECT_EQ(audio.HasDevice(), !silent);
        const uint64_t oneCopy = (1 + 2) * 44100 * 2 * sizeof(int16_t);
        EXPECT_EQ(audio.HeldBytes(), silent ? 0 : oneCopy) << (silent ? "silent" : "device");
        EXPECT_FLOAT_EQ(audio.ClipLength(1), 2) << "the lengths are known either way";
    }
}

TEST_F(SdlAudioWorkerTest, LeavingWhileClipsAreBeingMadeStopsTheWorker) {
    {
        SdlAudio audio(6, [this](int i) { return gate.Make(i); });
        gate.WaitForStarted(1);
        audio.SetMusicClip(4);
        audio.PlayMusic();
        gate.Open();
    }
    EXPECT_LE(gate.Order().size(), 6u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the mixer is closed again";
}

// The mixed output of the device, as the player would hear it.
std::vector<int16_t> heard;
std::mutex heardMutex;
void Listen(void*, Uint8* stream, int bytes) {
    std::lock_guard lock(heardMutex);
    auto* samples = reinterpret_cast<int16_t*>(stream);
    heard.insert(heard.end(), samples, samples + bytes / 2);
}

TEST_F(SdlAudioWorkerTest, MusicPlaysFromItsPlaceInAFileAndLoopsWithoutAGap) {
    // A ramp of frames 1, 2, ... kFrames, both channels alike, behind some other bytes.
    constexpr int kFrames = 9000;
    const std::string path = ::testing::TempDir() + "pelumo-music-" + std::to_string(::getpid());
    {
        std::ofstream out(path, std::ios::binary);
        out << "bytes that come before the music";
        for (int i = 1; i <= kFrames; ++i) {
            const auto s = static_cast<int16_t>(i);
            out.write(reinterpret_cast<const char*>(&s), 2)
                .write(reinterpret_cast<const char*>(&s), 2);
        }
    }
    ClipFile file{path, 32, 2 * kFrames};
    SoundClip format;
    format.name = "Ramp";
    SdlAudio audio(1, [&](int) { return SdlAudio::MadeClip(format, file); });
    audio.WaitUntilReady();
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_EQ(audio.HeldBytes(), 0u) << "the music stays in its file";
    EXPECT_FLOAT_EQ(audio.ClipLength(0), kFrames / 44100.0f);

    heard.clear();
    Mix_SetPostMix(Listen, nullptr);
    audio.SetMusicClip(0);
    audio.PlayMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    SDL_Delay(700);
    audio.PauseMusic();
    Mix_SetPostMix(nullptr, nullptr);
    std::filesystem::remove(path);

    std::lock_guard lock(heardMutex);
    size_t at = 0;
    while (at < heard.size() && heard[at] == 0)
        at += 2;
    ASSERT_LT(at + 3 * 2 * kFrames, heard.size()) << "three times round";
    int want = heard[at], loops = 0;
    for (size_t i = at; i < at + 3 * 2 * kFrames; i += 2) {
        ASSERT_EQ(heard[i], want) << "frame " << (i - at) / 2;
        ASSERT_EQ(heard[i + 1], want);
        loops += want == kFrames;
        want = want == kFrames ? 1 : want + 1;
    }
    EXPECT_GE(loops, 2);
}

TEST_F(SdlAudioWorkerTest, MusicWhoseFileIsGoneIsLoggedAndLeftSilent) {
    SoundClip format;
    format.name = "Gone";
    LogRecorder log;
    SdlAudio audio(1, [&](int) {
        return SdlAudio::MadeClip(format, ClipFile{"/nonexistent/pelumo/sounds.cache", 20, 4000});
    });
    audio.WaitUntilReady();
    audio.SetMusicClip(0);
    audio.PlayMusic();
    EXPECT_TRUE(audio.MusicPlaying()) << "the game's state stays as asked";
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(log.Warnings().empty());
}

}  // namespace
}  // namespace pelumo
