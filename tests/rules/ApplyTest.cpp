// One move applied to a plain state: selecting, playing onto a bridge with the conquests and
// losses it sets off, discarding, drawing, the hand-over and the end of rounds and the match.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "SmallBoard.h"
#include "rules/Apply.h"
#include "rules/Queries.h"
#include "rules/Scoring.h"

namespace pelumo::rules {
namespace {

// Bridges (see SmallBoard.h): PELUDUDA, DUDAJOJO, PELUKIMO, DUDAKIMO, JOJOKIMO, KIMOTAVA. PELU
// has 2 bridges, DUDA 3, JOJO 2, KIMO 4, TAVA 1.
class Moves : public test::OnSmallBoard {
  protected:
    // Applies a move; returns its events in words.
    std::vector<std::string> Make(const Move& move) {
        // Apply changes the state in place, so Describe words the events against the state after
        // the whole move, not the one the move started from.
        const Events events = Apply(layout, state, move);
        std::vector<std::string> told;
        for (const Event& event : events)
            told.push_back(Describe(layout, state, event));
        return told;
    }
    // Turns literals into the type that Make returns, so a test compares whole vectors: the
    // number, order and wording of the events must all agree.
    std::vector<std::string> Lines(std::initializer_list<const char*> lines) {
        // The iterators do not convert to std::string, so the braces pick the vector's range
        // constructor, which builds one string from each literal.
        return {lines.begin(), lines.end()};
    }
};

TEST_F(Moves, ASecondCardStaysSelectedOnlyWhenThePairCanDestroy) {
    Hold(Holder::Black, {"DUDAJOJO"});
    Hand(Side::White, {"03DUDA", "05JOJO", "07KIMO", "04DUDA"});
    EXPECT_EQ(Make(Move::Select(Card("03DUDA"))), Lines({"white selects 03DUDA"}));
    // JOJO with DUDA can destroy black's DUDA-JOJO: both stay selected.
    EXPECT_EQ(Make(Move::Select(Card("05JOJO"))), Lines({"white selects 05JOJO"}));
    // A third card is selected alone.
    EXPECT_EQ(Make(Move::Select(Card("07KIMO"))),
              Lines({"white deselects 03DUDA", "white deselects 05JOJO", "white selects 07KIMO"}));
    // KIMO with DUDA can destroy nothing: the second card replaces the first.
    EXPECT_EQ(Make(Move::Select(Card("03DUDA"))),
              Lines({"white deselects 07KIMO", "white selects 03DUDA"}));
    // Two cards of one island destroy any opponent bridge at it.
    EXPECT_EQ(Make(Move::Select(Card("04DUDA"))), Lines({"white selects 04DUDA"}));
    // 03DUDA is still selected from the step before, so 04DUDA joins it as the second card of a
    // DUDA pair.
    EXPECT_EQ(SelectedCount(state, Side::White), 2);
}

// KIMO has four bridges; white and black hold one each, which leaves DUDAKIMO and KIMOTAVA for the
// selected 07KIMO.
TEST_F(Moves, OneSelectedCardLightsTheFreeBridgesAtItsIslandOnly) {
    Hold(Holder::White, {"PELUKIMO"});
    Hold(Holder::Black, {"JOJOKIMO"});
    Hand(Side::White, {"07KIMO"});
    Selected({"07KIMO"});
    std::vector<Move> plays;
    // LegalMoves also offers moves without a bridge, such as drawing; they are filtered out here.
    // The vectors are then compared in order, so the order in which LegalMoves lists the bridges
    // matters too.
    for (const Move& move : LegalMoves(layout, state)) {
        if (move.NamesBridge())
            plays.push_back(move);
    }
    EXPECT_EQ(plays,
              (std::vector{Move::Occupy(Bridge("DUDAKIMO")), Move::Occupy(Bridge("KIMOTAVA"))}));
}

TEST_F(Moves, AnOccupyThatGivesTheMajorityConquersAndTheLosersBridgesThereFall) {
    // KIMO: white 2 of 4, black 1; DUDA: black 2 of 3 (black's); PELU: one each.
    Hold(Holder::White, {"PELUKIMO", "JOJOKIMO"});
    Hold(Holder::Black, {"DUDAKIMO", "PELUDUDA"});
    // Guards the set-up: "black loses DUDA" can only be told below if black's two bridges of three
    // had already given it the island.
    ASSERT_EQ(HolderAt("DUDA"), Holder::Black);
    Hand(Side::White, {"09TAVA", "01PELU"});
    Selected({"09TAVA"});
    // The new bridge gives white 3 of 4 at KIMO and the single bridge of TAVA. The fall of
    // DUDA-KIMO leaves black 1 of 3 at DUDA, so that island is lost too. PELU stays at one each
    // and tells nothing.
    EXPECT_EQ(Make(Move::Occupy(Bridge("KIMOTAVA"))),
              Lines({"white occupies KIMO-TAVA", "09TAVA: white's hand -> discard pile",
                     "white conquers KIMO", "black's DUDA-KIMO falls", "white conquers TAVA",
                     "black loses DUDA"}));
    EXPECT_EQ(HolderAt("KIMO"), Holder::White);
    EXPECT_EQ(HolderAt("TAVA"), Holder::White);
    EXPECT_EQ(HolderAt("DUDA"), Holder::None);
    // The conqueror's bridges and the free ones stay; black keeps the bridge away from KIMO.
    EXPECT_EQ(state.BridgeHolder(Bridge("PELUKIMO")), Holder::White);
    EXPECT_EQ(state.BridgeHolder(Bridge("DUDAJOJO")), Holder::None);
    EXPECT_EQ(state.BridgeHolder(Bridge("PELUDUDA")), Holder::Black);
    EXPECT_TRUE(state.Player(Side::White).cardPlayedInTurn);
    // Playing a card does not hand over the turn; the mover may go on playing.
    EXPECT_EQ(state.toMove, Side::White);
    EXPECT_EQ(state.ended, MatchEnd::None);
}

// A majority is more than half of an island's bridges: 2 of 4 at KIMO is not enough, 3 of 4 is.
TEST_F(Moves, AnIslandOfFourStaysNeutralWithTwoAndFallsToTheThird) {
    Hold(Holder::White, {"PELUKIMO"});
    Hand(Side::White, {"07KIMO", "08KIMO"});
    Selected({"07KIMO"});
    Make(Move::Occupy(Bridge("DUDAKIMO")));
    EXPECT_EQ(HolderAt("KIMO"), Holder::None);
    // The first card has left the hand with its play, so the second occupy of the same turn needs
    // a selection of its own.
    Selected({"08KIMO"});
    EXPECT_EQ(Make(Move::Occupy(Bridge("JOJOKIMO"))),
              Lines({"white occupies JOJO-KIMO", "08KIMO: white's hand -> discard pile",
                     "white conquers KIMO"}));
}

// The destroyed bridge counted at both of its ends: black drops from 2 of 2 to 1 of 2 at JOJO and
// from 2 of 3 to 1 of 3 at DUDA. White gains no bridge by it, so nobody conquers anything.
TEST_F(Moves, ADestroyFreesTheBridgeAndTheOpponentLosesWhereItsMajorityIsGone) {
    // JOJO is black's with both bridges; DUDA black's with two of three.
    Hold(Holder::Black, {"DUDAJOJO", "JOJOKIMO", "PELUDUDA"});
    ASSERT_EQ(HolderAt("JOJO"), Holder::Black);
    ASSERT_EQ(HolderAt("DUDA"), Holder::Black);
    Hand(Side::White, {"03DUDA", "05JOJO"});
    Selected({"03DUDA", "05JOJO"});
    EXPECT_EQ(
        Make(Move::Destroy(Bridge("DUDAJOJO"))),
        Lines({"black's DUDA-JOJO is destroyed", "03DUDA: white's hand -> discard pile",
               "05JOJO: white's hand -> discard pile", "black loses DUDA", "black loses JOJO"}));
    EXPECT_EQ(state.discardPile, (std::vector{Card("03DUDA"), Card("05JOJO")}));
    // There are two DUDA cards; 03DUDA now lies in the discard pile, which leaves 04DUDA to count.
    EXPECT_EQ(CardsInPlay(layout, state, Island("DUDA")), 1);
}

TEST_F(Moves, TwoCardsOfOneIslandDestroyAnyOpponentBridgeThere) {
    Hold(Holder::Black, {"KIMOTAVA", "JOJOKIMO"});
    Hold(Holder::White, {"PELUKIMO"});
    Hand(Side::White, {"07KIMO", "08KIMO"});
    Selected({"07KIMO", "08KIMO"});
    EXPECT_EQ(LitFor(layout, state, Bridge("KIMOTAVA")), Lit::Destroy);
    EXPECT_EQ(LitFor(layout, state, Bridge("JOJOKIMO")), Lit::Destroy);
    // All four bridges end at KIMO, so the holder alone decides: black's two can be destroyed,
    // white's own and the free one cannot, since a pair destroys and does not occupy.
    EXPECT_EQ(LitFor(layout, state, Bridge("PELUKIMO")), Lit::None);
    EXPECT_EQ(LitFor(layout, state, Bridge("DUDAKIMO")), Lit::None);
    Make(Move::Destroy(Bridge("KIMOTAVA")));
    EXPECT_EQ(state.BridgeHolder(Bridge("KIMOTAVA")), Holder::None);
    // KIMOTAVA is the only bridge at TAVA, so black loses the island together with it.
    EXPECT_EQ(HolderAt("TAVA"), Holder::None);
}

// White holds five of the six bridges and lacks just TAVA. The last bridge gives it all five
// islands, which ends the match in the middle of a turn, without a draw or a hand-over.
TEST_F(Moves, APlayThatLeavesEveryIslandToTheMoverEndsTheMatchAndScoresTheRound) {
    Hold(Holder::White, {"PELUDUDA", "DUDAJOJO", "PELUKIMO", "DUDAKIMO", "JOJOKIMO"});
    Hand(Side::White, {"09TAVA"});
    Selected({"09TAVA"});
    const std::vector<std::string> told = Make(Move::Occupy(Bridge("KIMOTAVA")));
    // The size is asserted first because the next lines index from the back; with fewer than two
    // events, size() - 2 would wrap around.
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[told.size() - 2], "round 1 ends");
    EXPECT_EQ(told.back(), "the match ends: one player holds every island");
    EXPECT_EQ(state.ended, MatchEnd::BoardHeld);
    // The pair is indexed by side, white first: five islands against none.
    EXPECT_EQ(LastResult(state).islands, (std::array<int32_t, 2>{5, 0}));
    EXPECT_EQ(MatchWinner(state), Side::White);
    EXPECT_TRUE(LegalMoves(layout, state).empty());
    EXPECT_EQ(Make(Move::EndTurn()), Lines({"refused: not allowed"}));
}

TEST_F(Moves, ADiscardSendsTheSelectionFaceDownAndForbidsPlayingThisTurn) {
    Hand(Side::White, {"01PELU", "03DUDA", "05JOJO"});
    Selected({"05JOJO", "01PELU"});
    // The cards leave in the order of their numbers, although 05JOJO is named first in the
    // selection.
    EXPECT_EQ(Make(Move::Discard()), Lines({"01PELU: white's hand -> discard pile",
                                            "05JOJO: white's hand -> discard pile"}));
    EXPECT_TRUE(state.Player(Side::White).cardDiscardedInTurn);
    Selected({"03DUDA"});
    // 03DUDA reaches the free bridge PELUDUDA and would light it in a fresh turn; the earlier
    // discard is what keeps it dark.
    EXPECT_EQ(LitFor(layout, state, Bridge("PELUDUDA")), Lit::None);
    // A second discard in the turn is allowed.
    EXPECT_EQ(Make(Move::Discard()), Lines({"03DUDA: white's hand -> discard pile"}));
}

TEST_F(Moves, ADrawEndsTheTurnAndTheHandOverRefillsTheOpenRow) {
    Hand(Side::White, {"01PELU", "03DUDA"});
    Hand(Side::Black, {"05JOJO"});
    Open({"07KIMO", "08KIMO", "09TAVA"});
    Selected({"03DUDA"});
    // Left over from black's last turn on purpose: the hand-over has to clear it, or black would
    // start its new turn barred from discarding.
    state.Player(Side::Black).cardPlayedInTurn = true;
    state.turnsPassed = 0;
    // The order matters: the selection is dropped, the card taken and the turn handed over before
    // the row is refilled. The pile holds 02PELU, 04DUDA, 06JOJO and 10TAVA, so 02PELU comes out
    // and goes to the end of the row.
    EXPECT_EQ(Make(Move::DrawOpenCard(Card("08KIMO"))),
              Lines({"white deselects 03DUDA", "08KIMO: open row -> white's hand", "black to move",
                     "02PELU: draw pile -> open row"}));
    EXPECT_EQ(state.openRow, (std::vector{Card("07KIMO"), Card("09TAVA"), Card("02PELU")}));
    EXPECT_FALSE(state.Player(Side::Black).cardPlayedInTurn);
    // A turn ended by a draw adds one to the count, while ending it with the button sets it to 0.
    // A count of 0 therefore means that the turn before was passed.
    EXPECT_EQ(state.turnsPassed, 1);
    // The pile deals its lowest number first, whatever the pile's order.
    std::swap(state.cardOrder[Index(Card("04DUDA"))], state.cardOrder[Index(Card("10TAVA"))]);
    // With the numbers swapped, the TAVA card carries 04 and the DUDA card 10. The lowest in the
    // pile is then 04TAVA, ahead of 06JOJO. The open row still has three cards, so no refill
    // follows.
    EXPECT_EQ(Make(Move::DrawFromPile()),
              Lines({"04TAVA: draw pile -> black's hand", "white to move"}));
}

// A move that the rules refuse, the position it is made in, and the refusal.
struct RefusedMove {
    std::string name;
    // Runs after the hands and the open row common to all cases are set, so a case adds only what
    // makes its move illegal.
    std::function<void(test::OnSmallBoard&)> position;
    // A function rather than a Move, because cards and bridges are looked up by name on the
    // fixture, which does not exist yet when the table is built.
    std::function<Move(test::OnSmallBoard&)> move;
    std::string told;
};

// gtest finds this overload through the argument's namespace and prints the case's name on a
// failure, instead of the raw bytes of the struct.
void PrintTo(const RefusedMove& c, std::ostream* out) {
    *out << c.name;
}

class RefusedMoves : public Moves, public ::testing::WithParamInterface<RefusedMove> {};

TEST_P(RefusedMoves, ChangeNothing) {
    Hand(Side::White, {"01PELU", "03DUDA"});
    Hand(Side::Black, {"05JOJO"});
    Open({"07KIMO"});
    GetParam().position(*this);
    const Move move = GetParam().move(*this);
    // Copied after the case has set its position and built its move, so the comparison below
    // covers the refused move alone. It includes the selection: these refusals must not even
    // deselect a card.
    const MatchState before = state;
    const std::vector<std::string> told = Make(move);
    EXPECT_EQ(told, Lines({GetParam().told.c_str()}));
    EXPECT_EQ(state, before);
}

const RefusedMove kRefusals[] = {
    {"PlayAfterADiscard",
     [](test::OnSmallBoard& t) {
         // 01PELU reaches the free PELUDUDA, so without this flag the play would be legal.
         t.state.Player(Side::White).cardDiscardedInTurn = true;
         t.Selected({"01PELU"});
     },
     [](test::OnSmallBoard& t) { return Move::Occupy(t.Bridge("PELUDUDA")); },
     "refused: a card was discarded this turn"},
    {"DiscardAfterAPlay",
     [](test::OnSmallBoard& t) {
         t.state.Player(Side::White).cardPlayedInTurn = true;
         t.Selected({"01PELU"});
     },
     [](test::OnSmallBoard&) { return Move::Discard(); }, "refused: a card was played this turn"},
    {"DiscardWithNothingSelected", [](test::OnSmallBoard&) {},
     [](test::OnSmallBoard&) { return Move::Discard(); }, "refused: not allowed"},
    {"OccupyWithTwoSelected",
     [](test::OnSmallBoard& t) {
         // Both cards lie at an end of PELUDUDA, yet a pair can only destroy, and the bridge is
         // free.
         t.Selected({"01PELU", "03DUDA"});
     },
     [](test::OnSmallBoard& t) { return Move::Occupy(t.Bridge("PELUDUDA")); },
     "refused: not allowed"},
    {"OccupyAwayFromTheCardsIsland", [](test::OnSmallBoard& t) { t.Selected({"01PELU"}); },
     [](test::OnSmallBoard& t) { return Move::Occupy(t.Bridge("DUDAJOJO")); },
     "refused: not allowed"},
    {"OccupyAHeldBridge",
     [](test::OnSmallBoard& t) {
         // One card can occupy a free bridge but not take a held one; destroying it would need
         // two.
         t.Hold(Holder::Black, {"PELUDUDA"});
         t.Selected({"01PELU"});
     },
     [](test::OnSmallBoard& t) { return Move::Occupy(t.Bridge("PELUDUDA")); },
     "refused: not allowed"},
    {"DestroyOwnBridge",
     [](test::OnSmallBoard& t) {
         t.Hold(Holder::White, {"PELUDUDA"});
         // The pair fits both ends of the bridge, so the refusal comes from white holding it.
         t.Selected({"01PELU", "03DUDA"});
     },
     [](test::OnSmallBoard& t) { return Move::Destroy(t.Bridge("PELUDUDA")); },
     "refused: not allowed"},
    {"SelectTheOpponentsCard", [](test::OnSmallBoard&) {},
     [](test::OnSmallBoard& t) { return Move::Select(t.Card("05JOJO")); }, "refused: not allowed"},
    {"SelectASelectedCard", [](test::OnSmallBoard& t) { t.Selected({"01PELU"}); },
     [](test::OnSmallBoard& t) { return Move::Select(t.Card("01PELU")); }, "refused: not allowed"},
    {"DeselectAnUnselectedCard", [](test::OnSmallBoard&) {},
     [](test::OnSmallBoard& t) { return Move::Deselect(t.Card("01PELU")); },
     "refused: not allowed"},
    {"TakeACardThatIsNotOpen", [](test::OnSmallBoard&) {},
     [](test::OnSmallBoard& t) { return Move::DrawOpenCard(t.Card("02PELU")); },
     "refused: not allowed"},
    {"DrawFromAnEmptyPile", [](test::OnSmallBoard& t) { t.state.drawPile.clear(); },
     [](test::OnSmallBoard&) { return Move::DrawFromPile(); }, "refused: not allowed"},
    {"DrawIntoAFullHand",
     [](test::OnSmallBoard& t) {
         // With the two cards from the test body this makes five, a full hand. Nothing is
         // selected, because a refused draw would drop the selection and so change the state.
         t.Hand(Side::White, {"02PELU", "04DUDA", "06JOJO"});
     },
     [](test::OnSmallBoard&) { return Move::DrawFromPile(); }, "refused: the hand is full"},
    {"EndASecondTurnInARowWithAPlayableCard",
     [](test::OnSmallBoard& t) { t.state.turnsPassed = 0; },
     [](test::OnSmallBoard&) { return Move::EndTurn(); }, "refused: the turn before was passed"},
    {"AnyMoveOfAnEndedMatch", [](test::OnSmallBoard& t) { t.state.ended = MatchEnd::RoundsPlayed; },
     [](test::OnSmallBoard&) { return Move::EndTurn(); }, "refused: not allowed"},
};

INSTANTIATE_TEST_SUITE_P(Moves, RefusedMoves, ::testing::ValuesIn(kRefusals),
                         pelumo::test::NamedCase());

// DiscardOne stands outside the rule that a turn holds either plays or discards: it works after a
// play, and since it leaves cardDiscardedInTurn unset, 05JOJO can still light DUDAJOJO afterwards.
TEST_F(Moves, TheComputersDiscardOfOneCardNeitherBarsNorIsBarredByAPlay) {
    Hand(Side::White, {"01PELU", "03DUDA", "05JOJO"});
    Selected({"01PELU"});
    Make(Move::Occupy(Bridge("PELUDUDA")));
    Selected({"03DUDA"});
    EXPECT_EQ(Make(Move::DiscardOne(Card("03DUDA"))),
              Lines({"03DUDA: white's hand -> discard pile"}));
    EXPECT_FALSE(state.Player(Side::White).cardDiscardedInTurn);
    Selected({"05JOJO"});
    EXPECT_EQ(LitFor(layout, state, Bridge("DUDAJOJO")), Lit::Occupy);
    // 01PELU was spent on the occupy and is no longer in the hand, so it cannot be discarded
    // again.
    EXPECT_EQ(Make(Move::DiscardOne(Card("01PELU"))), Lines({"refused: not allowed"}));
}

TEST_F(Moves, TheComputersHandOverIsNoPassAndNoFinalMove) {
    state.round = 3;
    // Both sides keep a bridge, since from the second round on a player without one ends the match
    // at the hand-over.
    Hold(Holder::White, {"PELUDUDA"});
    Hold(Holder::Black, {"KIMOTAVA"});
    Hand(Side::White, {"01PELU"});
    state.drawPile.clear();
    state.turnsPassed = 3;
    EXPECT_EQ(Make(Move::HandOver()), Lines({"black to move"}));
    // Counted like a hand-over after a draw, 3 to 4; a pass would have set the count to 0.
    EXPECT_EQ(state.turnsPassed, 4);
    EXPECT_FALSE(state.Player(Side::White).madeFinalMove);
    EXPECT_EQ(StepText(layout, state, Move::HandOver()), "");
}

// This refusal does change the state: the selection is gone although no card is drawn. The turn
// stays with white.
TEST_F(Moves, ADrawIntoAFullHandDeselectsTheHandBeforeItIsRefused) {
    Hand(Side::White, {"01PELU", "02PELU", "03DUDA", "04DUDA", "05JOJO"});
    Selected({"03DUDA"});
    EXPECT_EQ(Make(Move::DrawFromPile()),
              Lines({"white deselects 03DUDA", "refused: the hand is full"}));
    EXPECT_EQ(state.toMove, Side::White);
}

// When the end-turn button may end a second turn in a row.
struct PassCase {
    std::string name;
    std::function<void(test::OnSmallBoard&)> position;
    bool allowed;
};

void PrintTo(const PassCase& c, std::ostream* out) {
    *out << c.name;
}

class SecondPass : public Moves, public ::testing::WithParamInterface<PassCase> {};

TEST_P(SecondPass, IsAllowedOnlyWithoutAPlayableCardOrAnythingToDraw) {
    Hand(Side::White, {"01PELU"});
    Open({"07KIMO"});
    // Makes the turn before a pass, the one situation in which ending the turn can be refused
    // here. The case's position runs afterwards and may override it.
    state.turnsPassed = 0;
    GetParam().position(*this);
    EXPECT_EQ(EndTurnRefused(layout, state), !GetParam().allowed);
}

const PassCase kPasses[] = {
    {"APlayableCardAndCardsToDraw", [](test::OnSmallBoard&) {}, false},
    {"NoFreeBridgeForTheHand",
     [](test::OnSmallBoard& t) {
         // These are both bridges at PELU. A single card cannot destroy, so 01PELU has nowhere to
         // go.
         t.Hold(Holder::Black, {"PELUDUDA", "PELUKIMO"});
     },
     true},
    {"AnEmptyHand", [](test::OnSmallBoard& t) { t.Put("01PELU", t.state.discardPile); }, true},
    {"NothingLeftToDraw",
     [](test::OnSmallBoard& t) {
         // Both have to be emptied: a card in either one can still be drawn, and the pass would be
         // refused.
         t.state.drawPile.clear();
         t.state.openRow.clear();
     },
     true},
    {"ATurnThatDidNotFollowAPass", [](test::OnSmallBoard& t) { t.state.turnsPassed = 1; }, true},
};

INSTANTIATE_TEST_SUITE_P(Positions, SecondPass, ::testing::ValuesIn(kPasses),
                         pelumo::test::NamedCase());

TEST_F(Moves, TheButtonEndsTheTurnAndTheNextTurnCannotPassAtOnce) {
    Hand(Side::White, {"01PELU"});
    Hand(Side::Black, {"03DUDA"});
    Open({"07KIMO", "08KIMO", "09TAVA"});
    EXPECT_EQ(Make(Move::EndTurn()), Lines({"black to move"}));
    EXPECT_EQ(state.turnsPassed, 0);
    // Black holds 03DUDA with free bridges at DUDA and has cards to draw, so none of the
    // exceptions for a second pass applies.
    EXPECT_EQ(Make(Move::EndTurn()), Lines({"refused: the turn before was passed"}));
}

// The last open card taken while the pile is empty: the round is scored, the turn passes, and
// the next round begins with the discard pile shuffled into the draw pile.
class RoundEnd : public Moves {
  protected:
    void SetUp() override {
        Hand(Side::White, {"01PELU"});
        Hand(Side::Black, {"03DUDA", "04DUDA"});
        Open({"07KIMO"});
        // These six, the three in the hands and the open one are all ten cards, which leaves the
        // draw pile empty.
        Discarded({"02PELU", "05JOJO", "06JOJO", "08KIMO", "09TAVA", "10TAVA"});
        // White has 2 of 2 at PELU and black the only bridge at TAVA; neither has a majority at
        // DUDA or KIMO. The score is therefore 1 to 1.
        Hold(Holder::White, {"PELUDUDA", "PELUKIMO"});
        Hold(Holder::Black, {"KIMOTAVA"});
        // Set so that the tests can see the start of the next round clear it.
        state.Player(Side::White).madeFinalMove = true;
    }
};

TEST_F(RoundEnd, TheFirstRoundIsScoredAndTheSecondDealsFromTheShuffledDiscards) {
    const std::vector<std::string> told = Make(Move::DrawOpenCard(Card("07KIMO")));
    // Only the first four events are compared. The deal that follows them depends on the shuffle,
    // so later checks count cards instead of naming them.
    ASSERT_GE(told.size(), 4u);
    EXPECT_EQ(told[0], "07KIMO: open row -> white's hand");
    EXPECT_EQ(told[1], "round 1 ends");
    EXPECT_EQ(told[2], "black to move");
    EXPECT_EQ(told[3], "round 2 begins");
    EXPECT_EQ(state.results[0].round, 1);
    EXPECT_EQ(state.results[0].islands, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(state.results[0].outcome, Outcome::Draw);
    EXPECT_EQ(state.round, 2);
    EXPECT_EQ(state.toMove, Side::Black);
    EXPECT_TRUE(state.discardPile.empty());
    EXPECT_EQ(state.openRow.size(), 3u);
    // The six discarded cards are shared out: three fill the open row and three stay in the pile.
    // Hands are kept, so white has 01PELU and the 07KIMO it drew.
    EXPECT_EQ(state.drawPile.size(), 3u);
    EXPECT_EQ(state.Player(Side::White).hand.size(), 2u);
    EXPECT_FALSE(state.Player(Side::White).madeFinalMove);
    EXPECT_TRUE(CheckMatchState(layout, state).empty());
}

TEST_F(RoundEnd, InTheSecondRoundAPlayerWithoutABridgeEndsTheMatchAtTheHandOver) {
    state.round = 2;
    // Takes away black's only bridge while white keeps two.
    Hold(Holder::None, {"KIMOTAVA"});
    const std::vector<std::string> told = Make(Move::DrawOpenCard(Card("07KIMO")));
    EXPECT_EQ(told, Lines({"07KIMO: open row -> white's hand", "round 2 ends",
                           "the match ends: a player has no bridge left"}));
    EXPECT_EQ(state.ended, MatchEnd::NoBridgeLeft);
    // The match ends before the turn passes, so no "black to move" is told.
    EXPECT_EQ(state.toMove, Side::White);
}

// The same board as in the test before, but at the end of round 1, where a missing bridge does not
// end the match and round 2 begins.
TEST_F(RoundEnd, InTheFirstRoundABoardWithoutBlackBridgesPlaysOn) {
    Hold(Holder::None, {"KIMOTAVA"});
    Make(Move::DrawOpenCard(Card("07KIMO")));
    EXPECT_EQ(state.ended, MatchEnd::None);
    EXPECT_EQ(state.round, 2);
}

TEST_F(RoundEnd, TheLastRoundEndsOnceBothHaveMadeTheirFinalMove) {
    state.round = 3;
    // Undoes the flag from SetUp; otherwise the round could end without white's last turn.
    state.Player(Side::White).madeFinalMove = false;
    // Taking the last open card ends rounds 1 and 2, but not round 3, which waits for both final
    // moves. The draw itself does not count as white's.
    EXPECT_EQ(Make(Move::DrawOpenCard(Card("07KIMO"))),
              Lines({"07KIMO: open row -> white's hand", "black to move"}));
    // Black plays a card: its final move; white ends the turn: the last one.
    Selected({"03DUDA"});
    Make(Move::Occupy(Bridge("DUDAJOJO")));
    EXPECT_TRUE(state.Player(Side::Black).madeFinalMove);
    Make(Move::EndTurn());
    EXPECT_EQ(state.ended, MatchEnd::None);
    // Nothing is left to draw, so white may end its turn whatever black did before. In this round
    // the hand-over is told before the round's end, the reverse of round 1.
    EXPECT_EQ(Make(Move::EndTurn()), Lines({"black to move", "round 3 ends",
                                            "the match ends: the third round is played"}));
    EXPECT_EQ(state.results[2].round, 3);
}

// Two causes meet in one move: the last open card ends round 2, and black without a bridge ends
// the match. The round must still be scored a single time.
TEST_F(Moves, APrematureEndingAfterTheRoundsLastDrawScoresTheRoundOnce) {
    state.round = 2;
    Hand(Side::White, {"01PELU"});
    Open({"07KIMO"});
    Discarded({"02PELU", "03DUDA", "04DUDA", "05JOJO", "06JOJO", "08KIMO", "09TAVA", "10TAVA"});
    Hold(Holder::White, {"PELUDUDA"});
    int ended = 0;
    for (const Event& event : Apply(layout, state, Move::DrawOpenCard(Card("07KIMO"))))
        ended += event.kind == EventKind::RoundEnded;
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(state.ended, MatchEnd::NoBridgeLeft);
}

}  // namespace
}  // namespace pelumo::rules
