// The player's options: each control takes effect at once and its choice survives a restart
// through the stored settings; strange stored choices are logged and leave the game playable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "MenusFixture.h"
#include "campaign/OpponentSet.h"
#include "frontend/headless/HeadlessGame.h"
#include "frontend/headless/LogRecorder.h"
#include "platform/Engine.h"
#include "platform/SqliteSettings.h"
#include "ui/PlayerOptionsAI.h"
#include "ui/PlayerSettings.h"

namespace pelumo::test {
namespace {

// A settings file of its own for each test, removed afterwards; the process number keeps the
// test programs of other builds on the same machine from sharing it.
class SettingsFile {
  public:
    // The process number and the test's name go into the path as they are, the suite's name as a
    // hash, so that two tests of the same name in different suites still get different files.
    SettingsFile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = (std::filesystem::temp_directory_path() /
                 ("pelumo-options-" + std::to_string(::getpid()) + "-" + std::string(info->name()) +
                  "-" + std::to_string(std::hash<std::string>{}(info->test_suite_name())) + ".db"))
                    .string();
        // A file left behind by an ended run with the same process number would bring its stored
        // choices into this test, so every test begins from no settings at all.
        std::filesystem::remove(path_);
    }
    // Each test declares its SettingsFile before its games, and locals are destroyed in reverse
    // order, so the games are gone before their file is removed.
    ~SettingsFile() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Builds and starts a game on a settings file, as a start of the program does.
std::unique_ptr<HeadlessGame> StartGame(const std::string& path,
                                        const std::string& languageOverride = "") {
    // The game is returned running and belongs to the caller; letting go of it ends that start,
    // and a second call with the same path plays the part of a restart.
    auto game = std::make_unique<HeadlessGame>(1, path);
    // Set before Build and Start, so that the language override is already there when the game
    // picks its language.
    game->Device().languageOverride = languageOverride;
    std::string error;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // returns a game cannot do. A failed build is therefore recorded with its error text and the
    // test still goes on to Start.
    EXPECT_TRUE(game->Build(error)) << error;
    game->Start();
    return game;
}

// Finds the options page that belongs to the title and needs both objects and the component in the
// scene, as nothing here is checked for null. The reference points into the game's scene, so it
// must not be used after that game is gone.
PlayerOptionsAI& TitleOptions(HeadlessGame& game) {
    return *game.GetEngine()
                .GetScene()
                .Find("DialogGameOptions")
                ->FindDescendant("Options")
                ->GetComponent<PlayerOptionsAI>();
}

// One control: its press, what it changes at once, and what the next start finds.
struct OptionCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    // Name of the child object of the options page that carries the button to press.
    const char* control;
    // Runs twice, first on the game where the press happened and then on a fresh one started from
    // the same file, so it may check only what holds in both.
    std::function<void(HeadlessGame&)> expectChanged;
};

class PlayerOptions : public ::testing::TestWithParam<OptionCase> {};

// The inner block ends the first game before the second one starts. The two share nothing but the
// settings file, so whatever the second check finds must have been stored there.
TEST_P(PlayerOptions, APressTakesEffectAtOnceAndTheChoiceSurvivesARestart) {
    SettingsFile file;
    {
        auto first = StartGame(file.Path());
        PlayerOptionsAI& options = TitleOptions(*first);
        first->Step();
        GameObject* control = options.Object().FindChild(GetParam().control);
        // Fatal, because the next line goes through the pointer.
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->GetComponent<Button>()->Press());
        // No step runs between the press and this check, which is what holds the control to taking
        // effect at once.
        GetParam().expectChanged(*first);
    }
    // Nothing is pressed in this game; a choice that was applied but not stored would show its
    // default here and fail.
    auto second = StartGame(file.Path());
    GetParam().expectChanged(*second);
}

