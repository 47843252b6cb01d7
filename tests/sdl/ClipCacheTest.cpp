// The cache file of the sound clips: clips made once are read back as they were made, and a file
// that is damaged, cut short or of another version is logged, made again and mended, never used.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "frontend/headless/LogRecorder.h"
#include "frontend/sdl/ClipCache.h"
#include "frontend/sdl/GameSounds.h"

namespace pelumo {
namespace {

// Runs the clip cache against real files in a temporary folder and counts the clips its maker is
// asked for, which tells a read from the file (none made) from a fresh make (all made). TakeAll
// opens a cache, takes the clips and closes it again, so calling it twice plays two runs of the
// game. Between such runs the damage cases spoil the file with one small function each. The last
// test does the same through GameSounds with the game's own clips. TakeAll's list of indexes is
// written out for this count, so the two change together.
constexpr int kClips = 3;

// Small clips whose samples tell which clip they are, and a count of how many were made.
struct FakeClips {
    int made = 0;
    SoundClip Make(int index) {
        ++made;
        SoundClip clip;
        clip.name = "Clip" + std::to_string(index);
        // The lengths are 500, 1000 and 1500 samples, so a clip read from the wrong record differs
        // in size as well as content.
        clip.samples.resize(500 * static_cast<size_t>(index + 1));
        // The values pass the range of int16_t in the longer clips and wrap: clip 1 ends on 999 *
        // 37 + 1000 = 37963, stored as -27573. Negative samples are thus covered too.
        for (size_t i = 0; i < clip.samples.size(); ++i)
            clip.samples[i] = static_cast<int16_t>(i * 37 + static_cast<size_t>(index) * 1000);
        return clip;
    }
};

// Counts the entries directly in the folder. The iterator throws if the folder does not exist, so
// a count of 0 also means that the folder is there.
size_t FilesIn(const std::filesystem::path& folder) {
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    return files;
}

class ClipCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("clip-cache-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left. Nothing is created
        // here, so the cache has to make the folders itself.
        std::filesystem::remove_all(folder);
        path = (folder / "nested" / "sounds.cache").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Opens the cache with the fake clips and takes every clip out of it, in a jumbled order.
    std::vector<SoundClip> TakeAll(FakeClips& clips, uint32_t version = 1, int count = kClips) {
        // The cache is local, so it is closed by the time the caller looks at the file or opens it
        // again.
        ClipCache cache(path, count, version, [&clips](int i) { return clips.Make(i); });
        std::vector<SoundClip> out(static_cast<size_t>(count));
        // Clip 2 comes first, so its record is the first in the file. The LengthTooLong case
        // counts its bytes from that, so a new order here needs a new offset there.
        for (int i : {2, 0, 1})
            out[static_cast<size_t>(i)] = cache.Clip(i);
        return out;
    }
    void ExpectTheFakeClips(const std::vector<SoundClip>& clips) {
        FakeClips expected;
        for (int i = 0; i < kClips; ++i) {
            SoundClip want = expected.Make(i);
            EXPECT_EQ(clips[static_cast<size_t>(i)].name, want.name);
            EXPECT_EQ(clips[static_cast<size_t>(i)].samples, want.samples) << "clip " << i;
            // Make sets neither the rate nor the channels, so 44100 and 2 are expected of fresh
            // clips and of those read back alike.
            EXPECT_EQ(clips[static_cast<size_t>(i)].sampleRate, 44100);
            EXPECT_EQ(clips[static_cast<size_t>(i)].channels, 2);
        }
    }

    std::filesystem::path folder;
    std::string path;
};

TEST_F(ClipCacheTest, ClipsMadeOnceAreReadBackAsTheyWereMade) {
    FakeClips first;
    ExpectTheFakeClips(TakeAll(first));
    EXPECT_EQ(first.made, kClips);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(FilesIn(folder / "nested"), 1u) << "no half-written file left";

    FakeClips second;
    LogRecorder log;
    ExpectTheFakeClips(TakeAll(second));
    EXPECT_EQ(second.made, 0) << "all read from the file";
    EXPECT_TRUE(log.Warnings().empty());
}

// A way of spoiling a good cache file, and whether the game should call it damage.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    // False when the file is merely of another version: the test then looks for an Info message in
    // place of a warning.
    bool warned = true;
};

void Resize(const std::string& path, uintmax_t size) {
    std::filesystem::resize_file(path, size);
}

void Overwrite(const std::string& path, std::streamoff at, const std::string& bytes) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // A negative place counts from the end: -1 in a file of n bytes writes byte n - 1. Opening for
    // both reading and writing keeps the rest of the file, where writing alone would empty it.
    file.seekp(at < 0 ? static_cast<std::streamoff>(std::filesystem::file_size(path)) + at : at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DamagedClipCacheTest : public ClipCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedClipCacheTest, IsLoggedMadeAgainAndMended) {
    FakeClips first;
    TakeAll(first);
    GetParam().spoil(path);

    FakeClips again;
    {
        LogRecorder log;
        ExpectTheFakeClips(TakeAll(again));
        // One bad byte is enough to have all the clips made again, not just the one it falls in.
        EXPECT_EQ(again.made, kClips);
        // One line is expected for the whole file, not one for each clip, and it must name the
        // path.
        const std::vector<std::string> lines =
            GetParam().warned ? log.Warnings() : log.Messages("Info");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    }
    FakeClips mended;
    ExpectTheFakeClips(TakeAll(mended));
    EXPECT_EQ(mended.made, 0) << "the file was written anew";
}

// The length's place is 20 + 16 + 5 = 41, the 5 being the letters of "Clip2". The version's bytes
// are given with their count of 4, since a plain literal would stop at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedClipCacheTest,
    ::testing::Values(
        Damage{"CutShort",
               [](const std::string& p) { Resize(p, std::filesystem::file_size(p) / 2); }},
        Damage{"HeaderOnly", [](const std::string& p) { Resize(p, 20); }},
        Damage{"Empty", [](const std::string& p) { Resize(p, 0); }},
        Damage{"LastSampleChanged", [](const std::string& p) { Overwrite(p, -1, "\x7f"); }},
        Damage{"NotACache", [](const std::string& p) { Overwrite(p, 0, "settings"); }},
        // The first record, clip 2's, gives its length after a header of 20 bytes, four numbers and
        // its name.
        Damage{"LengthTooLong",
               [](const std::string& p) { Overwrite(p, 20 + 16 + 5, "\xff\xff\xff\xff"); }},
        Damage{"OtherVersion",
               [](const std::string& p) { Overwrite(p, 12, std::string("\x09\0\0\0", 4)); },
               false}),
    test::NamedCase());

