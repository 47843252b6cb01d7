// Routines that wait never reach past their match: the round that ends with its last draw and a
// premature ending at once is scored once, a player who clicks through the end of a match at
// once finds nothing of it in the next, and every delayed step of a match that has ended (a
// hand-over, the way to the end-of-match dialog, a premature ending, a banner) does nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "campaign/DialogCampaignAI.h"
#include "match/MatchFixture.h"
#include "match/PauseTasks.h"
#include "opponent/RulesAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/MessageAI.h"

namespace pelumo::test {
namespace {

// The score of a round shows once its last move has played out (the draw, the hand-over's layout
// of the hands) and the board has stood still for DialogScoreAI::kSeenSeconds.
constexpr double kScoreShowsWithin = 5;

class StaleRoutines : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();
        ASSERT_EQ(Game().CurrentPlayer, &White());
    }
    Button& Next(const std::string& dialog) {
        return *Object(dialog).Find("Container/Panel/ButtonNext")->GetComponent<Button>();
    }
    bool EndShown() { return Object("DialogEndGame").GetComponent<ShowHideAI>()->State == "Shown"; }
    bool CampaignOpen() { return Object("DialogCampaign").Child(0)->ActiveSelf(); }

    // Round 2 with only white on the board, and one open card left: white's draw of it ends the
    // round, and its hand-over finds black without a bridge.
    void LastDrawOfRoundTwoWithBlackOffTheBoard() {
        Game().CurrentRound = 2;
        Bridge("DUDAJOJO").ShowStick("white", true);
        RunUntilIdle();
        ASSERT_TRUE(Game().Rules->GetOccupiedBridges("black").empty());
        EmptyPiles(1);
        Game().CardTouched(Game().OpenCards->Card(0)->Front());
        // The score shows once the draw has played out and the board stood still a moment;
        // by then the hand-over has found the premature ending.
        RunFor(kScoreShowsWithin);
        ASSERT_TRUE(ScoreShown());
    }
    // Leaves the match for the campaign, as the back key does, and plays the next one's deal.
    void StartTheNextMatch() {
        Game().ReturnToMenus();
        StartMatch();
        ASSERT_EQ(Game().CurrentRound, 1);
    }
};

TEST_F(StaleRoutines, TheLastDrawOfRoundTwoWithAPrematureEndingScoresTheRoundOnce) {
    LastDrawOfRoundTwoWithBlackOffTheBoard();
    RunFor(10);  // the hand-over, the premature-ending banner and its score have all run
    EXPECT_TRUE(Game().DialogScore->TotalDefeat);
    EXPECT_TRUE(ScoreShown());
    EXPECT_EQ(Task(DialogTask("DialogScore")), 1);
    EXPECT_EQ(Game().Tasks.size(), 1u);

    // One press leads to the end of the match, which holds nothing but its own dialog.
    ASSERT_TRUE(game.Press(Next("DialogScore")));
    RunFor(4);
    EXPECT_FALSE(ScoreShown());
    ASSERT_TRUE(EndShown());
    EXPECT_EQ(Game().Tasks.size(), 1u);
    EXPECT_EQ(Task(DialogTask("DialogEndGame")), 1);
    ASSERT_TRUE(game.Press(Next("DialogEndGame")));
    RunFor(2);
    EXPECT_TRUE(CampaignOpen());
    EXPECT_EQ(Game().Tasks.size(), 1u);
    EXPECT_EQ(Task(kTaskCampaign), 1);
}

TEST_F(StaleRoutines, AQuickClickThroughTheEndOfAMatchLeavesNothingForTheNext) {
    LastDrawOfRoundTwoWithBlackOffTheBoard();
    ASSERT_TRUE(Game().DialogScore->TotalDefeat);
    ASSERT_TRUE(game.Press(Next("DialogScore")));
    RunFor(2.6);
    ASSERT_TRUE(EndShown());
    ASSERT_TRUE(game.Press(Next("DialogEndGame")));
    RunFor(0.5);
    ASSERT_TRUE(CampaignOpen());
    Game().DialogCampaign->Play();

    // The premature ending's score would have come 7 s after the hand-over.
    RunFor(12);
    EXPECT_FALSE(ScoreShown());
    EXPECT_FALSE(EndShown());
    EXPECT_EQ(Game().CurrentRound, 1);
    EXPECT_FALSE(Game().DialogScore->TotalDefeat);
    EXPECT_FALSE(Game().Paused);
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

class StaleRoutine;

// A routine of a match that ends while it waits, and what the next match must not see of it.
struct StaleCase {
    std::string name;
    std::function<void(StaleRoutine&)> start;
    std::function<void(StaleRoutine&)> expectNothingOfIt;
};

void PrintTo(const StaleCase& c, std::ostream* out) {
    *out << c.name;
}

class StaleRoutine : public StaleRoutines, public ::testing::WithParamInterface<StaleCase> {
  public:
    using StaleRoutines::Banner;
    using StaleRoutines::Bridge;
    using StaleRoutines::EndShown;
    using StaleRoutines::Game;
    using StaleRoutines::Next;
    using StaleRoutines::Player;
    using StaleRoutines::RunFor;
    using StaleRoutines::ScoreShown;
    HeadlessGame& Headless() { return game; }
};

TEST_P(StaleRoutine, DoesNothingInTheNextMatch) {
    GetParam().start(*this);
    StartTheNextMatch();
    RunFor(10);
    GetParam().expectNothingOfIt(*this);
    EXPECT_FALSE(Game().Paused) << "a task of the last match still holds this one";
}

const StaleCase kStaleCases[] = {
    {"TheHandOverOfADraw",
     [](StaleRoutine& t) {
         t.Game().CardTouched(t.Game().OpenCards->Card(0)->Front());
         t.RunFor(0.2);
     },
     [](StaleRoutine& t) {
         EXPECT_EQ(t.Game().CurrentPlayer, &t.Player("white"));
         EXPECT_EQ(t.Player("white").NrOfCards(), 3);
     }},
    {"TheWayFromTheLastScoreToTheEndOfTheMatch",
     [](StaleRoutine& t) {
         t.Game().CurrentRound = 3;
         t.Game().DialogScore->ShowScore();
         t.RunFor(1);
         ASSERT_TRUE(t.Headless().Press(t.Next("DialogScore")));
         t.RunFor(1);
     },
     [](StaleRoutine& t) { EXPECT_FALSE(t.EndShown()); }},
    {"TheScoreOfAPrematureEnding",
     [](StaleRoutine& t) {
         t.Game().CurrentRound = 2;
         t.Bridge("DUDAJOJO").ShowStick("white", true);
         t.RunFor(3);
         t.Game().ButtonEndTurn->EndTurn();
         t.RunFor(5);
         ASSERT_FALSE(t.ScoreShown());
     },
     [](StaleRoutine& t) {
         EXPECT_FALSE(t.ScoreShown());
         EXPECT_FALSE(t.Game().DialogScore->TotalDefeat);
     }},
    {"ABanner",
     [](StaleRoutine& t) {
         t.Game().Message->Converse("old 1|old 2|old 3|old 4|old 5|old 6|old 7", 2);
         t.RunFor(1);
     },
     [](StaleRoutine& t) {
         EXPECT_EQ(t.Banner().rfind("old", 0), std::string::npos) << t.Banner();
     }},
};

INSTANTIATE_TEST_SUITE_P(OfAMatchThatEnded, StaleRoutine, ::testing::ValuesIn(kStaleCases),
                         [](const ::testing::TestParamInfo<StaleCase>& c) { return c.param.name; });

}  // namespace
}  // namespace pelumo::test
