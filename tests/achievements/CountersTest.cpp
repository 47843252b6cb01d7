// The counters fed by play: islands, bridges and cards of the local player's turns, the reset of
// a turn and of a match, and the stored progress, whole or damaged, across a restart.
#include <gtest/gtest.h>

#include <unistd.h>
#include "frontend/headless/LogRecorder.h"

#include <filesystem>
#include <functional>

#include "AchievementsFixture.h"
#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/GameStateManagerAI.h"

namespace pelumo::test {
namespace {

namespace fs = std::filesystem;

// Each test starts inside a running match with the computer's control of black switched off.
// Occupy and Destroy play for whoever is Game().CurrentPlayer, so a test picks the side with
// GiveTurnTo before calling them. White, the local player, is on turn when a test begins.
class Counters : public AchievementsFixture {
  protected:
    // The game has to be running before a match can start in it, so Begin comes before StartMatch.
    void SetUp() override {
        AchievementsFixture::SetUp();
        Begin();
        StartMatch();
    }
    // The player on turn plays one card of the island onto the bridge.
    void Occupy(const std::string& island, const std::string& bridge) {
        PlayerAI& mover = *Game().CurrentPlayer;
        CardAI& card = Give(mover, island);
        // The move goes through the same touch handlers for both steps: first the card is chosen,
        // then the bridge's highlight is touched to place it. The counters are therefore fed by
        // the match and not by the test.
        Game().CardTouched(&card.Object(), false);
        Game().HighlightTouched(&Bridge(bridge).GetHighlight()->Object(), false);
        // A failed ASSERT leaves this helper but not the calling test, which runs on; the bridge's
        // name in the message tells which move went wrong.
        ASSERT_EQ(Bridge(bridge).State, mover.Color) << bridge;
    }
    // The player on turn destroys the bridge with two cards of its islands.
    void Destroy(const std::string& island1, const std::string& island2,
                 const std::string& bridge) {
        PlayerAI& mover = *Game().CurrentPlayer;
        // Both cards are touched before the highlight, since destroying takes a card of each
        // island the bridge joins.
        for (const std::string& island : {island1, island2}) {
            CardAI& card = Give(mover, island);
            Game().CardTouched(&card.Object(), false);
        }
        Game().HighlightTouched(&Bridge(bridge).GetHighlight()->Object(), false);
        // A destroyed bridge goes back to "sleep", belonging to neither colour, so it can be
        // occupied again.
        ASSERT_EQ(Bridge(bridge).State, "sleep") << bridge;
    }
};

TEST_F(Counters, TheFirstIslandConqueredInAMatchEarnsTheFirstAchievement) {
    Occupy("PELU", "PELUDUDA");
    // One bridge does not conquer PELU; the second one below does, and moves the count from 0 to
    // 1.
    EXPECT_EQ(Ach().IslandsConqueredInGame, 0);
    Occupy("PELU", "PELUTAVA");
    EXPECT_EQ(Island("PELU").State, "white");
    EXPECT_EQ(Ach().IslandsConqueredInGame, 1);
    EXPECT_TRUE(Ach().Earned(0));
    RunUntilIdle();
}

// The same two moves as in the test above, played by black: the island changes hands, but neither
// the count nor the achievement follows.
TEST_F(Counters, AnIslandTheComputerConquersCountsNothing) {
    GiveTurnTo("black");
    Occupy("PELU", "PELUDUDA");
    Occupy("PELU", "PELUTAVA");
    EXPECT_EQ(Island("PELU").State, "black");
    EXPECT_EQ(Ach().IslandsConqueredInGame, 0);
    EXPECT_FALSE(Ach().Earned(0));
}

// Conquests count on the local player's turn, losses on the opponent's; a count that went
// below zero stays there for the match.
struct IslandCase {
    const char* name;
    int32_t start;
    // Plus one for an island conquered, minus one for an island lost.
    int32_t change;
    bool myTurn;
    // The count expected after the change, which equals start when the rule ignores the change.
    int32_t result;
};

class IslandCount : public Counters, public ::testing::WithParamInterface<IslandCase> {};

TEST_P(IslandCount, FollowsTheRule) {
    const IslandCase& c = GetParam();
    Ach().IslandsConqueredInGame = c.start;
    // The turn is set before the update because the same change counts or not depending on who is
    // on turn.
    GiveTurnTo(c.myTurn ? "white" : "black");
    // The counter is called directly, so no island on the board changes and the rule is tested
    // alone.
    Ach().UpdateIslandsConqueredInGame(c.change);
    EXPECT_EQ(Ach().IslandsConqueredInGame, c.result);
}

// A loss on the opponent's turn takes 0 to -1, and from there neither a conquest nor a further
// loss moves it. From 2, a conquest on the own turn gives 3, while a loss on the own turn leaves
// 2. The last argument names each test after its case, so the names must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, IslandCount,
                         ::testing::Values(IslandCase{"ConquestOnMyTurn", 2, 1, true, 3},
                                           IslandCase{"ConquestOnTheirTurn", 2, 1, false, 2},
                                           IslandCase{"LossOnTheirTurn", 2, -1, false, 1},
                                           IslandCase{"LossOnMyTurn", 2, -1, true, 2},
                                           IslandCase{"LossBelowZero", 0, -1, false, -1},
                                           IslandCase{"ConquestWhenNegative", -1, 1, true, -1},
                                           IslandCase{"LossWhenNegative", -1, -1, false, -1}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(Counters, AnIslandLostToTheComputerBeforeAnyConquestKeepsTheFirstAchievementAway) {
    // White holds PELU as after resuming a saved match; black takes a bridge away from it.
    for (const char* bridge : {"PELUDUDA", "PELUTAVA"})
        Bridge(bridge).ShowStick("white", true);
    // The island is handed to white directly, without a move. Had this counted as a conquest, the
    // loss below would leave the count at 0 instead of -1.
    Island("PELU").Highlight("white", false);
    GiveTurnTo("black");
    Destroy("PELU", "DUDA", "PELUDUDA");
    RunUntilIdle();
    EXPECT_EQ(Island("PELU").State, "neutral");
    // PELU keeps one white bridge, too few to hold it, and its loss on black's turn takes the
    // count from 0 to -1.
    EXPECT_EQ(Ach().IslandsConqueredInGame, -1);
    GiveTurnTo("white");
    Occupy("KIMO", "JOJOKIMO");
    Occupy("KIMO", "KIMOMAKO");
    EXPECT_EQ(Island("KIMO").State, "white");
    // Conquering KIMO would earn the first achievement in a fresh match, but a negative count no
    // longer rises, so it stays unearned.
    EXPECT_EQ(Ach().IslandsConqueredInGame, -1);
    EXPECT_FALSE(Ach().Earned(0));
}

// Black has to own the bridge first, so the turn passes to black and back before white destroys
// it.
TEST_F(Counters, TheFirstBridgeDestroyedEarnsTheSecondAchievement) {
    GiveTurnTo("black");
    Occupy("ZOKI", "NUFAZOKI");
    GiveTurnTo("white");
    Destroy("NUFA", "ZOKI", "NUFAZOKI");
    EXPECT_EQ(Ach().BridgesDestroyedInGame, 1);
    EXPECT_TRUE(Ach().Earned(1));
}

TEST_F(Counters, CardsOfATurnAddUpOverDestroyingAndOccupying) {
    GiveTurnTo("black");
    Occupy("ZOKI", "NUFAZOKI");
    GiveTurnTo("white");
    Ach().ResetTurn();
    Destroy("NUFA", "ZOKI", "NUFAZOKI");
    Occupy("PELU", "PELUDUDA");
    // Destroying took two cards and occupying one, so 2 + 1 = 3. The two moves that follow bring
    // the count to 5, which earns the achievement with index 2.
    EXPECT_EQ(Ach().CardsPlayedInTurn, 3);
    EXPECT_FALSE(Ach().Earned(2));
    Occupy("KIMO", "JOJOKIMO");
    Occupy("LIRA", "LIRAZOKI");
    EXPECT_EQ(Ach().CardsPlayedInTurn, 5);
    EXPECT_TRUE(Ach().Earned(2));
}

// A move that is undone takes back what it counted: conquering the same island again counts it
// once, and playing the same card again and again never makes five in a turn.
TEST_F(Counters, AnUndoneMoveTakesBackWhatItCounted) {
    GameStateManagerAI& manager = *Game().GameStateManager;
    GiveTurnTo("black");
    Occupy("ZOKI", "NUFAZOKI");
    GiveTurnTo("white");
    Ach().ResetTurn();
    // This move is never undone and is the base of every round: one card counted, and PELU one
    // bridge short of being conquered.
    Occupy("PELU", "PELUDUDA");
    RunUntilIdle();
    // Each round counts 1 + 1 = 2 cards, is undone to 1, then counts 1 + 2 = 3 and is undone to 1
    // again. If undo gave nothing back, the first round would end at 4 cards and the second would
    // reach five with its first move.
    for (int again = 0; again < 4; ++again) {
        SCOPED_TRACE(again);
        // The cards an undo gives back are put away, so that the hand never overflows.
        EmptyHand(Player("white"));
        Occupy("PELU", "PELUTAVA");
        RunUntilIdle();
        ASSERT_EQ(Island("PELU").State, "white");
        EXPECT_EQ(Ach().IslandsConqueredInGame, 1);
        EXPECT_EQ(Ach().CardsPlayedInTurn, 2);
        manager.PerformUndo();
        RunUntilIdle();
        // The undo has to restore the board as well as the counts, or the next round could not
        // conquer PELU again.
        ASSERT_EQ(Island("PELU").State, "neutral");
        EXPECT_EQ(Ach().IslandsConqueredInGame, 0);
        EXPECT_EQ(Ach().CardsPlayedInTurn, 1);

        EmptyHand(Player("white"));
        Destroy("NUFA", "ZOKI", "NUFAZOKI");
        RunUntilIdle();
        EXPECT_EQ(Ach().BridgesDestroyedInGame, 1);
        EXPECT_EQ(Ach().CardsPlayedInTurn, 3);
        // This puts black's bridge back, which the next round needs in order to destroy it again.
        manager.PerformUndo();
        RunUntilIdle();
        EXPECT_EQ(Ach().BridgesDestroyedInGame, 0);
        EXPECT_EQ(Ach().CardsPlayedInTurn, 1);
    }
    EXPECT_FALSE(Ach().Earned(2)) << "five in a turn, with two cards played";
}

TEST_F(Counters, TheComputersPlaysAreNotCounted) {
    GiveTurnTo("black");
    Occupy("PELU", "PELUDUDA");
    GiveTurnTo("white");
    Occupy("DUDA", "DUDAJOJO");
    GiveTurnTo("black");
    Destroy("DUDA", "JOJO", "DUDAJOJO");
    // Four cards were played in all, three by black and one by white; white's single card is the
    // one counted.
    EXPECT_EQ(Ach().CardsPlayedInTurn, 1);
    EXPECT_EQ(Ach().BridgesDestroyedInGame, 0);
}

TEST_F(Counters, ANewTurnClearsTheCardsOfTheTurn) {
    Occupy("PELU", "PELUDUDA");
    ASSERT_EQ(Ach().CardsPlayedInTurn, 1);
    // Touching a card drawn from the deck ends white's turn. The real hand-over is used here
    // instead of GiveTurnTo, because clearing the count is part of what is tested, and it needs
    // some game time to finish.
    Game().CardTouched(&Game().Deck->DrawCard()->Object(), false);
    RunFor(1.5);
    ASSERT_EQ(Game().CurrentPlayer, &Player("black"));
    EXPECT_EQ(Ach().CardsPlayedInTurn, 0);
}

TEST_F(Counters, ANewMatchClearsTheMatchCountsButNotTheBridgesOfTheRun) {
    GiveTurnTo("black");
    Occupy("ZOKI", "NUFAZOKI");
    GiveTurnTo("white");
    Destroy("NUFA", "ZOKI", "NUFAZOKI");
    // Set by hand to a value other than zero, so that the new match visibly clears it. The
    // destruction above has already left two cards and one bridge counted.
    Ach().IslandsConqueredInGame = 4;
    Game().ReturnToMenus();
    StartMatch();
    EXPECT_EQ(Ach().IslandsConqueredInGame, 0);
    EXPECT_EQ(Ach().CardsPlayedInTurn, 0);
    EXPECT_EQ(Ach().BridgesDestroyedInGame, 1);
}

TEST_F(Counters, AResetReplacesCountersChangedButNotStored) {
    Ach().NrGamesSinglePlayer = 5;
    // Stores the 5. The later 8 and the earned entry exist in memory alone, so Reset, which reads
    // the stored progress back, drops both.
    Ach().CryptOut();
    Ach().NrGamesSinglePlayer = 8;
    Ach().AchStatus[4] = "1";
    Ach().Reset();
    EXPECT_EQ(Ach().NrGamesSinglePlayer, 5);
    EXPECT_EQ(Ach().AchStatus[4], "0");
}

// A fresh folder for a settings file, removed afterwards.
class SettingsFolder {
  public:
    SettingsFolder() {
        // The test info exists only while a test runs, so this object must be created inside a
        // test body. The process id and test name keep tests running side by side out of each
        // other's folders.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("pelumo_achievements_" + std::to_string(getpid()) + "_" + info->name());
        // Clears what an earlier run may have left under the same name, so that the game starts
        // without stored progress.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~SettingsFolder() {
        // With an error code the removal does not throw on a file system error, which in a
        // destructor would end the program.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    // A copy would name the same folder, and the first of the two to be destroyed would delete it
    // under the other.
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;
    std::string File() const { return (path_ / "settings.db").string(); }

  private:
    fs::path path_;
};

// Builds and starts a game on a settings file, as a run of the program does.
void StartGame(HeadlessGame& game) {
    std::string error;
    // On failure this leaves the helper before Start, and the text Build put into error is
    // printed.
    ASSERT_TRUE(game.Build(error)) << error;
    game.Start();
}

TEST(AchievementsAcrossRuns, CountersAndEarnedAchievementsSurviveARestart) {
    // Declared before both games, so it is destroyed last and the settings file outlives them.
    SettingsFolder folder;
    {
        // The inner block ends the first game before the second one opens the same file, as a real
        // restart would.
        HeadlessGame first(1, folder.File());
        StartGame(first);
        AchievementsAI& ach = *first.Game().Achievements;
        ach.NrGamesSinglePlayer = 12;
        ach.NrGamesMultiPlayer = 3;
        ach.NrGamesWonSinglePlayer = 4;
        ach.NrGamesWonMultiPlayer = 1;
        ach.NrStarsCollected = 7;
        ach.BridgesDestroyedInGame = 2;
        // The test makes no explicit store, so the counters set above must reach the file through
        // this call or through the end of the first game.
        ach.CheckAchievement(3);
        ASSERT_TRUE(ach.Earned(3));
    }
    HeadlessGame second(1, folder.File());
    StartGame(second);
    AchievementsAI& ach = *second.Game().Achievements;
    EXPECT_EQ(ach.NrGamesSinglePlayer, 12);
    EXPECT_EQ(ach.NrGamesMultiPlayer, 3);
    EXPECT_EQ(ach.NrGamesWonSinglePlayer, 4);
    EXPECT_EQ(ach.NrGamesWonMultiPlayer, 1);
    EXPECT_EQ(ach.NrStarsCollected, 7);
    EXPECT_EQ(ach.AchStatus, Entries(EarnedList({3})));
    // The bridges of a run are not kept.
    EXPECT_EQ(ach.BridgesDestroyedInGame, 0);
}

// Damaged stored progress, as the next start reads it.
struct DamageCase {
    const char* name;
    // Writes the stored settings that the game then starts on.
    std::function<void(Settings&)> store;
    std::string list;
    int32_t gamesSinglePlayer;
    int32_t stars;
    // Whether the start is expected to log its one warning.
    bool damaged;
};

// Built on AchievementsFixture and not on Counters, whose SetUp would already have begun a game
// before the case could supply its settings.
class DamagedProgress : public AchievementsFixture,
                        public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedProgress, IsReadAsZeroWhereUnreadableWithOneLine) {
    const DamageCase& c = GetParam();
    // Recording starts before Begin, because the progress is read, and the warning given, during
    // the start.
    LogRecorder log;
    Begin(c.store);
    std::string list;
    // Joins the entries with commas into the form EarnedList builds, so a missing or surplus entry
    // shows up as a difference too.
    for (const std::string& entry : Ach().AchStatus)
        list += (list.empty() ? "" : ",") + entry;
    EXPECT_EQ(list, c.list);
    EXPECT_EQ(Ach().NrGamesSinglePlayer, c.gamesSinglePlayer);
    EXPECT_EQ(Ach().NrStarsCollected, c.stars);
    EXPECT_EQ(log.Warnings().size(), c.damaged ? 1u : 0u);
    // The game plays on: a match starts, and each further reset says nothing new.
    StartMatch();
    Game().ReturnToMenus();
    EXPECT_EQ(log.Warnings().size(), c.damaged ? 1u : 0u);
    // The next store mends the progress.
    Ach().CryptOut();
    // A fresh recorder, so that the warning from the start does not count against this second
    // reading.
    LogRecorder after;
    Ach().CryptIn();
    EXPECT_TRUE(after.Warnings().empty());
}

// Damage costs only the part that cannot be read. "1,0,1" keeps entries 0 and 2 and the other 24
// become "0"; a list of 27 + 2 entries loses the two at its end; an "x" in place of the first
// entry reads as "0" while entry 4 stays earned.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedProgress,
    ::testing::Values(
        DamageCase{"Whole",
                   [](Settings& s) {
                       // This key holds the single-player games and the next one the stars, as the
                       // expected 14 and 20 show.
                       s.SetInt("ac3ac4ac5", 14);
                       s.SetInt("ac15ac16ac17", 20);
                       s.SetString("achStatus", EarnedList({0, 3, 26}));
                   },
                   EarnedList({0, 3, 26}), 14, 20, false},
        DamageCase{"CounterAsText",
                   [](Settings& s) {
                       // Text where a number belongs reads as 0 with a warning, while the star
                       // counter beside it still comes through as 20.
                       s.SetString("ac3ac4ac5", "many");
                       s.SetInt("ac15ac16ac17", 20);
                   },
                   EarnedList({}), 0, 20, true},
        DamageCase{"NegativeCounter", [](Settings& s) { s.SetInt("ac15ac16ac17", -3); },
                   EarnedList({}), 0, 0, true},
        DamageCase{"ShortList", [](Settings& s) { s.SetString("achStatus", "1,0,1"); },
                   EarnedList({0, 2}), 0, 0, true},
        DamageCase{"LongList",
                   [](Settings& s) { s.SetString("achStatus", EarnedList({1}) + ",1,1"); },
                   EarnedList({1}), 0, 0, true},
        DamageCase{"StrangeEntry",
                   [](Settings& s) { s.SetString("achStatus", "x" + EarnedList({4}).substr(1)); },
                   EarnedList({4}), 0, 0, true},
        DamageCase{"ListAsNumber", [](Settings& s) { s.SetInt("achStatus", 1); }, EarnedList({}), 0,
                   0, true},
        DamageCase{"EmptyList", [](Settings& s) { s.SetString("achStatus", ""); }, EarnedList({}),
                   0, 0, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace pelumo::test
