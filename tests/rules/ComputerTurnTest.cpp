// The computer's turn on the match state, move by move: its chosen moves up to its reach, the draw
// that ends the turn on the last choice's ratings, and the fallbacks of a turn in which nothing
// could be done (a discard drawn from the match's stream, never of the newest card; the end-turn
// button).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallBoard.h"
#include "rules/Apply.h"
#include "rules/ComputerTurn.h"

namespace pelumo::rules {
namespace {

// Bridges (see SmallBoard.h): PELUDUDA, DUDAJOJO, PELUKIMO, DUDAKIMO, JOJOKIMO, KIMOTAVA.
class ComputerTurns : public test::OnSmallBoard {
  protected:
    ComputerTurns() {
        // Weighs only the cards in hand or on the table, as every character does.
        profile.reach = 1;
        profile.weights[kWeightedRelevancyRules] = kCardsOnHandOrTableWeight;
    }
    // Plays black's whole turn; returns its moves.
    std::vector<Move> PlayTurn() {
        state.toMove = Side::Black;
        ComputerTurn turn(layout, Side::Black, profile);
        turn.Begin();
        std::vector<Move> moves;
        for (Action action = turn.Next(state); !action.Empty(); action = turn.Next(state)) {
            for (const Move& move : action) {
                const std::string told = Describe(layout, state, move);
                moves.push_back(move);
                const Events events = Apply(layout, state, move);
                EXPECT_FALSE(!events.empty() && events.back().kind == EventKind::MoveRefused)
                    << "refused: " << told;
            }
            if (moves.size() > 30) {
                ADD_FAILURE() << "the turn does not end";
                break;
            }
        }
        EXPECT_TRUE(turn.Over());
        return moves;
    }
    // Returns the moves in words, for messages.
    std::string Told(const std::vector<Move>& moves) {
        std::string told;
        for (const Move& move : moves)
            told += Describe(layout, state, move) + "; ";
        return told;
    }
    void HoldEverything(Holder holder) {
        Hold(holder, {"PELUDUDA", "DUDAJOJO", "PELUKIMO", "DUDAKIMO", "JOJOKIMO", "KIMOTAVA"});
    }

    ComputerProfile profile;
};

TEST_F(ComputerTurns, PlaysItsBestCardThenDrawsForTheBestBridgeLeft) {
    Hand(Side::Black, {"09TAVA"});
    Open({"01PELU"});
    // TAVA's one bridge and PELU's two are rated 4 each: the one-card move ties the draw and
    // wins; then the draw goes for PELU-DUDA, the best bridge left, on the same ratings.
    const std::vector<Move> moves = PlayTurn();
    EXPECT_EQ(moves, (std::vector{Move::Select(Card("09TAVA")), Move::Occupy(Bridge("KIMOTAVA")),
                                  Move::DrawOpenCard(Card("01PELU"))}))
        << Told(moves);
    EXPECT_EQ(state.toMove, Side::White);
}

TEST_F(ComputerTurns, DestroysWithTwoCardsAndDrawsTheFreedBridgesNeighbour) {
    Hold(Holder::White, {"DUDAJOJO"});
    Hand(Side::Black, {"03DUDA", "05JOJO"});
    // DUDA-JOJO gets 4 from each card: 8 beats the occupies and the draw at 4. The pile's next
    // card, 01PELU, fits none of the best bridges but PELU-DUDA.
    const std::vector<Move> moves = PlayTurn();
    EXPECT_EQ(moves, (std::vector{Move::Select(Card("03DUDA")), Move::Select(Card("05JOJO")),
                                  Move::Destroy(Bridge("DUDAJOJO")), Move::DrawFromPile()}))
        << Told(moves);
}

TEST_F(ComputerTurns, AReachOfTwoChoosesTwiceBeforeItDraws) {
    profile.reach = 2;
    Hand(Side::Black, {"09TAVA", "07KIMO"});
    Open({"01PELU"});
    const std::vector<Move> moves = PlayTurn();
    ASSERT_EQ(moves.size(), 5u) << Told(moves);
    EXPECT_EQ(moves[1].kind, MoveKind::Occupy);
    EXPECT_EQ(moves[3].kind, MoveKind::Occupy);
    EXPECT_EQ(moves[4].kind, MoveKind::DrawOpenCard);
}

TEST_F(ComputerTurns, AFullHandWithNothingToPlayDiscardsAnyCardButTheNewestAndDraws) {
    // Black holds every bridge: nothing to occupy or destroy, and five cards cannot draw.
    HoldEverything(Holder::Black);
    Hand(Side::Black, {"01PELU", "03DUDA", "05JOJO", "07KIMO", "09TAVA"});
    Open({"02PELU"});
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        state.random = Random(seed);
        Random expected = state.random;
        const std::vector<CardId> hand = state.Player(Side::Black).hand;
        const auto discarded = static_cast<size_t>(expected.Range(0, 4));
        MatchState before = state;
        const std::vector<Move> moves = PlayTurn();
        EXPECT_EQ(moves,
                  (std::vector{Move::Select(hand[discarded]), Move::DiscardOne(hand[discarded]),
                               Move::DrawOpenCard(Card("02PELU"))}))
            << Told(moves);
        EXPECT_NE(discarded, hand.size() - 1);
        // The discard is the only draw from the match's stream.
        EXPECT_EQ(state.random, expected);
        state = before;
    }
}

TEST_F(ComputerTurns, WithNothingToPlayNorDrawItEndsTheTurnWithTheButton) {
    state.round = 3;
    HoldEverything(Holder::Black);
    for (std::string_view card : {"01PELU", "02PELU", "03DUDA", "04DUDA", "05JOJO", "06JOJO",
                                  "07KIMO", "08KIMO", "09TAVA", "10TAVA"})
        Put(card, state.discardPile);
    const std::vector<Move> moves = PlayTurn();
    EXPECT_EQ(moves, (std::vector{Move::EndTurn()})) << Told(moves);
    EXPECT_TRUE(state.Player(Side::Black).madeFinalMove);
}

TEST_F(ComputerTurns, NoMoveOnceTheMatchHasEnded) {
    Hand(Side::Black, {"09TAVA"});
    state.ended = MatchEnd::BoardHeld;
    EXPECT_TRUE(PlayTurn().empty());
}

}  // namespace
}  // namespace pelumo::rules
