// Checks the game's clip table: order, format, lengths, levels and one-shot envelopes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "sound/ClipMeasures.h"

namespace pelumo {
namespace {

using test::Channel;
using test::Db;
using test::GameClips;
using test::Peak;
using test::Rms;

// What the game expects of each table entry.
struct Expected {
    // Not a unique key: Select, Card and Tick each appear twice, so the tests tell clips apart by
    // index.
    const char* name;
    // Both length limits are inclusive.
    double minSeconds;
    double maxSeconds;
    // Picks the peak range the clip must meet, and exempts it from the check for silent edges,
    // which a loop does not have.
    bool music;
};

// Entry i describes clip i, and other tests use fixed indices such as 2, 5 and 10, so inserting or
// moving an entry means changing those too. Too many entries fail to compile, but too few leave
// the rest zeroed.
const Expected kTable[kGameClipCount] = {
    {"Theme", 16.0, 24.0, true},       {"Beach", 24.0, 32.0, true},
    {"WinningStone", 1.0, 1.4, false}, {"LosingBridge", 0.65, 0.95, false},
    {"Bridge", 0.3, 0.5, false},       {"Select", 0.1, 0.2, false},
    {"Select", 0.1, 0.2, false},       {"Tick", 0.03, 0.15, false},
    {"Score", 1.7, 2.3, false},        {"EndGame", 3.0, 4.0, false},
    {"Card", 0.15, 0.25, false},       {"Card", 0.15, 0.25, false},
    {"Tick", 0.03, 0.15, false},       {"Draw", 0.28, 0.42, false},
    {"Achievement", 1.2, 1.8, false},
};

TEST(ClipTable, HasTheGameEntriesInOrderWithExpectedFormatAndLength) {
    const auto& clips = GameClips();
    // An assertion rather than an expectation, because the loop below indexes the clips up to this
    // count.
    ASSERT_EQ(clips.size(), static_cast<size_t>(kGameClipCount));
    for (int i = 0; i < kGameClipCount; ++i) {
        SCOPED_TRACE(i);
        const SoundClip& c = clips[static_cast<size_t>(i)];
        EXPECT_EQ(c.name, kTable[i].name);
        EXPECT_EQ(c.sampleRate, 44100);
        EXPECT_EQ(c.channels, 2);
        // Left and right samples alternate, so an odd count would mean half a frame at the end.
        EXPECT_EQ(c.samples.size() % 2, 0u);
        EXPECT_GE(c.Seconds(), kTable[i].minSeconds);
        EXPECT_LE(c.Seconds(), kTable[i].maxSeconds);
    }
}

// Each channel is judged alone, so a clip with one silent side fails. Decibels are relative to
// full scale: -5 dB is a peak of about 0.56, -2 dB about 0.79 and -40 dB an RMS of 0.01.
TEST(ClipTable, EveryClipIsAudibleAndBelowFullScale) {
    const auto& clips = GameClips();
    for (int i = 0; i < kGameClipCount; ++i) {
        SCOPED_TRACE(kTable[i].name + std::to_string(i));
        for (int ch = 0; ch < 2; ++ch) {
            const auto x = Channel(clips[static_cast<size_t>(i)], ch);
            const double peak = Peak(x);
            EXPECT_LT(peak, 0.99);
            EXPECT_GT(Db(Rms(x, 0, x.size())), -40.0);
            if (kTable[i].music) {
                EXPECT_LE(Db(peak), -5.0);
                EXPECT_GE(Db(peak), -12.0);
            } else if (i != 7 && i != 12) {
                EXPECT_LE(Db(peak), -2.0);
                EXPECT_GE(Db(peak), -5.0);
            } else {
                // The two Tick clips, 7 and 12, are held to a peak of about 0.35. They have no
                // lower peak limit, only the RMS floor above.
                EXPECT_LE(Db(peak), -9.0);
            }
        }
    }
}

TEST(ClipTable, OneShotsStartAndEndInSilence) {
    const auto& clips = GameClips();
    for (int i = 0; i < kGameClipCount; ++i) {
        if (kTable[i].music) {
            continue;
        }
        SCOPED_TRACE(kTable[i].name + std::to_string(i));
        for (int ch = 0; ch < 2; ++ch) {
            const auto x = Channel(clips[static_cast<size_t>(i)], ch);
            // In 16-bit terms the first and last samples must lie within 65 of zero, as 0.002 *
            // 32767 is 65.5.
            EXPECT_LT(std::fabs(x.front()), 0.002);
            EXPECT_LT(std::fabs(x.back()), 0.002);
            // The last 3 ms are far below the loudest part: the clip fades, it is not cut.
            const size_t tail = 132;
            EXPECT_LT(Rms(x, x.size() - tail, x.size()), 0.1 * Peak(x));
        }
    }
}

// Where the loudest 10 ms of a one-shot should fall, as a fraction of its length.
struct Shape {
    // Position in the clip table. The ticks, 7 and 12, have no entry among the shapes.
    int index;
    double loudestFrom;
    double loudestTo;
};

// Slides a 10 ms window over the left channel and takes the start of the loudest one as a fraction
// of the clip. For a bridge clip of 0.4 s, or 17640 frames, the limit of 0.15 means the loudest
// window starts by frame 2646.
TEST(ClipTable, OneShotEnvelopesHaveTheirIntendedShape) {
    const Shape shapes[] = {
        {2, 0.0, 0.4},   // island won: arpeggio up front, ringing out
        {3, 0.0, 0.25},  // bridge lost: crack and thud at once
        {4, 0.0, 0.15},  // bridge taken: a knock
        {5, 0.0, 0.2},  {6, 0.0, 0.2},
        {8, 0.0, 0.4},  {9, 0.2, 0.6},  // match over: the closing chord comes after the run
        {10, 0.0, 0.4}, {11, 0.0, 0.5},
        {13, 0.2, 0.9},  // card drawn: the whoosh swells before the tap
        {14, 0.0, 0.5},
    };
    const auto& clips = GameClips();
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.index);
        const auto x = Channel(clips[static_cast<size_t>(s.index)], 0);
        const size_t win = 441;
        size_t best = 0;
        double bestRms = 0.0;
        // Windows overlap by half, so a short burst split by one window's edge falls well inside
        // the next. A remainder shorter than a window is not measured.
        for (size_t at = 0; at + win <= x.size(); at += win / 2) {
            const double r = Rms(x, at, at + win);
            // The strict comparison keeps the earliest of equally loud windows.
            if (r > bestRms) {
                bestRms = r;
                best = at;
            }
        }
        const double where = static_cast<double>(best) / static_cast<double>(x.size());
        EXPECT_GE(where, s.loudestFrom);
        EXPECT_LE(where, s.loudestTo);
        // Every one-shot dies away: its last tenth is much quieter than its loudest moment.
        EXPECT_LT(Rms(x, x.size() * 9 / 10, x.size()), 0.3 * bestRms);
    }
}

