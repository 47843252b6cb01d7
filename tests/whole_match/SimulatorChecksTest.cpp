// The simulator reports the faults it exists to find: a match held with nobody able to move, and
// anything of a finished match that still opens, holds or moves after the end-of-match dialog.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "simulator/AfterTheMatch.h"
#include "simulator/MatchInvariants.h"
#include "simulator/MatchRunner.h"
#include "ui/DialogScoreAI.h"

namespace pelumo {
namespace {

// Routines that outlive their match as a faulty one would: no ticket, no check after the wait.
Routine ShowTheScoreLater(DialogScoreAI* score, double seconds) {
    // The routine keeps only a raw pointer across the wait, so the dialog must still exist when
    // the wait ends.
    co_await Wait(seconds);
    score->ShowScore();
}

Routine HandOverLater(GameAI* game, double seconds) {
    co_await Wait(seconds);
    game->ChangeTurn();
}

// `leave` plants the leftover in a finished match, and `reported` is a piece of text that must
// turn up in what the watch then returns.
struct LeftoverCase {
    std::string name;
    std::function<void(GameAI&)> leave;
    std::string reported;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// name and not as raw bytes.
void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.name;
}

class AfterTheMatch : public test::GameFixture,
                      public ::testing::WithParamInterface<LeftoverCase> {};

// Watches the same finished match twice, first untouched and then with the leftover planted, so
// that the report can be put down to the leftover.
TEST_P(AfterTheMatch, WhatAFinishedMatchLeftBehindIsABreach) {
    MatchSetup setup;
    setup.seed = 3;
    ASSERT_EQ(PlayMatch(game, setup).breach, "");
    // The baseline: if the untouched match already gave a report, the second watch would prove
    // nothing.
    EXPECT_TRUE(WatchAfterTheMatch(game, 10).empty());

    GetParam().leave(Game());
    std::vector<std::string> found = WatchAfterTheMatch(game, 10);
    std::string all;
    for (const std::string& line : found)
        all += line + "\n";
    // The lines are joined so that one search covers them all and a failure prints the full
    // report. Further lines beside the expected one are allowed.
    EXPECT_NE(all.find(GetParam().reported), std::string::npos) << all;
}

// The delays of 7 and 2 are both shorter than the 10 given to the watch, so the late action
// happens while the watch is still running. The pause task needs no delay because it is open from
// the start.
const LeftoverCase kLeftovers[] = {
    {"AScoreDialogThatComesBack", [](GameAI& game) { ShowTheScoreLater(game.DialogScore, 7); },
     "the round-score dialog opened after the end of the match"},
    {"APauseTaskStillOpen", [](GameAI& game) { game.AddPauseTask("Test: forgotten"); },
     "still holds the game by 'Test: forgotten'"},
    {"ATurnHandedOver", [](GameAI& game) { HandOverLater(&game, 2); },
     "the finished match moved on after its end"},
};

INSTANTIATE_TEST_SUITE_P(Leftovers, AfterTheMatch, ::testing::ValuesIn(kLeftovers),
                         [](const ::testing::TestParamInfo<LeftoverCase>& c) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must be unique within the
                             // table.
                             return c.param.name;
                         });

// Opens a pause task that nobody closes, once the round-score dialog is up.
Routine HoldBehindTheScore(GameAI* game) {
    // Polls every half second until the dialog's own pause task is listed, so the task added below
    // joins a hold that already exists.
    while (game->Tasks.count("SHOWHIDEAI: DialogScore") == 0)
        co_await Wait(0.5);
    game->AddPauseTask("Test: never closed");
}

// The parameter chooses the moment of the hold: false in the middle of a round, true while the
// round-score dialog is up.
class HeldMatch : public test::GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldMatch, AMatchThatNobodyCanMoveInForThirtySecondsIsABreach) {
    const bool behindTheScore = GetParam();
    MatchSetup setup;
    setup.seed = 3;
    int moves = 0;
    setup.beforeMove = [&moves, behindTheScore](GameAI& held, const std::string&) {
        // Counts up before comparing, so calls 1 to 9 return, the tenth plants the hold, and any
        // later call returns again. The task is therefore planted once.
        if (++moves != 10)
            return;
        // This branch only starts a routine and lets the move go on; the other one holds the game
        // at once, before the tenth move.
        if (behindTheScore)
            HoldBehindTheScore(&held);
        else
            held.AddPauseTask("Test: never closed");
    };
    MatchSummary m = PlayMatch(game, setup);
    // The two pieces are searched for separately, because the message may name other tasks between
    // them, such as that of the score dialog.
    EXPECT_NE(m.breach.find("held for 30 s by"), std::string::npos) << m.breach;
    EXPECT_NE(m.breach.find("'Test: never closed'"), std::string::npos) << m.breach;
}