// Every case begins with an empty settings file and presses once, so the expected value is the one
// next to the default: the clock rate, for example, goes from 1 to 1.5. A new default or a new
// order of the choices changes these expectations.
const OptionCase kOptions[] = {
    {"Music", "OptionMusic",
     [](HeadlessGame& g) {
         EXPECT_FALSE(g.Game().MusicEnabled);
         // The fallback is 1, so a missing entry would read as on; only a stored 0 passes.
         EXPECT_EQ(g.GetSettings().GetInt("Music", 1), 0);
     }},
    {"SoundEffects", "OptionSound",
     [](HeadlessGame& g) {
         EXPECT_FALSE(g.Game().SoundsEnabled);
         // The flag alone would not silence anything that is played, so the volume the audio
         // device was given is checked as well.
         EXPECT_EQ(g.Audio().effectsVolume, 0.0f);
     }},
    {"Tips", "OptionTips", [](HeadlessGame& g) { EXPECT_FALSE(g.Game().ShowTips); }},
    {"FullScreen", "OptionFullScreen",
     [](HeadlessGame& g) {
         // The window opens in the stored choice (the front end reads it before the game).
         EXPECT_EQ(StoredFullScreen(g.GetSettings()), true);
     }},
    {"Language", "OptionLanguage",
     [](HeadlessGame& g) {
         EXPECT_EQ(g.GetEngine().Text().Language(), "Nederlands");
         // Fixed texts follow: the title's single-player button.
         GameObject* caption =
             g.GetEngine().GetScene().Find("ButtonSinglePlayer")->FindChild("Caption");
         EXPECT_EQ(caption->GetComponent<Label>()->text, "Eén speler");
     }},
    {"GameSpeed", "OptionSpeed",
     [](HeadlessGame& g) { EXPECT_DOUBLE_EQ(g.GetEngine().ClockRate(), 1.5); }},
    {"Opponents", "OptionOpponents",
     [](HeadlessGame& g) {
         // Classic is what the game falls back to, so Graded can only come from the press or,
         // after the restart, from the file.
         EXPECT_EQ(StoredOpponentSet(g.GetSettings()), OpponentSet::Graded);
         PlayerOptionsAI& options = TitleOptions(g);
         // In the restarted game no press has written the caption, so it is refreshed here before
         // its text is read.
         options.Refresh();
         Label* caption = options.Object()
                              .FindChild("OptionOpponents")
                              ->FindChild("Caption")
                              ->GetComponent<Label>();
         // The caption is put together from two localized texts, the option's name and its value
         // with a colon between them; building it the same way keeps the check independent of the
         // language.
         EXPECT_EQ(caption->text, g.Game().Localize("OptOpponents") + ": " +
                                      g.Game().Localize("OptOpponentsGraded"));
     }},
    {"TextSize", "OptionTextSize",
     [](HeadlessGame& g) {
         EXPECT_EQ(g.GetEngine().GetTextSize(), TextSize::Large);
         // The size is stored as a word, not as a number; other words are refused at the start, as
         // the strange choices further down show.
         EXPECT_EQ(g.GetSettings().GetString("TextSize"), "large");
         PlayerOptionsAI& options = TitleOptions(g);
         options.Refresh();
         Label* caption = options.Object()
                              .FindChild("OptionTextSize")
                              ->FindChild("Caption")
                              ->GetComponent<Label>();
         EXPECT_EQ(caption->text,
                   g.Game().Localize("OptTextSize") + ": " + g.Game().Localize("OptTextLarge"));
         // Every text follows: the title's single-player button writes larger letters.
         auto* single = g.GetEngine()
                            .GetScene()
                            .Find("ButtonSinglePlayer")
                            ->FindChild("Caption")
                            ->GetComponent<Label>();
         // Compared with the label's own fontSize, so the check needs no fixed size and holds if
         // the title's design changes.
         EXPECT_GT(single->ShownFontSize(), single->fontSize);
     }},
};

// The generator replaces the running index with the case's name, so a failure reads as Music or
// Language and not as a number.
INSTANTIATE_TEST_SUITE_P(Controls, PlayerOptions, ::testing::ValuesIn(kOptions),
                         [](const auto& option) { return std::string(option.param.name); });

TEST(PlayerOptionsSpeed, TheFasterClockRunsEveryWaitSooner) {
    SettingsFile file;
    auto game = StartGame(file.Path());
    // The speed is given in percent: 200 makes the clock run at twice the normal rate.
    SetGameSpeed(game->Game(), 200);
    // The start may already have moved the clock, so only the difference counts: a step of 0.5 at
    // double rate adds 0.5 x 2 = 1.0.
    const double before = game->GetEngine().Time();
    game->Step(0.5);
    EXPECT_DOUBLE_EQ(game->GetEngine().Time() - before, 1.0);
    // After the fastest speed comes the normal one again.
    TitleOptions(*game).NextGameSpeed();
    // The choice goes round: from 200 percent the next one is 100, a rate of 1.
    EXPECT_DOUBLE_EQ(game->GetEngine().ClockRate(), 1.0);
}