// Both stretches are 2646 frames, 60 ms. EnergyAt does not divide by the window's length, so its
// results compare fairly only between windows of equal size.
TEST(ClipTable, IslandWonArpeggioRises) {
    const auto x = Channel(GameClips()[2], 0);
    const size_t early = 0, lateFrom = 12348;  // the first note, then 0.28 s in at the top note
    const double c5 = 523.25, e6 = 1318.5;
    EXPECT_GT(test::EnergyAt(x, early, early + 2646, c5),
              test::EnergyAt(x, early, early + 2646, e6));
    EXPECT_GT(test::EnergyAt(x, lateFrom, lateFrom + 2646, e6),
              test::EnergyAt(x, early, early + 2646, e6) * 4.0);
}

// Compares the first 0.1 s, the shortest length the table allows for these clips. Each must hold
// over four times the energy, about 6 dB more, at its own note, so swapping the two clips fails as
// well.
TEST(ClipTable, SelectVariantsDifferInPitch) {
    const auto low = Channel(GameClips()[5], 0);
    const auto high = Channel(GameClips()[6], 0);
    const double a5 = 880.0, c6 = 1046.5;
    EXPECT_GT(test::EnergyAt(low, 0, 4410, a5), 4.0 * test::EnergyAt(low, 0, 4410, c6));
    EXPECT_GT(test::EnergyAt(high, 0, 4410, c6), 4.0 * test::EnergyAt(high, 0, 4410, a5));
}

