// Whole matches on the headless front end: white touches the screen as a player does, black is
// moved through the same operations the computer uses, or is the campaign's computer.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "simulator/MatchRunner.h"

namespace pelumo {
namespace {

class WholeMatch : public test::GameFixture {};

// The totals of the end of the match are the sums of the rounds' points.
void ExpectTotalsAddUp(const MatchSummary& m) {
    int32_t white = 0, black = 0;
    for (const auto& r : m.rounds) {
        white += r.pointsWhite;
        black += r.pointsBlack;
    }
    EXPECT_EQ(m.totalWhite, white);
    EXPECT_EQ(m.totalBlack, black);
}

TEST_F(WholeMatch, ASeededMatchPlayedThroughTouchesEndsWithTotalsOfItsRounds) {
    for (uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        MatchSetup setup;
        setup.seed = seed;
        setup.whiteTouches = true;
        MatchSummary m = PlayMatch(game, setup);
        EXPECT_EQ(m.breach, "");
        EXPECT_EQ(m.missedTouches, 0);
        ASSERT_FALSE(m.rounds.empty());
        EXPECT_LE(m.rounds.size(), 3u);
        ExpectTotalsAddUp(m);
        ResultAI* last = Game().ResultsController->Result(m.rounds.back().round);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->TotalScorePlayerWhite, m.totalWhite);
        EXPECT_EQ(last->TotalScorePlayerBlack, m.totalBlack);
        // Back on the campaign dialog, ready for the next match.
        EXPECT_TRUE(Object("DialogCampaign").Child(0)->ActiveSelf());
        EXPECT_FALSE(Game().Paused && Game().Tasks.count(DialogTask("DialogEndGame")));
    }
}

TEST_F(WholeMatch, ACampaignMatchAgainstTheComputerStoresTheStars) {
    // Against the first character; the seed decides who wins, the stars follow the result.
    MatchSetup setup;
    setup.seed = 5;
    setup.blackComputer = 0;
    MatchSummary m = PlayMatch(game, setup);
    ASSERT_EQ(m.breach, "");
    ExpectTotalsAddUp(m);
    EXPECT_GT(m.computerMoves, 0);
    ASSERT_TRUE(game.GetSettings().Has("CampaignScore"));
    std::string stored = game.GetSettings().GetString("CampaignScore");
    int wonRounds = 0;
    for (const auto& r : m.rounds)
        wonRounds += r.pointsWhite > 0;
    std::string first = stored.substr(0, stored.find(','));
    EXPECT_EQ(first, m.winner == "white" ? std::to_string(wonRounds) : "0") << stored;
    EXPECT_EQ(Game().DialogCampaign->Score, stored);
    EXPECT_TRUE(Object("DialogCampaign").Child(0)->ActiveSelf());
}

TEST_F(WholeMatch, MatchesFollowOneAnotherWithoutHoldingTheNext) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        MatchSetup setup;
        setup.seed = seed;
        setup.blackComputer = static_cast<int>(seed % 3);
        MatchSummary m = PlayMatch(game, setup);
        EXPECT_EQ(m.breach, "");
        EXPECT_FALSE(m.rounds.empty());
    }
}

// Plays one seeded match against the computer on a game of its own.
MatchSummary PlaySeeded(uint64_t seed, bool sounds) {
    HeadlessGame own(seed);
    std::string error;
    EXPECT_TRUE(own.Build(error)) << error;
    own.Start();
    own.Game().SoundsEnabled = sounds;
    MatchSetup setup;
    setup.seed = seed;
    setup.blackComputer = 4;
    return PlayMatch(own, setup);
}

TEST(WholeMatchStreams, SwitchingSoundOffChangesNothingInASeededMatch) {
    // Every sound draws its variant from the looks stream; the match's own draws stay the same.
    for (uint64_t seed : {2u, 9u}) {
        SCOPED_TRACE(seed);
        MatchSummary withSound = PlaySeeded(seed, true);
        MatchSummary silent = PlaySeeded(seed, false);
        ASSERT_EQ(withSound.breach, "");
        ASSERT_EQ(silent.rounds.size(), withSound.rounds.size());
        for (size_t r = 0; r < silent.rounds.size(); ++r) {
            EXPECT_EQ(silent.rounds[r].islandsWhite, withSound.rounds[r].islandsWhite);
            EXPECT_EQ(silent.rounds[r].islandsBlack, withSound.rounds[r].islandsBlack);
        }
        EXPECT_EQ(silent.moves, withSound.moves);
        EXPECT_EQ(silent.computerMoves, withSound.computerMoves);
        EXPECT_EQ(silent.totalWhite, withSound.totalWhite);
        EXPECT_EQ(silent.totalBlack, withSound.totalBlack);
    }
}

// Plays a seeded match against the computer; white thinks `delay` seconds before each move.
MatchSummary PlayThinking(uint64_t seed, double delay) {
    HeadlessGame own(seed);
    std::string error;
    EXPECT_TRUE(own.Build(error)) << error;
    own.Start();
    MatchSetup setup;
    setup.seed = seed;
    setup.blackComputer = 5;
    setup.beforeMove = [delay](GameAI& game, const std::string&) {
        Engine& engine = game.GetEngine();
        engine.RunUntil(engine.Time() + delay, 0.25);
    };
    return PlayMatch(own, setup);
}

TEST(WholeMatchTiming, HowLongThePlayerThinksChangesNoMoveOfTheComputer) {
    // A computer turn that had ended once acted in the computer's next turn when the player
    // was quick enough: the match went another way.
    for (uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        MatchSummary quick = PlayThinking(seed, 0);
        MatchSummary slow = PlayThinking(seed, 0.7);
        ASSERT_EQ(quick.breach, "");
        ASSERT_EQ(slow.breach, "");
        EXPECT_EQ(slow.computerMoves, quick.computerMoves);
        EXPECT_EQ(slow.totalWhite, quick.totalWhite);
        EXPECT_EQ(slow.totalBlack, quick.totalBlack);
        ASSERT_EQ(slow.rounds.size(), quick.rounds.size());
        for (size_t r = 0; r < quick.rounds.size(); ++r)
            EXPECT_EQ(slow.rounds[r].islandsBlack, quick.rounds[r].islandsBlack);
    }
}

}  // namespace
}  // namespace pelumo
