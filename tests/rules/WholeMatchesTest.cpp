// Whole matches on the small board between two random players: every move the players choose is
// legal, every legal move applies and every other move is refused without a change, the state
// agrees with itself after every move, and every match ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallBoard.h"
#include "rules/Apply.h"
#include "rules/ComputerTurn.h"
#include "rules/Queries.h"
#include "rules/RandomPlayer.h"
#include "rules/Scoring.h"

namespace pelumo::rules {
namespace {

// Every move of the rules' kinds that names a card or a bridge of the board.
std::vector<Move> EveryMove(const BoardLayout& layout) {
    // These three name no card or bridge, so they go in once. With ten cards and six bridges the
    // list comes to 3 + 3 * 10 + 2 * 6 = 45 moves.
    std::vector<Move> moves{Move::Discard(), Move::DrawFromPile(), Move::EndTurn()};
    for (CardId card : layout.Cards()) {
        moves.push_back(Move::Select(card));
        moves.push_back(Move::Deselect(card));
        moves.push_back(Move::DrawOpenCard(card));
    }
    for (BridgeId bridge : layout.Bridges()) {
        moves.push_back(Move::Occupy(bridge));
        moves.push_back(Move::Destroy(bridge));
    }
    return moves;
}

// Looks at the last event alone, and an empty list counts as not refused. The list must therefore
// hold only the events of the move being judged.
bool Refused(const Events& events) {
    return !events.empty() && events.back().kind == EventKind::MoveRefused;
}

// Checks every move of the board in `state`: a legal one applies, any other is refused and
// changes nothing (a draw into a full hand only deselects).
void CheckEveryMove(const BoardLayout& layout, const MatchState& state,
                    const std::vector<Move>& every, const std::string& where) {
    // Taken once from the untouched state. Each move below is tried on its own copy, so no move
    // affects the verdict on the next.
    const std::vector<Move> legal = LegalMoves(layout, state);
    for (const Move& move : every) {
        MatchState copy = state;
        const Events events = Apply(layout, copy, move);
        const bool isLegal = std::find(legal.begin(), legal.end(), move) != legal.end();
        const std::string what = where + ", " + Describe(layout, state, move);
        if (isLegal) {
            ASSERT_FALSE(Refused(events)) << what;
            ASSERT_TRUE(CheckMatchState(layout, copy).empty()) << what;
            continue;
        }
        // A failed ASSERT returns from this function only, which is why it has to be void; the
        // caller's loop carries on.
        ASSERT_TRUE(Refused(events)) << what;
        // Putting the old selection back lets the comparison below still check everything else in
        // the state.
        if (events.back().refusal == Refusal::HandFull)
            copy.selected = state.selected;
        ASSERT_EQ(copy, state) << what;
    }
}

TEST(WholeMatches, TheRandomPlayersMovesAreLegalAndOnlyLegalMovesApply) {
    const BoardLayout layout = test::SmallBoard();
    const std::vector<Move> every = EveryMove(layout);
    // Indexed by the value of MatchEnd, so each enumerator has to stay below 4. The slot for None
    // stays 0, because the loop below only finishes once the match has ended.
    std::array<int, 4> endings{};
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        MatchState state = NewMatchState(layout, seed);
        Events events;
        StartMatch(layout, state, events);
        // Seed 1 gives the players 3 and 4, seed 2 gives 5 and 6, so no two players in the whole
        // run share a stream.
        Random players[2] = {Random(seed * 2 + 1), Random(seed * 2 + 2)};
        int actions = 0;
        while (state.ended == MatchEnd::None) {
            // Turns a match that never finishes into a failure: the count goes up first, so at
            // most 1999 actions are played.
            ASSERT_LT(++actions, 2000) << "seed " << seed << " does not end";
            const std::string where =
                "seed " + std::to_string(seed) + ", action " + std::to_string(actions);
            CheckEveryMove(layout, state, every, where);
            const Action action = ChooseRandomAction(layout, state, players[Index(state.toMove)]);
            ASSERT_FALSE(action.Empty()) << where;
            for (const Move& move : action) {
                // Worked out again for each move of the action, since the move before it may have
                // changed what is legal.
                const std::vector<Move> legal = LegalMoves(layout, state);
                ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end())
                    << where << ": " << Describe(layout, state, move);
                events.clear();
                Apply(layout, state, move, events);
                ASSERT_TRUE(CheckMatchState(layout, state).empty()) << where;
            }
        }
        ++endings[static_cast<size_t>(state.ended)];
        EXPECT_TRUE(RoundScored(state)) << "seed " << seed;
    }
    // The small board sees every way a match ends.
    EXPECT_GT(endings[static_cast<size_t>(MatchEnd::RoundsPlayed)], 0);
    // The two counts are added, so one match ending in either way is enough.
    EXPECT_GT(endings[static_cast<size_t>(MatchEnd::BoardHeld)] +
                  endings[static_cast<size_t>(MatchEnd::NoBridgeLeft)],
              0);
}