TEST_F(ClipCacheTest, WithoutAWritableFolderTheClipsAreMadeEachTime) {
    std::filesystem::create_directories(folder);
    // A plain file named "nested" keeps the folder from being created, and does so whatever rights
    // the user running the test has.
    std::ofstream(folder / "nested") << "a file where the folder would be";
    FakeClips clips;
    LogRecorder log;
    ExpectTheFakeClips(TakeAll(clips));
    EXPECT_EQ(clips.made, kClips);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(ClipCacheTest, TwoCopiesWritingAtOnceLeaveOneWholeFile) {
    FakeClips a, b;
    {
        ClipCache first(path, kClips, 1, [&a](int i) { return a.Make(i); });
        // The first cache is open and partly filled while TakeAll runs a second one from start to
        // end on the same path, and it finishes only afterwards. Whichever file remains must hold
        // every clip.
        first.Clip(0);
        TakeAll(b);
        first.Clip(1);
        first.Clip(2);
    }
    FakeClips after;
    ExpectTheFakeClips(TakeAll(after));
    EXPECT_EQ(after.made, 0);
}

TEST_F(ClipCacheTest, LeavingBeforeEveryClipIsMadeLeavesNoFile) {
    FakeClips clips;
    {
        ClipCache cache(path, kClips, 1, [&clips](int i) { return clips.Make(i); });
        cache.Clip(1);
    }
    // Only one of three clips was taken, so nothing may be left, not even a partly written file.
    EXPECT_EQ(FilesIn(folder / "nested"), 0u);
}

// A copy of the game killed while it made the sounds leaves its new file; the next start removes
// it, and leaves alone the one of a copy that is still making its own.
TEST_F(ClipCacheTest, NewFilesOfStoppedCopiesAreRemovedAtTheNextStart) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const pid_t stopped = fork();
    if (stopped == 0)
        _exit(0);
    waitpid(stopped, nullptr, 0);
    const pid_t running = fork();
    if (running == 0) {
        pause();
        _exit(0);
    }
    // Each cache of a game names its new file by the process and its own number; an older game
    // named it by the process alone.
    const std::string left = path + ".new" + std::to_string(stopped) + "-0";
    const std::string leftByOlder = path + ".new" + std::to_string(stopped);
    const std::string theirs = path + ".new" + std::to_string(running) + "-0";
    for (const std::string& file : {left, leftByOlder, theirs, path + ".newest"})
        std::ofstream(file) << "half a cache";
    FakeClips clips;
    TakeAll(clips);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_FALSE(std::filesystem::exists(leftByOlder));
    EXPECT_TRUE(std::filesystem::exists(theirs));
    EXPECT_TRUE(std::filesystem::exists(path + ".newest")) << "not a file of ours";
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
}

