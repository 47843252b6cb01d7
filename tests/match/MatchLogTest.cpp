// The match log: each move of both sides, and what it caused, as the sentence the player reads
// back; its newest line on the table; its pages; and the round's score that waits until the
// move that ended the round has played out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MatchFixture.h"
#include "match/PauseTasks.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "ui/DialogScoreAI.h"
#include "ui/MatchLogAI.h"

namespace pelumo::test {
namespace {

class MatchLogFixture : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();
    }
    MatchLogAI& Log() { return *Game().MatchLog; }
    // The log's sentences since entry `from`, without their colours.
    std::vector<std::string> LinesFrom(size_t from) {
        std::vector<std::string> lines;
        const auto& entries = Log().Book.Entries();
        for (size_t i = from; i < entries.size(); ++i)
            lines.push_back(MatchLog::Sentence(entries[i], GetEngine().Text()));
        return lines;
    }
    size_t Count() { return Log().Book.Entries().size(); }
    // Plays the selected cards of the player to move onto a bridge, as a touch does.
    void Play(const std::string& bridge) {
        Game().HighlightTouched(&HighlightObject(bridge));
        RunUntilIdle();
    }
    void Select(PlayerAI& player, const std::string& island) {
        CardAI& card = Give(player, island);
        Game().CardTouched(card.Front());
    }
};

TEST_F(MatchLogFixture, ANewMatchBeginsWithItsFirstRound) {
    EXPECT_EQ(LinesFrom(0), std::vector<std::string>{"Round 1 begins."});
}

// ZOKI has three bridges. White takes two of them and conquers the island, so black's bridge
// there falls; black destroys one of white's and white loses the island again.
TEST_F(MatchLogFixture, MovesAndWhatTheyCauseReadAsSentencesForBothSides) {
    Bridge("LIRAZOKI").ShowStick(kBlack, true);
    Bridge("NUFAZOKI").ShowStick(kWhite, true);
    RunUntilIdle();
    Game().ReadStateFromTable();
    size_t from = Count();
    Select(White(), "WEPO");
    Play("WEPOZOKI");
    EXPECT_EQ(LinesFrom(from), (std::vector<std::string>{
                                   "You place a flag on the bridge between WEPO and ZOKI.",
                                   "You conquer ZOKI.",
                                   "The bridge of Pip between LIRA and ZOKI falls.",
                               }));
    from = Count();
    EndTurnButton().Press();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    Select(Black(), "NUFA");
    Select(Black(), "ZOKI");
    Play("NUFAZOKI");
    EXPECT_EQ(LinesFrom(from), (std::vector<std::string>{
                                   "You end your turn without drawing.",
                                   "Pip destroys your bridge between NUFA and ZOKI.",
                                   "You lose ZOKI: the island is free again.",
                               }));
}

TEST_F(MatchLogFixture, DrawsAndDiscardsSayWhatTheOtherSideMaySee) {
    // Two cards stay selected together when they could destroy black's bridge between them.
    Bridge("PELUDUDA").ShowStick(kBlack, true);
    RunUntilIdle();
    size_t from = Count();
    Select(White(), "PELU");
    Select(White(), "DUDA");
    ASSERT_EQ(White().NrSelectedCards, 2);
    Game().DiscardPileTouched();
    RunUntilIdle();
    CardAI* top = Game().Deck->DrawCard();
    ASSERT_NE(top, nullptr);
    const std::string drawn = top->CardName;
    Game().CardTouched(&top->Object(), false);
    RunFor(3);
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    Select(Black(), "TAVA");
    Game().DiscardPileTouched();
    RunUntilIdle();
    CardAI* open = Game().OpenCards->Card(0);
    const std::string taken = open->CardName;
    Game().CardTouched(open->Front());
    RunFor(3);
    EXPECT_EQ(LinesFrom(from), (std::vector<std::string>{
                                   "You discard two cards face down.",
                                   "You draw " + drawn + " from the draw pile.",
                                   "Pip discards a card face down.",
                                   "Pip draws " + taken + " from the open cards.",
                               }));
    // Black's card from the pile stays hidden.
    from = Count();
    CardAI* next = Game().Deck->DrawCard();
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(Game().CurrentPlayer, &White());
    EndTurnButton().Press();
    RunUntilIdle();
    Game().CardTouched(&Game().Deck->DrawCard()->Object(), false);
    RunFor(3);
    EXPECT_EQ(LinesFrom(from).back(), "Pip draws a card from the draw pile.");
}

TEST_F(MatchLogFixture, TheNewestLineShowsOnTheTableAndTheLogReadsInTheLanguageShown) {
    Select(White(), "WEPO");
    Play("WEPOZOKI");
    RunFor(0.1);
    ASSERT_NE(Log().LastLine, nullptr);
    EXPECT_TRUE(Log().LastLine->Object().ActiveInHierarchy());
    EXPECT_EQ(Log().LastLine->PlainText(), "You place a flag on the bridge between WEPO and ZOKI.");
    GetEngine().Text().SetLanguage("Deutsch");
    RunFor(0.1);
    EXPECT_EQ(Log().LastLine->PlainText(),
              "Du setzt eine Flagge auf die Brücke zwischen WEPO und ZOKI.");
}

TEST_F(MatchLogFixture, ItsPagesScrollBackToTheBeginningAndFollowTheNewestLine) {
    for (int i = 0; i < 30; ++i)
        Log().RoundBegins(i + 2);
    Log().Show();
    RunFor(0.5);
    const size_t rows = Log().Rows.size();
    ASSERT_GT(rows, 0u);
    EXPECT_EQ(Log().FirstShown(), Count() - rows) << "it opens at the newest page";
    EXPECT_FALSE(Log().ButtonDown->IsEnabled());
    Log().ScrollRows(-1000);
    EXPECT_EQ(Log().FirstShown(), 0u);
    EXPECT_EQ(Log().Rows.front()->PlainText(), "Round 1 begins.");
    EXPECT_FALSE(Log().ButtonUp->IsEnabled());
    // A line added while the player reads back leaves the page where it is.
    Log().RoundBegins(99);
    RunFor(0.1);
    EXPECT_EQ(Log().FirstShown(), 0u);
    Log().ScrollRows(1000);
    EXPECT_EQ(Log().Rows.back()->PlainText(), "Round 99 begins.");
    // The back key closes it and the match goes on.
    game.PressBack();
    RunFor(1);
    EXPECT_EQ(Object("DialogMatchLog").GetComponent<ShowHideAI>()->State, "Hidden");
    EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
}

// The score of a round that the computer's move ends waits for that move: the islands it
// turned and the bridges that fell, then a moment for the player to see the board.
TEST_F(MatchLogFixture, TheRoundsScoreWaitsUntilTheComputersLastMoveHasPlayedOutAndBeenSeen) {
    EndTurnButton().Press();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    EmptyPiles(1);
    // An island is still being lost, one bridge a second, when the round's last card is drawn.
    Game().AddPauseTask(kTaskLoseIsland);
    Game().CardTouched(Game().OpenCards->Card(0)->Front());
    RunFor(6);
    EXPECT_FALSE(ScoreShown()) << "the score hid the island's loss";
    Game().RemovePauseTask(kTaskLoseIsland);
    RunFor(DialogScoreAI::kSeenSeconds - 0.3);
    EXPECT_FALSE(ScoreShown()) << "the board had no moment to be seen";
    RunFor(0.6);
    EXPECT_TRUE(ScoreShown());
    EXPECT_EQ(LinesFrom(Count() - 1).back(), "End of round 1, islands held: you 0, Pip 0.");
}

}  // namespace
}  // namespace pelumo::test
