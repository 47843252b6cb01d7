// A single-player match left and resumed: the player comes back to the start of the white turn
// it was saved at, and the match plays on to the same end as if it had never been left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "simulator/MatchRunner.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"
#include "ui/DialogTitleAI.h"

namespace pelumo {
namespace {

std::vector<std::string> CardNames(const GameObject& holder) {
    std::vector<std::string> names;
    for (const GameObject* child : holder.Children())
        if (const auto* card = child->GetComponent<CardAI>())
            names.push_back(card->UniqueCardName + "=" + child->Name());
    return names;
}

// Everything of the match that the player can see or that decides the play.
std::vector<std::string> Board(HeadlessGame& game) {
    GameAI& g = game.Game();
    Scene& scene = game.GetEngine().GetScene();
    std::vector<std::string> board;
    for (const char* holder : {"1White", "2Black", "OpenCards", "Deck", "Discarded"}) {
        board.push_back(holder);
        for (const std::string& card : CardNames(*scene.Find(holder)))
            board.push_back(card);
    }
    for (const CardAI* card : g.Deck->SortedCards())
        board.push_back("draws " + card->UniqueCardName);
    for (const BridgeAI* bridge : g.BridgesController->Bridges())
        board.push_back(bridge->Object().Name() + " " + bridge->State);
    for (const IslandAI* island : g.IslandsController->IslandsAI)
        board.push_back(island->Name + " " + island->State + " " +
                        std::to_string(island->NrBridgesWhite()) + "/" +
                        std::to_string(island->NrBridgesBlack()) + "/" +
                        std::to_string(island->NrFreeBridges()) + " cards " +
                        std::to_string(island->CardsInPlayForIsland()));
    for (int round = 1; round <= 3; ++round) {
        const ResultAI* r = g.ResultsController->Result(round);
        board.push_back("round " + std::to_string(round) + " " + r->Outcome + " " +
                        std::to_string(r->TotalScorePlayerWhite) + "-" +
                        std::to_string(r->TotalScorePlayerBlack));
    }
    board.push_back("round " + std::to_string(g.CurrentRound) + ", " + g.CurrentPlayer->Color +
                    " to move");
    // The players' portraits: in the corners and in the score dialogs.
    for (const char* photo : {"PTextureWhite", "STextureWhite", "ETextureWhite"})
        board.push_back(std::string(photo) + " " +
                        scene.Find(photo)->GetComponent<Photo>()->textureName);
    for (const char* sprite : {"PSpriteBlack", "SSpriteBlack", "ESpriteBlack"})
        board.push_back(std::string(sprite) + " " +
                        scene.Find(sprite)->GetComponent<Sprite>()->spriteName);
    return board;
}

TEST(ResumedMatch, StandsAtTheStartOfItsWhiteTurnAndEndsAsTheMatchItself) {
    for (uint64_t seed : {3u, 6u}) {
        SCOPED_TRACE(seed);
        HeadlessGame left(seed);
        std::string error;
        ASSERT_TRUE(left.Build(error)) << error;
        left.Start();
        MatchSetup setup;
        setup.seed = seed;
        setup.blackComputer = 4;
        MatchDriver match(left, setup, RandomPlayer(kWhite, seed * 2 + 1),
                          RandomPlayer(kBlack, seed * 2 + 2));
        ASSERT_TRUE(match.Begin());
        GameAI& g = left.Game();
        // On to white's first turn of the second round, which the game has saved.
        ASSERT_FALSE(match.Run(
            [&g](const std::string& color) { return color == kWhite && g.CurrentRound == 2; }));
        const std::string saved = left.GetSettings().GetString("AutoSave");
        bool whole = false;
        ASSERT_EQ(CompareSavedStates(saved, g.GameStateManager->WriteState(whole)), "");

        // The player comes back on another day: a new game, the resume question answered. (It
        // plays to its end before the match itself goes on: new routines join the engine made
        // last.)
        MatchSummary resumedEnd;
        {
            HeadlessGame back(seed + 1000);
            back.GetSettings().SetString("AutoSave", saved);
            ASSERT_TRUE(back.Build(error)) << error;
            back.Start();
            back.Game().DialogTitle->StartSinglePlayer();
            ASSERT_TRUE(back.AnswerQuestion(back.Game().Localize("Resume")));
            back.RunFor(2);
            EXPECT_EQ(back.Game().Mode, GameMode::SinglePlayer);
            EXPECT_FALSE(back.Game().Paused);
            EXPECT_EQ(Board(back), Board(left));

            MatchSetup on = setup;
            on.startState = saved;
            MatchDriver resumed(back, on, match.White(), match.Black());
            resumed.BeginLoaded();
            ASSERT_TRUE(resumed.Run());
            resumedEnd = resumed.Summary();
        }
        // The match itself plays on with the same players to the end.
        ASSERT_TRUE(match.Run());
        ASSERT_EQ(match.Summary().breach, "");
        ASSERT_EQ(resumedEnd.breach, "");
        EXPECT_EQ(resumedEnd.totalWhite, match.Summary().totalWhite);
        EXPECT_EQ(resumedEnd.totalBlack, match.Summary().totalBlack);
        ASSERT_FALSE(resumedEnd.rounds.empty());
        EXPECT_EQ(resumedEnd.rounds.back().islandsWhite,
                  match.Summary().rounds.back().islandsWhite);
        EXPECT_EQ(resumedEnd.rounds.back().islandsBlack,
                  match.Summary().rounds.back().islandsBlack);
    }
}

TEST(ResumedMatch, TheSimulatorsSaveAndLoadCheckFindsNoDifference) {
    for (int computer : {0, 7}) {
        SCOPED_TRACE(computer);
        HeadlessGame game(21);
        std::string error;
        ASSERT_TRUE(game.Build(error)) << error;
        game.Start();
        MatchSetup setup;
        setup.seed = 21;
        setup.blackComputer = computer;
        setup.checkSaveLoad = true;
        MatchSummary m = PlayMatch(game, setup);
        EXPECT_EQ(m.breach, "");
        EXPECT_GT(m.savedAndLoaded, 5);
    }
}

}  // namespace
}  // namespace pelumo