bool IsMusic(int clip) {
    return clip == ClipIndex(ClipId::Theme) || clip == ClipIndex(ClipId::Beach);
}

TEST_F(ClipCacheTest, TheGamesMusicIsPlayedFromTheCacheFileAlsoWhileItIsFirstWritten) {
    std::vector<SoundClip> made;
    {
        SdlAudio::ClipMaker first = GameSounds(path);
        for (int i = 0; i < kGameClipCount; ++i) {
            SdlAudio::MadeClip clip = first(i);
            ASSERT_EQ(clip.file.has_value(), IsMusic(i)) << "clip " << i << ": no cache yet";
            if (clip.file) {
                // Read while the new file is still being written, as the player opens it.
                ASSERT_TRUE(ReadClipFile(*clip.file, clip.clip.samples)) << "clip " << i;
                EXPECT_EQ(clip.clip.samples.size(), clip.file->samples);
            }
            made.push_back(std::move(clip.clip));
        }
    }
    SdlAudio::ClipMaker later = GameSounds(path);
    for (int i = 0; i < kGameClipCount; ++i) {
        SdlAudio::MadeClip clip = later(i);
        ASSERT_EQ(clip.file.has_value(), IsMusic(i)) << "clip " << i;
        if (IsMusic(i)) {
            std::vector<int16_t> samples;
            ASSERT_TRUE(ReadClipFile(*clip.file, samples));
            EXPECT_EQ(samples, made[static_cast<size_t>(i)].samples) << "clip " << i;
            EXPECT_EQ(clip.clip.name, made[static_cast<size_t>(i)].name);
        } else {
            EXPECT_EQ(clip.clip.samples, made[static_cast<size_t>(i)].samples) << "clip " << i;
        }
    }
}

TEST_F(ClipCacheTest, WithoutACacheFolderTheMusicIsHeldInMemory) {
    SdlAudio::ClipMaker nowhere = GameSounds("");
    SdlAudio::MadeClip theme = nowhere(ClipIndex(ClipId::Theme));
    EXPECT_FALSE(theme.file);
    EXPECT_FALSE(theme.clip.samples.empty());
}

}  // namespace
}  // namespace pelumo