TEST(PlayerOptionsScreen, TheCaptionAndThePressFollowWhatTheScreenShowsNow) {
    SettingsFile file;
    auto game = StartGame(file.Path());
    // Started with --fullscreen while the stored choice is a window.
    game->Device().fullScreen = true;
    // The device was switched directly, past the settings, so the screen and the stored choice now
    // disagree and the page has to decide which of them it follows.
    PlayerOptionsAI& options = TitleOptions(*game);
    options.Refresh();
    Label* caption =
        options.Object().FindChild("OptionFullScreen")->FindChild("Caption")->GetComponent<Label>();
    // A search and not a comparison, because the caption may hold more than the value, such as the
    // option's name.
    EXPECT_NE(caption->text.find(game->Game().Localize("OptFullScreen")), std::string::npos);
    // The toggle starts from the screen, full to window. Had it started from the stored choice, it
    // would have asked for full screen again and the press would have seemed to do nothing.
    options.ToggleFullScreen();
    EXPECT_FALSE(game->Device().fullScreen);
    EXPECT_EQ(StoredFullScreen(game->GetSettings()), false);
    // There is no Refresh before this line: the toggle has to rewrite the caption by itself.
    EXPECT_NE(caption->text.find(game->Game().Localize("OptWindow")), std::string::npos);
}

TEST(PlayerOptionsLanguage, TheCommandLineWinsOverTheStoredChoiceWithoutReplacingIt) {
    SettingsFile file;
    {
        auto first = StartGame(file.Path());
        // Stores the choice in the file as a player's choice would be, so that the forced start
        // below has something to compete with.
        SetLanguage(first->Game(), "Espanol");
    }
    auto forced = StartGame(file.Path(), "German");
    // The override is given by the language's English name, while Language() answers with the name
    // in the language itself.
    EXPECT_EQ(forced->GetEngine().Text().Language(), "Deutsch");
    // The override holds for this start only; if it were written back, one start with it would
    // cost the player the stored choice.
    EXPECT_EQ(forced->GetSettings().GetString("Language"), "Espanol");
}

TEST(PlayerOptionsLanguage, TheStoredChoiceWinsOverTheSystemLanguage) {
    SettingsFile file;
    {
        // Written without a game, and closed at the end of the block before the game opens the
        // same file.
        SqliteSettings settings(file.Path());
        settings.SetString("Language", "Français");
    }
    // StartGame has no way to set the system language, which must be in place before Build, so its
    // steps are repeated here.
    auto game = std::make_unique<HeadlessGame>(1, file.Path());
    game->Device().language = "German";
    std::string error;
    ASSERT_TRUE(game->Build(error)) << error;
    game->Start();
    EXPECT_EQ(game->GetEngine().Text().Language(), "Français");
}

TEST(PlayerOptionsTips, ResetForgetsWhichTipsWereShownAndTheCaptionConfirmsIt) {
    SettingsFile file;
    auto game = StartGame(file.Path());
    // The value itself does not matter to the test, only that the entry exists before the reset
    // and is gone after it.
    game->GetSettings().SetString("TipStatus", "1,1,0");
    PlayerOptionsAI& options = TitleOptions(*game);
    options.ResetTips();
    EXPECT_FALSE(game->GetSettings().Has("TipStatus"));
    Label* caption =
        options.Object().FindChild("OptionResetTips")->FindChild("Caption")->GetComponent<Label>();
    // Two keys that differ only in word order: OptTipsReset is the confirmation shown after the
    // press, OptResetTips the control's usual caption.
    EXPECT_EQ(caption->text, game->Game().Localize("OptTipsReset"));
    // The confirmation stays for a while; after three seconds a Refresh brings the usual caption
    // back.
    game->RunFor(3);
    options.Refresh();
    EXPECT_EQ(caption->text, game->Game().Localize("OptResetTips"));
}

TEST(PlayerOptionsTips, ShowingAllTipsAgainSwitchesSwitchedOffTipsBackOnForTheNextStart) {
    SettingsFile file;
    {
        auto game = StartGame(file.Path());
        PlayerOptionsAI& options = TitleOptions(*game);
        options.ToggleTips();
        // Fatal, because with the tips still on the checks after the reset would pass without
        // proving anything.
        ASSERT_FALSE(game->Game().ShowTips);
        options.ResetTips();
        EXPECT_TRUE(game->Game().ShowTips) << "the tips were asked for again, and stay off";
        Label* caption =
            options.Object().FindChild("OptionTips")->FindChild("Caption")->GetComponent<Label>();
        // ResetTips is one control and the tips switch another; the reset must also rewrite the
        // switch's caption, as no Refresh is called here.
        EXPECT_EQ(caption->text.find(game->Game().Localize("OptOff")), std::string::npos)
            << caption->text;
        // Has the settings written out before this game ends and the next one reads the file.
        game->GetSettings().Flush();
    }
    auto again = StartGame(file.Path());
    EXPECT_TRUE(again->Game().ShowTips);
}

