// Playing a received online turn back: the banners before and after, the steps through the
// touch operations, the waits, the state kept for the local turn, and received turns that are
// damaged or cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OnlineDevice.h"
#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"
#include "support/GameFixture.h"

namespace pelumo::test {
namespace {

void RunUntilFree(OnlineDevice& device, double limit = 60) {
    const double until = device.game.GetEngine().Time() + limit;
    do {
        device.game.RunFor(0.25);
    } while (device.Game().Paused && device.game.GetEngine().Time() < until);
}

// The first highlight that plays the selected cards somewhere.
GameObject* LitHighlight(GameAI& game) {
    for (GameObject* o : game.GetScene().FindAllWithTag("Highlight")) {
        auto* highlight = o->GetComponent<HighlightAI>();
        if (highlight && highlight->State != "sleep")
            return o;
    }
    return nullptr;
}

// The bridge below a highlight.
BridgeAI& BridgeOf(GameObject& highlight) {
    return *highlight.Parent()->GetComponent<BridgeAI>();
}

const std::string& BannerText(OnlineDevice& device) {
    return device.game.GetEngine()
        .GetScene()
        .Find("DialogMessage")
        ->FindDescendant("LabelMessage")
        ->GetComponent<Label>()
        ->text;
}

class Replay : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(alice.built && bob.built);
        BeginMatch(alice, bob);
        RunUntilFree(alice);
        ASSERT_EQ(alice.Game().Me, alice.Game().CurrentPlayer);
    }

    // Alice selects the first card of her hand and plays it on a bridge it lights; returns the
    // bridge's highlight.
    GameObject* AlicePlaysACard() {
        GameAI& game = alice.Game();
        CardAI* card = game.Me->Cards().front();
        alice.game.Call([&] { game.CardTouched(card->Front()); });
        GameObject* lit = LitHighlight(game);
        EXPECT_NE(lit, nullptr);
        if (!lit)
            return nullptr;
        alice.game.Call([&] { game.HighlightTouched(lit); });
        RunUntilFree(alice);
        return lit;
    }
    // Alice ends her turn by drawing the first open card.
    void AliceDraws() {
        GameAI& game = alice.Game();
        alice.game.Call([&] { game.CardTouched(game.OpenCards->Card(0)->Front()); });
        RunUntilFree(alice);
    }
    // Alice ends her turn with the end-turn button.
    void AliceEndsTheTurn() {
        alice.game.Call([&] { alice.Game().ButtonEndTurn->EndTurn(); });
        RunUntilFree(alice);
    }
    // Runs Bob's device until its replay is over, noting every banner text it showed and whether
    // its move log changed while it played back.
    void WatchBobsReplay(double limit = 60) {
        const std::string received = bob.Game().ReplaySteps;
        const int32_t replays = bob.Game().ReplayNumber;
        const double until = bob.game.GetEngine().Time() + limit;
        while (bob.game.GetEngine().Time() < until) {
            bob.game.RunFor(0.1);
            const std::string& text = BannerText(bob);
            if (!text.empty() && (banners.empty() || banners.back() != text))
                banners.push_back(text);
            if (bob.Game().Replaying && bob.Game().ReplaySteps != received)
                logChanged = true;
            if (bob.Game().ReplayNumber > replays && !bob.Game().Replaying && !bob.Game().Paused)
                return;
        }
        ADD_FAILURE() << "Bob's replay did not end";
    }

    OnlineDevice alice{21, "alice-id", "Alice", "white"};
    OnlineDevice bob{22, "bob-id", "Bob", "black"};
    std::vector<std::string> banners;
    bool logChanged = false;
};