INSTANTIATE_TEST_SUITE_P(Moments, HeldMatch, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& c) {
                             return c.param ? "BehindTheScoreDialog" : "InTheMiddleOfARound";
                         });

// A board fault and the lines that the checks give for it, once a check has seen the board
// whole (the checks keep what they work out for a board).
struct BoardFaultCase {
    std::string name;
    std::function<void(GameAI&)> make;
    std::string reported;
    size_t lines = 1;
    // How many of the lines tell that the rules and the table differ.
    size_t differences = 0;
};

void PrintTo(const BoardFaultCase& c, std::ostream* out) {
    *out << c.name;
}

// Throws on an unknown name instead of returning null, so a misspelt island in the table fails its
// test with the name in the message.
IslandAI& IslandNamed(GameAI& game, const std::string& name) {
    for (IslandAI* island : game.IslandsController->IslandsAI) {
        if (island->Name == name)
            return *island;
    }
    throw std::runtime_error("no island " + name);
}

class BoardChecks : public test::GameFixture,
                    public ::testing::WithParamInterface<BoardFaultCase> {};

TEST_P(BoardChecks, EachFaultOfTheBoardIsReported) {
    StartSinglePlayerMatch();
    MatchInvariants checks;
    ASSERT_EQ(checks.Check(Game(), true), std::vector<std::string>{});
    GetParam().make(Game());
    const std::vector<std::string> found = checks.Check(Game(), true);
    ASSERT_EQ(found.size(), GetParam().lines);
    // The first lines tell the fault; a line past them that the rules and the table differ.
    for (size_t k = 0; k < found.size(); ++k) {
        const std::string& expected = k < GetParam().lines - GetParam().differences
                                          ? GetParam().reported
                                          : "the rules and the table differ";
        EXPECT_NE(found[k].find(expected), std::string::npos) << found[k];
    }
    EXPECT_EQ(CheckMatchInvariants(Game(), true), found);
}

const BoardFaultCase kBoardFaults[] = {
    {"ABridgeTakenBehindTheRulesBack",
     [](GameAI& game) { game.BridgesController->Bridges().front()->State = kWhite; },
     "the rules and the table differ", 1, 1},
    {"AHolderAgainstTheMajority", [](GameAI& game) { IslandNamed(game, "ZOKI").State = kBlack; },
     "island ZOKI is held by black but the state gives neutral"},
    {"ASelectionCountThatMissesACard",
     [](GameAI& game) { ++game.PlayerOfColor(kWhite)->NrSelectedCards; },
     "white counts 1 selected cards but has 0"},
    {"ACardWithTheStatusOfAnotherPile",
     [](GameAI& game) {
         for (GameObject* card : game.GetScene().FindAllWithTag("Card")) {
             if (card->Parent() == &game.Deck->Object()) {
                 card->GetComponent<CardAI>()->CardStatus = kStatusDiscarded;
                 return;
             }
         }
     },
     "in Deck has status Discarded"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BoardChecks, ::testing::ValuesIn(kBoardFaults),
                         [](const ::testing::TestParamInfo<BoardFaultCase>& c) {
                             return c.param.name;
                         });

}  // namespace
}  // namespace pelumo
