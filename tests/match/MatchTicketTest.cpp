// The ticket of a waiting routine: which changes make it lapse, what its waits answer, and that
// a lapsed routine never closes a task of the next match.
#include <gtest/gtest.h>

#include <optional>

#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "support/GameFixture.h"

namespace pelumo::test {
namespace {

// A ticket remembers the match, or the match and the round, in which it was made, and a routine
// asks it after a wait whether to go on. The tests keep a ticket, raise the round or end the match
// under it, and read its answer.
class Ticket : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartSinglePlayerMatch();
    }
};

// The optional stays empty while the wait runs, which tells "not finished" from "finished with
// false". The ticket is a parameter by value, so the coroutine keeps its own copy; the target of
// answer must outlive the wait.
Routine WaitAndTell(MatchTicket ticket, double seconds, std::optional<bool>* answer) {
    *answer = co_await ticket.Wait(seconds);
}

Routine WaitWhileHeldAndTell(MatchTicket ticket, std::optional<bool>* answer) {
    *answer = co_await ticket.WhilePaused(0.5);
}

TEST_F(Ticket, ARoundTicketLapsesWithTheRoundAMatchTicketOnlyWithTheMatch) {
    const MatchTicket round = MatchTicket::ForRound(Game());
    const MatchTicket match = MatchTicket::ForMatch(Game());
    EXPECT_TRUE(round.Valid());
    EXPECT_TRUE(match.Valid());
    ++Game().CurrentRound;
    EXPECT_FALSE(round.Valid());
    // The round ticket has lapsed, yet it still knows that its match goes on, which is what
    // closing a task depends on.
    EXPECT_TRUE(round.SameMatch());
    EXPECT_TRUE(match.Valid());
    Game().EndMatch();
    EXPECT_FALSE(match.Valid());
    EXPECT_FALSE(round.SameMatch());
}

TEST_F(Ticket, AWaitAnswersWhetherTheRoutineMayGoOn) {
    std::optional<bool> kept, lapsed;
    WaitAndTell(MatchTicket::ForRound(Game()), 1, &kept);
    RunFor(1.1);
    EXPECT_EQ(kept, true);

    WaitAndTell(MatchTicket::ForRound(Game()), 1, &lapsed);
    RunFor(0.5);
    Game().EndMatch();
    // The match ended half way, but the answer comes only when the full second is over, at 0.5 +
    // 0.6 = 1.1.
    EXPECT_FALSE(lapsed.has_value());
    RunFor(0.6);
    EXPECT_EQ(lapsed, false);
}

TEST_F(Ticket, AWaitWhileHeldEndsWhenTheMatchEndsThoughTheMenusHoldTheGame) {
    std::optional<bool> answer;
    Game().AddPauseTask("Test: Hold");
    WaitWhileHeldAndTell(MatchTicket::ForMatch(Game()), &answer);
    RunFor(5);
    EXPECT_FALSE(answer.has_value());
    Game().EndMatch();
    // The game is held again under another name, so it is the ended match that lets the wait
    // finish.
    Game().AddPauseTask("Test: The menus");
    RunFor(0.6);
    EXPECT_EQ(answer, false);
}

TEST_F(Ticket, ALapsedRoutineLeavesTheTasksOfTheNextMatchOpen) {
    const MatchTicket ticket = MatchTicket::ForRound(Game());
    Game().AddPauseTask("Test: Move");
    ++Game().CurrentRound;  // a new round: still this match's task to close
    ticket.RemovePauseTask("Test: Move");
    EXPECT_EQ(Game().Tasks.count("Test: Move"), 0u);

    Game().AddPauseTask("Test: Move");
    Game().EndMatch();
    Game().AddPauseTask("Test: Move");  // the next match's own
    ticket.RemovePauseTask("Test: Move");
    EXPECT_EQ(Game().Tasks.count("Test: Move"), 1u);
    EXPECT_TRUE(Game().Paused);
}

// A match loaded over the one on the table (a received turn) lapses the old match's routines but
// drops none of their tasks: each closes its own, or the loaded match would be held for good.
TEST_F(Ticket, ARoutineLapsedByALoadedMatchStillClosesItsOwnTask) {
    const MatchTicket ticket = MatchTicket::ForMatch(Game());
    Game().AddPauseTask("Test: Move");
    ++Game().MatchNumber;  // what a load does to the routines of the match it replaces
    ASSERT_FALSE(ticket.Valid());
    ticket.RemovePauseTask("Test: Move");
    EXPECT_EQ(Game().Tasks.count("Test: Move"), 0u);
    EXPECT_FALSE(Game().Paused);
}

}  // namespace
}  // namespace pelumo::test