TEST(ClipTable, SameSeedGivesSameSoundsAndOtherSeedsVaryTheNoise) {
    // Seed 7 has to match the default seed with which GameClips made its set.
    const auto again = SynthesizeGameClips(7);
    const auto& first = GameClips();
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].samples, first[i].samples) << i;
    }
    const auto other = SynthesizeGameClips(8);
    EXPECT_NE(other[10].samples, first[10].samples);
    EXPECT_NE(other[1].samples, first[1].samples);
}

TEST(ClipTable, AChangedSoundComesWithANewSynthesizerVersion) {
    // Players keep the clips of a version in their cache folder: a sound that changes without a
    // new version would go unheard by everyone who played before.
    uint32_t hash = 2166136261u;
    for (const SoundClip& clip : GameClips()) {
        // The cast to 16 bits keeps a negative sample from filling the upper half of the hash: -1
        // enters as 0xFFFF. Only sample values and their order count, not names or rates.
        for (int16_t s : clip.samples)
            hash = (hash ^ static_cast<uint16_t>(s)) * 16777619u;
    }
    constexpr uint32_t kVersion1Sounds = 0xd43515f5u;
    EXPECT_EQ(kSynthesizerVersion, 1u);
    EXPECT_EQ(hash, kVersion1Sounds)
        << "the sounds changed: raise kSynthesizerVersion and write the new checksum here";
}

TEST(WavFile, HoldsHeaderAndSamplesAsWritten) {
    const SoundClip& clip = GameClips()[4];
    const std::string path = ::testing::TempDir() + "pelumo_bridge.wav";
    ASSERT_TRUE(WriteWav(clip, path));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    // Removed before the first check on the contents, so a failing assertion leaves no file
    // behind.
    std::remove(path.c_str());
    // A 44-byte header, then two bytes per sample. Stopping here on a wrong size also keeps the
    // reads below within the buffer.
    ASSERT_EQ(bytes.size(), 44 + clip.samples.size() * 2);
    // Reads n bytes, at most 4, as a little-endian number, starting from the highest. The bytes 44
    // AC 00 00 give 0xAC44, which is 44100, whatever the byte order of the machine.
    auto le = [&bytes](size_t at, int n) {
        uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) {
            v = (v << 8) | bytes[at + static_cast<size_t>(i)];
        }
        return v;
    };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(le(4, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le(20, 2), 1u);
    EXPECT_EQ(le(22, 2), 2u);
    EXPECT_EQ(le(24, 4), 44100u);
    // Bytes per second: two channels of two bytes make 4 per frame.
    EXPECT_EQ(le(28, 4), 44100u * 4u);
    EXPECT_EQ(le(34, 2), 16u);
    EXPECT_EQ(le(40, 4), clip.samples.size() * 2);
    const size_t mid = clip.samples.size() / 3;
    // The cast brings back the sign: 0xFFFF is read as 65535 and becomes -1.
    EXPECT_EQ(static_cast<int16_t>(le(44 + 2 * mid, 2)), clip.samples[mid]);
}

TEST(WavFile, ReportsAnUnwritablePath) {
    EXPECT_FALSE(WriteWav(GameClips()[5], "/nonexistent-folder/x.wav"));
}

}  // namespace
}  // namespace pelumo
