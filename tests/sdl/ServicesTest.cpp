// The front end's services and helpers without drawing: language names, the command line, frame
// statistics, silent sound state, text wrapping and mail links.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <string>
#include <vector>

#include "frontend/sdl/AppOptions.h"
#include "frontend/sdl/FrameStats.h"
#include "frontend/sdl/LanguageNames.h"
#include "frontend/sdl/SdlAudio.h"
#include "frontend/sdl/SdlDevice.h"
#include "frontend/sdl/TextLayout.h"
#include "platform/Widgets.h"
#include "sound/SoundBank.h"

namespace pelumo {
namespace {

// Feeds fixed inputs to the helpers and compares what they return, with no window and no sound
// device opened. Most language, command line and statistics checks run over a local table and
// stream the row's input into the failure message, so a failure names its case. The layout tests
// hand in a measuring lambda in place of a font, which makes every expected width plain arithmetic
// on byte counts. Each test builds its own objects, so none depends on the order in which they
// run.
TEST(LanguageNamesTest, LocaleCodesGiveEnglishLanguageNames) {
    struct Case {
        const char* code;
        const char* name;
    };
    // The rows vary the form of the code: a region after an underscore or a hyphen, an encoding
    // suffix, capitals. Only the language part decides, so "nl_BE" gives the same name as "nl".
    for (Case c : {Case{"nl", "Dutch"}, Case{"nl_BE", "Dutch"}, Case{"de-AT", "German"},
                   Case{"fr", "French"}, Case{"pt_BR.UTF-8", "Portuguese"}, Case{"es", "Spanish"},
                   Case{"it", "Italian"}, Case{"EN", "English"}, Case{"sv_SE", "Swedish"}}) {
        auto name = LanguageOfLocale(c.code);
        // The assertion must end the test here, since the next line dereferences the result and an
        // empty one has no name to read.
        ASSERT_TRUE(name) << c.code;
        EXPECT_EQ(*name, c.name) << c.code;
    }
    // An unknown or empty code gives no result rather than falling back to English, so the choice
    // of a default stays with the caller.
    EXPECT_FALSE(LanguageOfLocale("xx"));
    EXPECT_FALSE(LanguageOfLocale(""));
}

TEST(LanguageNamesTest, TypedNamesGiveEnglishLanguageNames) {
    struct Case {
        const char* typed;
        const char* name;
    };
    // One language can be typed as its English name, its own name with or without accents, in
    // lower case, or as a locale code.
    for (Case c :
         {Case{"English", "English"}, Case{"Nederlands", "Dutch"}, Case{"deutsch", "German"},
          Case{"Français", "French"}, Case{"Francais", "French"}, Case{"Portuguese", "Portuguese"},
          Case{"Espanol", "Spanish"}, Case{"Español", "Spanish"}, Case{"Português", "Portuguese"},
          Case{"Portugues", "Portuguese"}, Case{"Italian", "Italian"}, Case{"nl", "Dutch"}}) {
        auto name = LanguageOfOption(c.typed);
        ASSERT_TRUE(name) << c.typed;
        EXPECT_EQ(*name, c.name) << c.typed;
    }
    EXPECT_FALSE(LanguageOfOption("Klingon"));
}

TEST(SdlDeviceTest, LanguageFromTheCommandLineWinsOverTheSystem) {
    EXPECT_EQ(SdlDevice("German").SystemLanguage(), "German");
}

TEST(AppOptionsTest, CommandLinesAreReadOrRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // The seed takes the full unsigned 64-bit range: 18446744073709551615 is its largest value,
    // and one more is refused instead of wrapping to 0. A sign, an exponent or trailing letters
    // are refused too. "inf" and "nan" are rows of their own because the standard number parsers
    // accept them as floating-point values. A screenshot moment is refused without a screenshot
    // path, while the same moment with a path is accepted.
    const std::vector<Case> cases{
        {{}, true},
        {{"--fullscreen", "--frame-stats", "--autoplay"}, true},
        {{"--lang", "Deutsch", "--seed", "42"}, true},
        {{"--screenshot", "a.png", "--screenshot-at", "2.5", "--quit-at", "3"}, true},
        {{"--lang"}, false},
        {{"--lang", "Klingon"}, false},
        {{"--seed", "-4"}, false},
        {{"--seed", "12x"}, false},
        {{"--quit-at", "soon"}, false},
        {{"--screenshot-at", "-1"}, false},
        {{"--frobnicate"}, false},
        {{"--seed", "18446744073709551615"}, true},
        {{"--seed", "18446744073709551616"}, false},
        {{"--seed", "1e5"}, false},
        {{"--quit-at", "inf"}, false},
        {{"--quit-at", "nan"}, false},
        {{"--screenshot-when", "round-score"}, false},
        {{"--screenshot", "a.png", "--screenshot-when", "round-score"}, true},
        {{"--two-players", "--autoplay", "--seed", "3"}, true},
        {{"--screenshot", "a.png", "--screenshot-when", "hand-over"}, true},
        {{"--screenshot", "a.png", "--screenshot-when", "handover"}, false},
    };
    for (const Case& c : cases) {
        ParsedOptions parsed = ParseAppOptions(c.args);
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        // An empty error is what marks success, so this one comparison checks both the accepted
        // and the refused rows.
        EXPECT_EQ(parsed.error.empty(), c.ok) << line << "-> " << parsed.error;
    }
    AppOptions o =
        ParseAppOptions({"--windowed", "--lang", "Nederlands", "--seed", "42", "--screenshot",
                         "a.png", "--screenshot-at", "2.5", "--quit-at", "3"})
            .options;
    // The option has three states: an optional equals false only when it holds false, so this also
    // proves that "--windowed" set it. Without either switch it stays unset, as the last check of
    // this test shows.
    EXPECT_EQ(o.fullscreen, false);
    EXPECT_FALSE(o.twoPlayers);
    EXPECT_TRUE(ParseAppOptions({"--two-players"}).options.twoPlayers);
    // The stored language is the English name, not the word as it was typed.
    EXPECT_EQ(o.language, "Dutch");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screenshotPath, "a.png");
    EXPECT_DOUBLE_EQ(o.screenshotAt, 2.5);
    EXPECT_DOUBLE_EQ(o.quitAt, 3);
    EXPECT_FALSE(ParseAppOptions({}).options.fullscreen.has_value());
}

TEST(FrameStatsTest, MedianAndNinetyNinthPercentileByNearestRank) {
    FrameSeries series;
    // A series without frames answers 0 instead of reading an element that is not there.
    EXPECT_EQ(series.Quantile(0.5), 0);
    // The values go in from 100 down to 1, so a quantile has to rank them itself, while At(0)
    // still gives the first one added. By nearest rank the 0.5 quantile of 100 values is the 50th
    // smallest, here 50, and the 0.99 quantile is the 99th. Over(90) counts 91 to 100, ten values,
    // and leaves out 90 itself.
    for (int i = 100; i >= 1; --i)
        series.Add(i);
    EXPECT_EQ(series.Count(), 100u);
    EXPECT_DOUBLE_EQ(series.Quantile(0.5), 50);
    EXPECT_DOUBLE_EQ(series.Quantile(0.99), 99);
    EXPECT_DOUBLE_EQ(series.Quantile(1), 100);
    EXPECT_DOUBLE_EQ(series.At(0), 100);
    EXPECT_EQ(series.Over(90), 10u);
}

TEST(FrameStatsTest, EachPartOfTheFrameIsReportedOnItsOwnRow) {
    FrameStats stats;
    for (int i = 0; i < 10; ++i)
        stats.Add({1.25, 2.5, 7.75, 11.5});
    // One slow frame among eleven: the median is the 6th smallest and stays at 7.75, while the
    // largest whole time becomes 43.5. It is also the only frame counted as over 33 ms below.
    stats.Add({0.5, 3, 40, 43.5});
    EXPECT_EQ(stats.Count(), 11u);
    EXPECT_DOUBLE_EQ(stats.Present().Quantile(0.5), 7.75);
    EXPECT_DOUBLE_EQ(stats.Whole().Quantile(1), 43.5);
    const std::string summary = stats.Summary();
    struct Row {
        const char* name;
        const char* median;
    };
    for (Row row : {Row{"update", "1.25"}, Row{"drawing", "2.50"}, Row{"present", "7.75"},
                    Row{"whole frame", "11.50"}}) {
        // The row is found by its name with spaces around it and then cut at the line's end, so
        // that a median printed in another row cannot satisfy the check.
        size_t at = summary.find(std::string("  ") + row.name + " ");
        ASSERT_NE(at, std::string::npos) << row.name << " in\n" << summary;
        std::string line = summary.substr(at, summary.find('\n', at) - at);
        EXPECT_NE(line.find(row.median), std::string::npos) << line;
    }
    EXPECT_NE(summary.find("11 frames"), std::string::npos) << summary;
    EXPECT_NE(summary.find("over 33 ms: 1"), std::string::npos) << summary;
}

TEST(SdlAudioTest, WithoutADeviceTheStateIsKeptAsWithOne) {
    SDL_Init(SDL_INIT_TIMER);
    SdlAudio audio(SynthesizeGameClips(), true);
    EXPECT_FALSE(audio.HasDevice());
    // No clip is -1, because 0 is already a real clip, the theme.
    EXPECT_EQ(audio.MusicClip(), -1);
    audio.SetMusicClip(static_cast<int>(ClipId::Theme));
    EXPECT_EQ(audio.MusicClip(), 0);
    EXPECT_FALSE(audio.MusicPlaying()) << "a new clip waits to be started";
    audio.PlayMusic();
    EXPECT_TRUE(audio.MusicPlaying());
    audio.SetMusicVolume(0.6f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.6f);
    audio.PauseMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    audio.SetMusicClip(-1);
    audio.PlayMusic();
    EXPECT_FALSE(audio.MusicPlaying()) << "an empty player has nothing to play";

    // A handle of 0 means that nothing was started, so real handles are never 0, and each of these
    // two calls gets its own.
    SoundHandle a = audio.PlayOnce(static_cast<int>(ClipId::Bridge), 1);
    SoundHandle b = audio.PlayOnce(static_cast<int>(ClipId::Score), 1);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_GT(audio.ClipLength(static_cast<int>(ClipId::Score)), 0);
    // A clip index out of range is answered with length 0 and handle 0, and an unknown handle
    // counts as not playing; none of them is an error.
    EXPECT_EQ(audio.ClipLength(99), 0);
    EXPECT_EQ(audio.PlayOnce(99, 1), 0u);
    EXPECT_FALSE(audio.IsPlaying(12345));
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

TEST(TextLayoutTest, WrapsBetweenWordsKeepingColoursAndLineBreaks) {
    // Every character is 10 pixels wide.
    MeasureText measure = [](const std::string& t) { return static_cast<int>(t.size()) * 10; };
    // At 170 pixels a line holds 17 characters. "You have already" takes 160 and "discarded|"
    // would not fit behind it, so it starts the second line; the line break starts the third. The
    // space after "already" comes from the third span but ends up in the second span's run. The
    // bar is an ordinary character and stays in the text.
    std::vector<LabelSpan> spans{{"You have ", {1, 1, 1, 1}},
                                 {"already", {1, 0, 0, 1}},
                                 {" discarded|\nnow draw", {1, 1, 1, 1}}};
    std::vector<TextLine> lines = LayOutText(spans, 170, measure);
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "You have ");
    EXPECT_EQ(lines[0].runs[1].text, "already ");
    EXPECT_EQ(lines[0].runs[1].span, 1u);
    EXPECT_EQ(lines[0].runs[1].x, 90);
    EXPECT_EQ(lines[0].width, 160) << "trailing spaces do not count";
    EXPECT_EQ(lines[1].runs[0].text, "discarded|");
    ASSERT_EQ(lines[2].runs.size(), 1u) << "words of one colour join into one run";
    EXPECT_EQ(lines[2].runs[0].text, "now draw");

    EXPECT_EQ(LayOutText(spans, 0, measure).size(), 2u) << "no width: only line breaks";
    std::vector<LabelSpan> longWord{{"Supercalifragilistic", {1, 1, 1, 1}}};
    // A single word of 200 pixels in a width of 50 stays whole on one line that is too wide;
    // LayOutText breaks only between words.
    EXPECT_EQ(LayOutText(longWord, 50, measure).size(), 1u);
}

TEST(TextLayoutTest, ALineIsMeasuredWholeSoThatKerningNeverPushesItPastTheBox) {
    // Letters are 10 pixels wide, but two words side by side kern 5 pixels wider than apart.
    MeasureText measure = [](const std::string& t) {
        int spaces = static_cast<int>(std::count(t.begin(), t.end(), ' '));
        return static_cast<int>(t.size()) * 10 + (spaces > 0 && t.back() != ' ' ? 5 : 0);
    };
    // Measured apart, "abcd " is 50 and "efgh" 40, together 90, which would seem to fit 92.
    // Measured as one string the pair is 95, so a layout that adds up word widths would fail here.
    std::vector<LabelSpan> spans{{"abcd efgh", {1, 1, 1, 1}}};
    std::vector<TextLine> lines = LayOutText(spans, 92, measure);
    ASSERT_EQ(lines.size(), 2u) << "the pair measures 95 together";
    for (const TextLine& line : lines)
        EXPECT_LE(line.width, 92);
}

// One row for FitText: the text, its box and the largest and smallest letter size go in, and the
// fields from fittedPixels on are expected. A box side of 0 means no limit, and a null cutTo means
// that nothing may be cut.
struct FitCase {
    const char* name;
    const char* text;
    int boxWidth, boxHeight, pixels, minPixels;
    int fittedPixels;
    bool fits;
    // The first line as drawn, when it is cut.
    const char* cutTo = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase;
// without it a failing case is printed as raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class FitTextTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTextTest, ShrinksTheLettersUntilTheLinesFitTheBox) {
    const FitCase& c = GetParam();
    // Letters are half as wide as they are high; a line is as high as its letters.
    MeasureAt measure = [](const std::string& t, int size) {
        // The width counts bytes, not letters, so an accented letter measures as two and the
        // ellipsis as three.
        return std::pair<int, int>{static_cast<int>(t.size()) * size / 2, size};
    };
    std::vector<LabelSpan> spans{{c.text, {1, 1, 1, 1}}};
    FittedText fitted = FitText(spans, c.boxWidth, c.boxHeight, c.pixels, c.minPixels, measure);
    EXPECT_EQ(fitted.pixels, c.fittedPixels);
    EXPECT_EQ(fitted.fits, c.fits);
    if (c.fits && c.boxWidth > 0) {
        EXPECT_LE(fitted.width, c.boxWidth);
    }
    if (c.fits && c.boxHeight > 0) {
        EXPECT_LE(fitted.lineHeight * static_cast<int>(fitted.lines.size()), c.boxHeight);
    }
    EXPECT_EQ(fitted.cut, c.cutTo != nullptr);
    if (c.cutTo) {
        ASSERT_FALSE(fitted.lines.empty());
        EXPECT_EQ(fitted.lines[0].runs.back().text, c.cutTo);
        EXPECT_LE(fitted.width, c.boxWidth) << "a cut line is never wider than its box";
    }
}

// The names become parts of test names, so they must be unique and hold only letters and digits.
// In the accented case the first letter is two bytes: with three more letters and the ellipsis
// that makes 8 bytes, just 40 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextTest,
    ::testing::Values(
        FitCase{"FitsAtItsOwnSize", "Draw pile", 200, 40, 20, 8, 20, true},
        // 20 letters: 200 px at 20, so one word shrinks to fit 120 px.
        FitCase{"OneLongWordShrinks", "Nachziehstapelkarten", 120, 40, 20, 8, 12, true},
        // Two lines of 20 px do not fit 30 px; at 16 px one line holds both.
        FitCase{"TooManyLinesShrink", "Open cards", 80, 30, 20, 8, 16, true},
        // At 10 px a byte is 5 px wide here: 8 bytes fit 40 px, of them the ellipsis takes 3.
        FitCase{"StopsAtTheSmallestSizeAndCutsTheWord", "Nachziehstapelkarten", 40, 40, 20, 10, 10,
                false, "Nachz\u2026"},
        FitCase{"CutsWholeAccentedLetters", "\xC3\x96MMMMMMMMMMMM", 40, 40, 20, 10, 10, false,
                "\xC3\x96MMM\u2026"},
        FitCase{"NoBoxNoLimit", "Anything at all", 0, 0, 20, 8, 20, true}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

// A name from outside the game may be of any length; on its plate it is cut to the box.
TEST(FitTextTest, AWordOfAHundredThousandLettersIsCutToItsBox) {
    MeasureAt measure = [](const std::string& t, int size) {
        return std::pair<int, int>{static_cast<int>(t.size()) * size / 2, size};
    };
    std::vector<LabelSpan> spans{{"Name " + std::string(100000, 'M'), {1, 1, 1, 1}}};
    FittedText fitted = FitText(spans, 200, 30, 22, 12, measure);
    EXPECT_TRUE(fitted.cut);
    EXPECT_LE(fitted.width, 200);
    ASSERT_FALSE(fitted.lines.empty());
    // The ellipsis is three bytes in UTF-8, hence the last three are compared. At the smallest
    // size, 12, a byte is 6 pixels wide and 33 of them fit 200. At the full 22 only 18 would, so
    // more than 20 also shows that the letters shrank before the cut.
    const std::string& shown = fitted.lines.back().runs.back().text;
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
    EXPECT_GT(shown.size(), 20u) << "as many letters as the box holds";
}

TEST(SdlDeviceTest, UnaskedQuestionsTakeTheCautiousAnswerAtOnce) {
    SdlDevice device("English");
    device.SetAnswersUnasked(true);
    std::vector<std::string> answers;
    // The answers are compared right after the calls with no event loop run between, so the
    // callback has to be called inside Alert. It receives the text of the chosen button.
    auto keep = [&answers](const std::string& a) { answers.push_back(a); };
    device.Alert("Resume", "Resume the last match?", "Yes", "No", Device::Cautious::Positive, keep);
    device.Alert("Give up", "Give up this match?", "Yes", "No", Device::Cautious::Negative, keep);
    EXPECT_EQ(answers, (std::vector<std::string>{"Yes", "No"}));
}

TEST(SdlDeviceTest, MailGoesOutAsAMailtoLinkNamingTheAttachment) {
    SdlDevice device("English");
    device.SetOpensUrls(false);
    device.ComposeMail("help@pelumo.example", "Issue report", "What happened & when",
                       "/tmp/shot 1.png");
    const std::string& url = device.LastUrl();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(url.rfind("mailto:help@pelumo.example?subject=Issue%20report&body=", 0), 0u) << url;
    // The ampersand has to be encoded, since a bare one would end the body and begin another field
    // of the link.
    EXPECT_NE(url.find("What%20happened%20%26%20when"), std::string::npos);
    EXPECT_NE(url.find("%2Ftmp%2Fshot%201.png"), std::string::npos);
    EXPECT_EQ(UrlEncode("a-b_c.d~é"), "a-b_c.d~%C3%A9");
}

TEST(SdlDeviceTest, ATextFileIsReplacedWholeAndAMissingFolderRefused) {
    SdlDevice device("English");
    const std::string path = ::testing::TempDir() + "pelumo-report-" +
                             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                             ".txt";
    ASSERT_TRUE(device.WriteTextFile(path, std::string(5000, 'a')));
    // The second text is much shorter than the first: if the file were overwritten without being
    // emptied, 4995 letters of the first would remain behind it.
    ASSERT_TRUE(device.WriteTextFile(path, "short"));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "short");
    std::remove(path.c_str());
    EXPECT_FALSE(device.WriteTextFile("/nonexistent-folder/report.txt", "x"));
}

TEST(SdlDeviceTest, TheLocalTimeReadsAsDateAndClock) {
    SdlDevice device("English");
    const std::string now = device.LocalDateTime();
    // Ten characters of date, a space and eight of clock make 19. The length is asserted first
    // because the next lines index into the string.
    ASSERT_EQ(now.size(), 19u) << now;
    EXPECT_EQ(now[4], '-');
    EXPECT_EQ(now[10], ' ');
    EXPECT_EQ(now[13], ':');
    EXPECT_EQ(device.ComposeMail("a@b.example", "s", "b", ""), true) << "recorded, not opened";
}

}  // namespace
}  // namespace pelumo