// A stored choice that the game never writes: logged, and the default is used.
struct StrangeSetting {
    const char* name;
    const char* key;
    // Writes the strange value straight into the settings before any game has opened them.
    std::function<void(Settings&)> store;
    std::function<void(HeadlessGame&)> expectDefault;
    // A piece of text that one of the logged warnings must contain; the quotation marks in some
    // cases are part of it.
    const char* warning;
};

class StrangeStoredChoice : public ::testing::TestWithParam<StrangeSetting> {};

TEST_P(StrangeStoredChoice, IsLoggedAndTheGameStartsWithTheDefault) {
    SettingsFile file;
    {
        SqliteSettings settings(file.Path());
        GetParam().store(settings);
    }
    // Made after the strange value is stored and before the game starts, so that warnings given
    // during the start are recorded.
    LogRecorder warnings;
    auto game = StartGame(file.Path());
    // Comes before the log is checked on purpose of order: some of these checks read the stored
    // choice themselves, and a warning given at that reading counts too.
    GetParam().expectDefault(*game);
    EXPECT_TRUE(warnings.Mentions(GetParam().warning)) << GetParam().name;
    // Still playable: the single-player button leads to the campaign.
    game->Step();
    EXPECT_TRUE(game->Press(
        *game->GetEngine().GetScene().Find("ButtonSinglePlayer")->GetComponent<Button>()));
    EXPECT_TRUE(game->GetEngine().GetScene().Find("DialogCampaign")->Child(0)->ActiveSelf());
}

// Two kinds of strangeness: the wrong type, such as text where a number is kept, and the right
// type with a value outside the choices, such as a speed of 5000 percent, which would be a clock
// rate of 50.
const StrangeSetting kStrange[] = {
    {"SpeedAsText", "GameSpeed", [](Settings& s) { s.SetString("GameSpeed", "fast"); },
     [](HeadlessGame& g) { EXPECT_DOUBLE_EQ(g.GetEngine().ClockRate(), 1.0); }, "\"GameSpeed\""},
    {"SpeedOutOfRange", "GameSpeed", [](Settings& s) { s.SetInt("GameSpeed", 5000); },
     [](HeadlessGame& g) { EXPECT_DOUBLE_EQ(g.GetEngine().ClockRate(), 1.0); }, "5000"},
    {"UnknownLanguage", "Language", [](Settings& s) { s.SetString("Language", "Klingon"); },
     [](HeadlessGame& g) { EXPECT_EQ(g.GetEngine().Text().Language(), "English"); }, "Klingon"},
    {"OpponentsNeitherClassicNorGraded", "Opponents",
     [](Settings& s) { s.SetString("Opponents", "hardest"); },
     [](HeadlessGame& g) { EXPECT_EQ(StoredOpponentSet(g.GetSettings()), OpponentSet::Classic); },
     "\"hardest\""},
    {"TextSizeNeitherNormalNorLarge", "TextSize",
     [](Settings& s) { s.SetString("TextSize", "huge"); },
     [](HeadlessGame& g) { EXPECT_EQ(g.GetEngine().GetTextSize(), TextSize::Normal); }, "\"huge\""},
    {"TipsNeitherOnNorOff", "Tips", [](Settings& s) { s.SetInt("Tips", 7); },
     [](HeadlessGame& g) { EXPECT_TRUE(g.Game().ShowTips); }, "tips"},
    {"MusicAsText", "Music", [](Settings& s) { s.SetString("Music", "loud"); },
     [](HeadlessGame& g) {
         PlayerOptionsAI& options = TitleOptions(g);
         options.Refresh();
         Label* caption =
             options.Object().FindChild("OptionMusic")->FindChild("Caption")->GetComponent<Label>();
         EXPECT_NE(caption->text.find(g.Game().Localize("OptOn")), std::string::npos);
     },
     "\"Music\""},
};

INSTANTIATE_TEST_SUITE_P(Stored, StrangeStoredChoice, ::testing::ValuesIn(kStrange),
                         [](const auto& setting) { return std::string(setting.param.name); });

}  // namespace
}  // namespace pelumo::test