TEST_F(Replay, PlaysTheOpponentsTurnBackThroughTheTouchesAndKeepsTheStateOfTheLocalTurn) {
    GameObject* highlight = AlicePlaysACard();
    ASSERT_NE(highlight, nullptr);
    AliceDraws();
    DeliverLastTurn(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    // The log the turn brought is the one the replay plays: select, play, draw.
    ASSERT_EQ(std::count(bob.Game().ReplaySteps.begin(), bob.Game().ReplaySteps.end(), ','), 2);
    WatchBobsReplay();

    GameObject* played = bob.game.GetEngine().GetScene().Find(highlight->Name());
    ASSERT_NE(played, nullptr);
    // The play on the bridge worked although its highlight lights only while the card is
    // selected: the replay selected the card first, as the log says.
    EXPECT_EQ(BridgeOf(*played).State, "white");
    EXPECT_EQ(Board(bob.Game()), Board(alice.Game()));
    EXPECT_EQ(bob.Game().CurrentPlayer, bob.Game().Me);
    // Bob plays black under his own name; Alice, whom his device knows by id only, is named as
    // the opponent.
    EXPECT_EQ(bob.Game().Me, bob.Game().PlayerOfColor("black"));
    EXPECT_EQ(bob.Game().Me->ProfileName, "Bob");
    EXPECT_EQ(bob.Game().PlayerOfColor("white")->ProfileName, bob.Game().Localize("Opponent"));
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners.front(), bob.Game().Localize("ReplayingOpponent"));
    EXPECT_EQ(banners.back(), bob.Game().Localize("YourTurn"));
    // Nothing the replay did was logged, and the log is empty for Bob's own turn.
    EXPECT_FALSE(logChanged);
    EXPECT_EQ(bob.Game().ReplaySteps, "");
    EXPECT_FALSE(bob.Game().Replaying);
    EXPECT_EQ(bob.Game().Tasks.count(kTaskReplay), 0u);
    // The state kept for Bob's turn is the table as the replay left it.
    GameStateManagerAI& manager = *bob.Game().GameStateManager;
    bool whole = false;
    const std::string now = manager.WriteState(whole);
    ASSERT_TRUE(whole);
    EXPECT_EQ(CompareSavedStates(bob.game.GetSettings().GetString("MatchState"), now, true), "");
    // Bob's turn goes back to Alice only when Bob ends it: the replay's hand-over sent nothing.
    EXPECT_EQ(bob.Services().Count("TakeTurn"), 0);
}

TEST_F(Replay, ALogEndingWithTheEndTurnButtonClosesWithEndedTurn) {
    ASSERT_NE(AlicePlaysACard(), nullptr);
    AliceEndsTheTurn();
    DeliverLastTurn(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bob.Game().ReplaySteps.back(), 'E');
    WatchBobsReplay();
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners.back(), bob.Game().Localize("EndedTurn"));
    EXPECT_EQ(Board(bob.Game()), Board(alice.Game()));
}

