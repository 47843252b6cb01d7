// A new player's first match on a fresh install, played through touches: the seven tips come in
// their order at their moments, the first island and the first destroyed bridge are greeted as
// achievements, and after the match the stored progress is what the game keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/AchievementsAI.h"
#include "achievements/DialogAchievementAI.h"
#include "autoplay/DialogWatch.h"
#include "autoplay/RandomPlayer.h"
#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "simulator/MatchRunner.h"
#include "support/GameFixture.h"
#include "tips/TipsAI.h"
#include "ui/DialogEndGameAI.h"
#include "ui/ShowHideAI.h"
#include "ui/UIRootAI.h"

namespace pelumo::test {
namespace {

class FirstMatch : public GameFixture {
  protected:
    FirstMatch() : GameFixture(21) {}

    TipsAI& Tips() { return *Game().Tips; }
    AchievementsAI& Ach() { return *Game().Achievements; }
    // Notes every tip that has newly been shown since the last look, in number order.
    void NoteNewTips() {
        for (int tip = 0; tip < TipsAI::kNrTips; ++tip) {
            if (Tips().Shown(tip) && !noted[static_cast<size_t>(tip)]) {
                noted[static_cast<size_t>(tip)] = true;
                order.push_back(tip);
            }
        }
    }
    // Runs a while, noting the tips that show meanwhile.
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            RunFor(0.25);
            NoteNewTips();
        }
    }
    bool Flashing(const GameObject& object) {
        auto* outline = object.GetComponent<OutlineHighlighter>();
        return outline && outline->IsOn() && outline->IsFlashing();
    }
    // Touches a card of the hand where it shows.
    void TouchCard(CardAI& card) {
        ASSERT_TRUE(game.Touch(*card.Front())) << card.Object().Name();
        NoteNewTips();
    }
    // Touches the highlight of a bridge where it shows.
    void TouchBridge(const std::string& bridge) {
        ASSERT_TRUE(game.Touch(Bridge(bridge).GetHighlight()->Object())) << bridge;
        NoteNewTips();
    }
    // The card lying on top of the draw pile, where a touch draws.
    GameObject& TopOfDrawPile() {
        CardAI* top = nullptr;
        for (CardAI* card : Game().Deck->SortedCards()) {
            if (!top || card->Object().GetTransform().Position().y >
                            top->Object().GetTransform().Position().y)
                top = card;
        }
        return top->Object();
    }
    std::string GreetingTitle() {
        return Object("DialogAchievement").GetComponent<DialogAchievementAI>()->TitleLbl->text;
    }
    bool GreetingShown() {
        return Object("DialogAchievement").GetComponent<ShowHideAI>()->State == "Shown";
    }
    // Lets two random players finish the match, answering the dialogs as a player would.
    void FinishWithRandomPlayers() {
        Scene& scene = GetEngine().GetScene();
        WatchedDialog score = WatchDialog(scene, "DialogScore");
        WatchedDialog end = WatchDialog(scene, "DialogEndGame");
        RandomPlayer white("white", 5), black("black", 6);
        const double limit = GetEngine().Time() + 3600;
        while (GetEngine().Time() < limit) {
            if (end.WaitsForAnswer(Game())) {
                ASSERT_TRUE(game.Press(*end.next));
                RunFor(1);
                return;
            }
            if (score.WaitsForAnswer(Game())) {
                ASSERT_TRUE(game.Press(*score.next));
            } else if (white.CanAct(Game())) {
                white.Act(Game());
            } else if (black.CanAct(Game())) {
                black.Act(Game());
            }
            Play(0.25);
        }
        FAIL() << "the match did not end";
    }

    std::vector<bool> noted = std::vector<bool>(TipsAI::kNrTips, false);
    std::vector<int> order;
};

