// The start of a match: every card back into the draw pile, the pile shuffled from the match's
// random stream, the open row and the two hands dealt from it; and the shuffle's draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SmallBoard.h"
#include "rules/Apply.h"
#include "rules/Shuffle.h"

namespace pelumo::rules {
namespace {

using StartOfMatch = test::OnSmallBoard;

TEST_F(StartOfMatch, DealsThreeOpenCardsAndThreeToEachHandFromTheShuffledPile) {
    Events events;
    StartMatch(layout, state, events);
    EXPECT_EQ(state.openRow.size(), 3u);
    EXPECT_EQ(state.Player(Side::White).hand.size(), 3u);
    EXPECT_EQ(state.Player(Side::Black).hand.size(), 3u);
    EXPECT_EQ(state.drawPile.size(), 1u);
    EXPECT_TRUE(CheckMatchState(layout, state).empty());
    // The pile dealt its lowest numbers first: row, then white, then black.
    std::vector<uint8_t> dealt;
    for (const auto* list : {&state.openRow, &state.Player(Side::White).hand,
                             &state.Player(Side::Black).hand, &state.drawPile}) {
        for (CardId card : *list)
            dealt.push_back(state.cardOrder[Index(card)]);
    }
    EXPECT_TRUE(std::is_sorted(dealt.begin(), dealt.end()));
    // A shuffle exchanges numbers: the same numbers, each on one card.
    EXPECT_EQ(std::set<uint8_t>(state.cardOrder.begin(), state.cardOrder.end()),
              (std::set<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const Event& e) { return e.kind == EventKind::CardsExchanged; }),
              9);
}

TEST_F(StartOfMatch, ShufflesAsTheSeedSays) {
    MatchState other = NewMatchState(layout, 1);
    Events events;
    StartMatch(layout, state, events);
    StartMatch(layout, other, events);
    EXPECT_EQ(state, other);
    MatchState third = NewMatchState(layout, 2);
    StartMatch(layout, third, events);
    EXPECT_NE(state.cardOrder, third.cardOrder);
}

TEST_F(StartOfMatch, GathersTheCardsOfAnEarlierMatchBehindThoseStillInThePile) {
    Hold(Holder::White, {"PELUDUDA"});
    state.round = 3;
    state.ended = MatchEnd::RoundsPlayed;
    Hand(Side::White, {"01PELU"});
    Hand(Side::Black, {"03DUDA"});
    Selected({"03DUDA"});
    Discarded({"05JOJO", "02PELU"});
    // The pile holds 04, 06, 07, 08, 09, 10 in that order; the others follow in table order.
    std::vector<CardId> gathered = state.drawPile;
    for (const char* card : {"01PELU", "02PELU", "03DUDA", "05JOJO"})
        gathered.push_back(Card(card));
    Events events;
    StartMatch(layout, state, events);
    EXPECT_EQ(state.round, 1);
    EXPECT_EQ(state.ended, MatchEnd::None);
    EXPECT_EQ(state.bridges, std::vector<Holder>(6, Holder::None));
    EXPECT_EQ(SelectedCount(state, Side::Black), 0);
    // The shuffle walked the gathered pile: the first exchange is of its last card.
    const auto first = std::find_if(events.begin(), events.end(), [](const Event& e) {
        return e.kind == EventKind::CardsExchanged;
    });
    ASSERT_NE(first, events.end());
    EXPECT_EQ(first->card, gathered.back());
}

TEST(Shuffle, DrawsBelowItsRange) {
    Random random(7);
    EXPECT_EQ(ShuffleDraw(random, 1), 0);
    for (int32_t range = 1; range < 30; ++range) {
        for (int k = 0; k < 50; ++k) {
            const int32_t drawn = ShuffleDraw(random, range);
            EXPECT_GE(drawn, 0);
            EXPECT_LT(drawn, range);
        }
    }
}

}  // namespace
}  // namespace pelumo::rules