TEST_F(Replay, TouchesAreIgnoredWhileItRuns) {
    ASSERT_NE(AlicePlaysACard(), nullptr);
    AliceDraws();
    DeliverLastTurn(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    bob.game.RunFor(3.5);
    ASSERT_TRUE(bob.Game().Replaying);
    EXPECT_EQ(bob.Game().Tasks.count(kTaskReplay), 1u);
    PlayerAI& black = *bob.Game().PlayerOfColor("black");
    CardAI* card = black.Cards().front();
    bob.game.Touch(*card->Front());
    EXPECT_FALSE(card->Selected);
    EXPECT_EQ(black.NrSelectedCards, 0);
}

TEST_F(Replay, AStepThatKeepsTheMatchHeldIsGivenUpOnAfterFiveWaitsButTheEndWaitsWithoutLimit) {
    GameObject* highlight = AlicePlaysACard();
    ASSERT_NE(highlight, nullptr);
    AliceDraws();
    const double sent = bob.game.GetEngine().Time();
    bob.game.Call([&] { bob.Game().AddPauseTask("a held move"); });
    DeliverLastTurn(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    BridgeAI& bridge = BridgeOf(*bob.game.GetEngine().GetScene().Find(highlight->Name()));
    // The load holds the match 1 s, the opening banner 2 s; the card is selected then and
    // watched 0.7 s, and the held match keeps the play waiting for five waits of 1 s.
    bob.game.RunFor(sent + 8.3 - bob.game.GetEngine().Time());
    EXPECT_EQ(bridge.State, "sleep");
    bob.game.RunFor(1);
    EXPECT_EQ(bridge.State, "white");
    // After its last step the replay waits for the match to come free, however long.
    bob.game.RunFor(60);
    EXPECT_TRUE(bob.Game().Replaying);
    bob.game.Call([&] { bob.Game().RemovePauseTask("a held move"); });
    bob.game.RunFor(3);
    EXPECT_FALSE(bob.Game().Replaying);
    EXPECT_EQ(Board(bob.Game()), Board(alice.Game()));
}

TEST_F(Replay, StepsThatNameNothingOrNoMoveAreLoggedAndSkipped) {
    ASSERT_NE(AlicePlaysACard(), nullptr);
    AliceDraws();
    std::vector<unsigned char>& data = alice.Services().turns.back().data;
    const std::string odd = "Q7,CNoSuchCard,,";
    data.insert(data.begin(), odd.begin(), odd.end());
    LogRecorder log;
    DeliverLastTurn(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    WatchBobsReplay();
    EXPECT_TRUE(log.Mentions("'Q7' is no step of a move log"))
        << testing::PrintToString(log.Warnings());
    EXPECT_TRUE(log.Mentions("'CNoSuchCard' names nothing on this table"));
    EXPECT_EQ(Board(bob.Game()), Board(alice.Game()));
    EXPECT_EQ(bob.Game().CurrentPlayer, bob.Game().Me);
}

// A received turn whose state cannot be restored, or that brings no state at all (a match just
// joined, whose opener has not played yet).
struct DamagedTurn {
    const char* name;
    const char* data;
    const char* logged;
};

class ADamagedReceivedTurn : public Replay, public ::testing::WithParamInterface<DamagedTurn> {};

TEST_P(ADamagedReceivedTurn, IsLoggedNotPlayedBackAndLeavesTheGamePlayable) {
    LogRecorder log;
    const std::string before = Board(bob.Game());
    const std::string text = GetParam().data;
    bob.game.Call(
        [&] { bob.Services().ReceiveTurn(std::vector<unsigned char>(text.begin(), text.end())); });
    bob.game.RunFor(10);
    EXPECT_TRUE(log.Mentions(GetParam().logged)) << testing::PrintToString(log.Warnings());
    EXPECT_EQ(bob.Game().ReplayNumber, 0);
    EXPECT_FALSE(bob.Game().Replaying);
    EXPECT_EQ(Board(bob.Game()), before);
    // The title menu stays up, with nothing but itself holding the game.
    EXPECT_EQ(bob.Game().Mode, GameMode::None);
    EXPECT_EQ(bob.Game().Tasks.size(), 1u);
    EXPECT_EQ(bob.Game().Tasks.count(DialogTask("DialogTitle")), 1u);
    // The title menu still leads into a match.
    bob.game.Call([&] { bob.Game().StartSinglePlayer(); });
    bob.game.RunFor(8);
    EXPECT_EQ(bob.Game().Mode, GameMode::SinglePlayer);
    EXPECT_EQ(bob.Game().Me->NrOfCards(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ADamagedReceivedTurn,
    ::testing::Values(DamagedTurn{"CutShort", "C01PELU$Name:GameController|CurrentPlayer:1Wh",
                                  "could not be loaded"},
                      DamagedTurn{"NotASavedState", "C01PELU$this is no saved match",
                                  "could not be loaded"},
                      DamagedTurn{"Empty", "", "has no turn yet"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Replay, LeavingForTheTitleMenuDuringAReplayEndsIt) {
    ASSERT_NE(AlicePlaysACard(), nullptr);
    AliceDraws();
    DeliverLastTurn(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    bob.game.RunFor(4);
    ASSERT_TRUE(bob.Game().Replaying);
    bob.game.Call([&] { bob.Game().ReturnToMenus(); });
    bob.game.RunFor(10);
    EXPECT_FALSE(bob.Game().Replaying);
    EXPECT_EQ(bob.Game().Mode, GameMode::None);
    EXPECT_EQ(bob.Game().Tasks.count(kTaskReplay), 0u);
}

class ReplayAlone : public GameFixture {};

TEST_F(ReplayAlone, InASinglePlayerMatchItEndsAtOnceAndAnEmptyLogDoesNothing) {
    StartSinglePlayerMatch();
    Game().ReplaySteps = "C01PELU,E";
    Game().Replay();
    EXPECT_FALSE(Game().Replaying);
    EXPECT_EQ(Game().ReplaySteps, "C01PELU,E");
    EXPECT_EQ(Game().Tasks.count(kTaskReplay), 0u);

    Game().Mode = GameMode::MultiPlayer;
    Game().ReplaySteps.clear();
    Game().Replay();
    EXPECT_FALSE(Game().Replaying);
    RunFor(3);
    EXPECT_EQ(Game().Tasks.count(kTaskReplay), 0u);
}

}  // namespace
}  // namespace pelumo::test