// A computer of a middling profile for the small board.
ComputerProfile SmallBoardComputer(int32_t reach) {
    // Failures here are EXPECTs because an ASSERT cannot be used in a function that returns a
    // value.
    ComputerProfile profile;
    EXPECT_TRUE(ReadComputerActions(std::to_string(reach) + ",1,3,0,0", profile));
    EXPECT_TRUE(ReadComputerRelevancies("2,1,4,1,2,1,4,4,1,4,2,4", profile));
    profile.favouriteIsland = "KIMO";
    return profile;
}

TEST(WholeMatches, AComputerTurnIsMadeOfLegalMovesAndAlwaysHandsTheTurnOver) {
    const BoardLayout layout = test::SmallBoard();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        MatchState state = NewMatchState(layout, seed);
        Events events;
        StartMatch(layout, state, events);
        // Both objects last the whole match and are started afresh by Begin each time their side
        // is to move.
        ComputerTurn white(layout, Side::White, SmallBoardComputer(1));
        ComputerTurn black(layout, Side::Black, SmallBoardComputer(3));
        int turns = 0;
        while (state.ended == MatchEnd::None) {
            ASSERT_LT(++turns, 500) << "seed " << seed << " does not end";
            // Remembered because state.toMove changes as soon as a move hands the turn over, which
            // is what ends the inner loop.
            const Side side = state.toMove;
            ComputerTurn& turn = side == Side::White ? white : black;
            turn.Begin();
            int actions = 0;
            while (state.toMove == side && state.ended == MatchEnd::None) {
                ASSERT_LT(++actions, 50) << "seed " << seed << ": the turn does not end";
                const Action action = turn.Next(state);
                // An empty action here would leave the state as it is, with the same side still to
                // move.
                ASSERT_FALSE(action.Empty()) << "seed " << seed << ": the turn stops short";
                for (const Move& move : action) {
                    // Without this, a move that adds no event could be judged by the last event of
                    // the move before.
                    events.clear();
                    Apply(layout, state, move, events);
                    ASSERT_FALSE(Refused(events))
                        << "seed " << seed << ": " << Describe(layout, state, move);
                    ASSERT_TRUE(CheckMatchState(layout, state).empty()) << "seed " << seed;
                }
            }
            // Holds both when the turn has passed to the other side and when the match ended in
            // the middle of it.
            EXPECT_TRUE(turn.Next(state).Empty());
            EXPECT_TRUE(turn.Over());
        }
    }
}

TEST(ComputerTurn, WeighingTheNextCardPutsItLastInThePileAndKeepsTheDrawOrder) {
    const BoardLayout layout = test::SmallBoard();
    MatchState state = NewMatchState(layout, 1);
    // Card 0 now carries number 5 and card 4 number 1; the lowest number is drawn first, so card 4
    // is next wherever it lies in the pile.
    std::swap(state.cardOrder[0], state.cardOrder[4]);  // 05PELU, ..., 01JOJO next
    WeighNextCard(state);
    EXPECT_EQ(state.drawPile.back(), CardId{4});
    EXPECT_EQ(state.drawPile.front(), CardId{0});
    EXPECT_EQ(NextCardToDraw(state), CardId{4});
    // With no next card to move, the call must leave the pile empty.
    state.drawPile.clear();
    WeighNextCard(state);
    EXPECT_TRUE(state.drawPile.empty());
}

TEST(RandomPlayer, ChoosesTheSameForTheSameStreamAndNothingOnceTheMatchHasEnded) {
    const BoardLayout layout = test::SmallBoard();
    MatchState state = NewMatchState(layout, 3);
    Events events;
    StartMatch(layout, state, events);
    Random a(11), b(11);
    const Action first = ChooseRandomAction(layout, state, a);
    const Action second = ChooseRandomAction(layout, state, b);
    // Compared first, because std::equal below reads as many moves from the second action as the
    // first one holds.
    ASSERT_EQ(first.count, second.count);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));
    // Equal streams afterwards show that both choices used up the same draws.
    EXPECT_EQ(a, b);
    // Set by hand on a position that still offered an action a moment ago, so only the ending can
    // make the choice empty.
    state.ended = MatchEnd::BoardHeld;
    EXPECT_TRUE(ChooseRandomAction(layout, state, a).Empty());
}

}  // namespace
}  // namespace pelumo::rules
