// The master plays fair and repeats itself: it sees the hidden cards only as a count, so two
// matches that differ in nothing else give it the same action; the worlds it imagines agree with
// everything it sees; and its candidates are whole actions the rules take.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SmallBoard.h"
#include "rules/Apply.h"
#include "rules/Master.h"
#include "rules/Queries.h"

namespace pelumo::rules::test {
namespace {

class Master : public OnSmallBoard {
  protected:
    // A dealt match with white to move: three cards in each hand, three open, one in the pile.
    void Deal(uint64_t seed) {
        state = NewMatchState(layout, seed);
        Events events;
        StartMatch(layout, state, events);
    }
    static MasterSettings Quick() {
        MasterSettings settings;
        settings.playouts = 60;
        settings.rollout.reach = 3;
        settings.rollout.patience = 4;
        settings.rollout.weights = {2, 1, 4, 4, 1, 4, 1, 4, 1, 4, 0, 4};
        return settings;
    }
    static std::string Text(const BoardLayout& layout, const MatchState& state, const Action& a) {
        std::string text;
        for (const Move& move : a)
            text += Describe(layout, state, move) + "; ";
        return text;
    }
};

TEST_F(Master, TwoMatchesThatDifferOnlyInHiddenCardsGiveTheSameAction) {
    Deal(3);
    const Side me = state.toMove;
    MatchState other = state;
    // Black's hand and the pile exchange a card, the pile's order numbers change places, and the
    // match's random stream (next round's shuffle) is another: none of it shows to white.
    std::vector<CardId>& theirs = other.Player(Opponent(me)).hand;
    ASSERT_FALSE(other.drawPile.empty());
    std::swap(theirs.front(), other.drawPile.front());
    std::swap(other.cardOrder[Index(theirs.front())],
              other.cardOrder[Index(other.drawPile.front())]);
    other.random.Seed(987654321);
    ASSERT_FALSE(other == state);
    EXPECT_TRUE(Observed(layout, other, me) == Observed(layout, state, me));
    const MasterChoice a = ChooseMasterAction(layout, state, me, Quick());
    const MasterChoice b = ChooseMasterAction(layout, other, me, Quick());
    ASSERT_FALSE(a.action.Empty());
    EXPECT_EQ(Text(layout, state, a.action), Text(layout, other, b.action));
    EXPECT_EQ(a.value, b.value);
}

TEST_F(Master, WhatItSeesChangesTheObservation) {
    Deal(3);
    const Side me = state.toMove;
    MatchState other = state;
    // An open card swapped with one of the master's own: both in view.
    std::swap(other.openRow.front(), other.Player(me).hand.front());
    EXPECT_NE(ObservationHash(Observed(layout, other, me)),
              ObservationHash(Observed(layout, state, me)));
}

TEST_F(Master, TheSamePositionGivesTheSameActionAgain) {
    Deal(5);
    const MasterChoice a = ChooseMasterAction(layout, state, state.toMove, Quick());
    const MasterChoice b = ChooseMasterAction(layout, state, state.toMove, Quick());
    EXPECT_EQ(Text(layout, state, a.action), Text(layout, state, b.action));
    EXPECT_EQ(a.playouts, Quick().playouts);
    EXPECT_GT(a.candidates, 1);
}

TEST_F(Master, ImaginedWorldsAgreeWithEverythingInView) {
    Deal(7);
    const Side me = state.toMove;
    const MatchState seen = Observed(layout, state, me);
    std::vector<CardId> hidden = seen.Player(Opponent(me)).hand;
    hidden.insert(hidden.end(), seen.drawPile.begin(), seen.drawPile.end());
    std::sort(hidden.begin(), hidden.end());
    Random random(11);
    std::set<std::vector<CardId>> theirHands;
    for (int i = 0; i < 100; ++i) {
        const MatchState world = ImaginedWorld(seen, me, random);
        EXPECT_TRUE(CheckMatchState(layout, world).empty());
        EXPECT_EQ(world.bridges, seen.bridges);
        EXPECT_EQ(world.openRow, seen.openRow);
        EXPECT_EQ(world.discardPile, seen.discardPile);
        EXPECT_EQ(world.Player(me).hand, seen.Player(me).hand);
        EXPECT_EQ(world.round, seen.round);
        EXPECT_EQ(world.toMove, seen.toMove);
        const std::vector<CardId>& theirs = world.Player(Opponent(me)).hand;
        EXPECT_EQ(theirs.size(), seen.Player(Opponent(me)).hand.size());
        EXPECT_EQ(world.drawPile.size(), seen.drawPile.size());
        std::vector<CardId> dealt = theirs;
        dealt.insert(dealt.end(), world.drawPile.begin(), world.drawPile.end());
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, hidden);
        std::vector<CardId> sortedTheirs = theirs;
        std::sort(sortedTheirs.begin(), sortedTheirs.end());
        theirHands.insert(sortedTheirs);
    }
    EXPECT_GT(theirHands.size(), 1u) << "every world dealt the opponent the same cards";
}

TEST_F(Master, EveryCandidateIsAWholeActionTheRulesTake) {
    // White holds PELU, DUDA and a second DUDA; black holds PELU-DUDA; one card is left to draw.
    Hold(Holder::Black, {"PELUDUDA"});
    Hand(Side::White, {"01PELU", "03DUDA", "04DUDA"});
    Hand(Side::Black, {"05JOJO"});
    Open({"07KIMO"});
    Put("09TAVA", state.drawPile);
    Discarded({"02PELU", "06JOJO", "08KIMO", "10TAVA"});
    const std::vector<Action> candidates = MasterCandidates(layout, state, Side::White);
    std::set<std::string> seen;
    int occupies = 0, destroys = 0, draws = 0, ends = 0;
    for (const Action& a : candidates) {
        const std::string text = Text(layout, state, a);
        EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
        MatchState after = state;
        Events events;
        for (const Move& move : a) {
            events.clear();
            Apply(layout, after, move, events);
            ASSERT_FALSE(!events.empty() && events.back().kind == EventKind::MoveRefused)
                << "refused: " << text;
        }
        const Move& last = *(a.end() - 1);
        occupies += last.kind == MoveKind::Occupy;
        destroys += last.kind == MoveKind::Destroy;
        draws += last.kind == MoveKind::DrawOpenCard || last.kind == MoveKind::DrawFromPile;
        ends += last.kind == MoveKind::EndTurn;
    }
    // PELU onto PELU-KIMO; one DUDA (of two) onto DUDA-JOJO and DUDA-KIMO.
    EXPECT_EQ(occupies, 3);
    // PELU with either DUDA takes down PELU-DUDA: once; two DUDAs take it down as well.
    EXPECT_EQ(destroys, 2);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(ends, EndTurnRefused(layout, state) ? 0 : 1);
}

TEST_F(Master, AFullHandMayDiscardAndDrawsNothing) {
    Hand(Side::White, {"01PELU", "02PELU", "03DUDA", "04DUDA", "05JOJO"});
    Hold(Holder::Black, {"PELUDUDA", "DUDAJOJO", "PELUKIMO", "DUDAKIMO", "JOJOKIMO"});
    Open({"07KIMO"});
    Put("09TAVA", state.drawPile);
    int discards = 0;
    for (const Action& a : MasterCandidates(layout, state, Side::White)) {
        const Move& last = *(a.end() - 1);
        EXPECT_NE(last.kind, MoveKind::DrawOpenCard);
        EXPECT_NE(last.kind, MoveKind::DrawFromPile);
        discards += last.kind == MoveKind::Discard;
    }
    EXPECT_EQ(discards, 5);
    // Not the side to move: nothing.
    EXPECT_TRUE(MasterCandidates(layout, state, Side::Black).empty());
}

}  // namespace
}  // namespace pelumo::rules::test