TEST_F(FirstMatch, ShowsTheTipsInOrderAndEarnsWhatItsMovesMeet) {
    const double start = GetEngine().Time();
    StartSinglePlayerMatch();
    Game().ComputerControlsBlack = false;
    PlayerAI& me = Player("white");
    PlayerAI& other = Player("black");

    // The first tip, about nine seconds in, with the dealt hand flashing.
    Play(start + 9.5 - GetEngine().Time());
    ASSERT_EQ(order, std::vector<int>({0}));
    for (CardAI* card : me.Cards())
        EXPECT_TRUE(Flashing(card->Object()));

    // The player's cards for the opening, laid on the hand as a deal would.
    EmptyHand(me);
    CardAI& pelu1 = Give(me, "PELU");
    CardAI& pelu2 = Give(me, "PELU");
    CardAI& mako = Give(me, "MAKO");
    me.ShowCards();
    RunUntilIdle();
    NoteNewTips();

    // One card selected lights its free bridges: the tip about them; the flag on one: the tip
    // about bridges, which leads to the one about drawing.
    TouchCard(pelu1);
    EXPECT_TRUE(Flashing(Bridge("PELUDUDA").GetHighlight()->Object()));
    RunUntilIdle();
    TouchBridge("PELUDUDA");
    Play(16);
    EXPECT_EQ(order, std::vector<int>({0, 1, 2, 3}));

    // A draw into a full hand: the tip about the discard pile.
    for (const char* island : {"ZOKI", "WEPO", "LIRA"})
        Give(me, island);
    me.ShowCards();
    RunUntilIdle();
    ASSERT_EQ(me.NrOfCards(), 5);
    ASSERT_TRUE(game.Touch(*TopOfDrawPile().FindChild("Back")));
    Play(3);
    EXPECT_EQ(order, std::vector<int>({0, 1, 2, 3, 4}));

    // The second bridge of the island conquers it: the island tip, and the first achievement.
    TouchCard(pelu2);
    RunUntilIdle();
    TouchBridge("PELUTAVA");
    EXPECT_EQ(Island("PELU").State, "white");
    Play(1.2);
    EXPECT_TRUE(Ach().Earned(0));
    EXPECT_TRUE(GreetingShown());
    EXPECT_EQ(GreetingTitle(), Game().Localize("pel1T"));
    Play(3);
    EXPECT_EQ(order, std::vector<int>({0, 1, 2, 3, 4, 5}));
    RunUntilIdle();
    ASSERT_TRUE(game.Press(*Game().UIRoot->ButtonEndTurn));
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &other);

    // Black takes a bridge and draws.
    CardAI& kimoBlack = Give(other, "KIMO");
    Game().CardTouched(&kimoBlack.Object(), false);
    Game().HighlightTouched(&Bridge("KIMOMAKO").GetHighlight()->Object(), false);
    ASSERT_EQ(Bridge("KIMOMAKO").State, "black");
    RunUntilIdle();
    Game().CardTouched(&Game().Deck->DrawCard()->Object(), false);
    Play(3);
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &me);

    // White destroys it with two cards: the last tip, and the second achievement.
    CardAI& kimo = Give(me, "KIMO");
    me.ShowCards();
    RunUntilIdle();
    TouchCard(kimo);
    TouchCard(mako);
    RunUntilIdle();
    TouchBridge("KIMOMAKO");
    EXPECT_EQ(Bridge("KIMOMAKO").State, "sleep");
    EXPECT_TRUE(Ach().Earned(1));
    Play(12);
    EXPECT_EQ(order, std::vector<int>({0, 1, 2, 3, 4, 5, 6}));

    FinishWithRandomPlayers();

    Settings& stored = game.GetSettings();
    std::string progress;
    for (int i = 0; i < TipsAI::kNrEntries; ++i)
        progress += std::string(i ? "," : "") + (i < TipsAI::kNrTips ? "1" : "0");
    EXPECT_EQ(stored.GetString("TipStatus"), progress);
    const std::string earned = stored.GetString("achStatus");
    ASSERT_EQ(earned.size(), 2u * AchievementsAI::kNrAchievements - 1);
    EXPECT_EQ(earned.substr(0, 4), "1,1,");
    // One single-player match finished; none online; a streak of one win or none; the stars
    // counted are those held before the match.
    EXPECT_EQ(stored.GetInt("ac3ac4ac5", -1), 1);
    EXPECT_EQ(stored.GetInt("ac6ac7ac8", -1), 0);
    const bool won = Object("DialogEndGame").GetComponent<DialogEndGameAI>()->ColorWon == "white";
    EXPECT_EQ(stored.GetInt("ac9ac10ac11", -1), won ? 1 : 0);
    EXPECT_EQ(stored.GetInt("ac12ac13ac14", -1), 0);
    EXPECT_EQ(stored.GetInt("ac15ac16ac17", -1), 0);
    // Destroying a bridge rules out winning every round without one.
    EXPECT_EQ(earned[2 * 25], '0');
}

// The tips only show and flash: the same seeds play the same matches with them and without.
TEST(TipsAndPlay, TheTipsNeverChangeAMatch) {
    for (uint64_t seed : {2u, 9u}) {
        SCOPED_TRACE(seed);
        std::vector<MatchSummary> summaries;
        for (bool tips : {true, false}) {
            HeadlessGame game(seed);
            std::string error;
            ASSERT_TRUE(game.Build(error)) << error;
            if (!tips)
                game.GetSettings().SetInt("Tips", 0);
            game.Start();
            MatchSetup setup;
            setup.seed = seed;
            setup.blackComputer = 3;
            summaries.push_back(PlayMatch(game, setup));
            EXPECT_EQ(game.Game().Tips->Shown(0), tips);
        }
        EXPECT_EQ(summaries[0].breach, "");
        EXPECT_EQ(summaries[0].moves, summaries[1].moves);
        EXPECT_EQ(summaries[0].totalWhite, summaries[1].totalWhite);
        EXPECT_EQ(summaries[0].totalBlack, summaries[1].totalBlack);
        EXPECT_EQ(summaries[0].winner, summaries[1].winner);
    }
}

}  // namespace
}  // namespace pelumo::test
