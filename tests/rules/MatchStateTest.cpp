// What the rules work out from a match state (island counts and holders, cards in play, where a
// card lies) and the states that disagree with themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CaseNames.h"
#include "SmallBoard.h"
#include "rules/MatchState.h"

namespace pelumo::rules {
namespace {

using test::OnSmallBoard;

using NewMatch = OnSmallBoard;

// A new match is compared with the small board's own numbers: six bridges, and two cards for each
// island, so with nothing discarded CardsInPlay gives 2 everywhere.
TEST_F(NewMatch, HasEveryBridgeFreeAndEveryCardInTheDrawPileInTableOrder) {
    EXPECT_EQ(state.round, 1);
    EXPECT_EQ(state.toMove, Side::White);
    EXPECT_EQ(state.bridges, std::vector<Holder>(6, Holder::None));
    const auto cards = layout.Cards();
    EXPECT_EQ(state.drawPile, std::vector<CardId>(cards.begin(), cards.end()));
    // The next card is the one with the lowest order number. Before a shuffle that is also the
    // card with the lowest id, 0.
    EXPECT_EQ(NextCardToDraw(state), CardId{0});
    EXPECT_TRUE(CheckMatchState(layout, state).empty());
    for (IslandId island : layout.Islands()) {
        EXPECT_EQ(IslandHolder(layout, state, island), Holder::None);
        EXPECT_EQ(CardsInPlay(layout, state, island), 2);
    }
}

// The majority: more than half of an island's bridges, half rounded down.
struct MajorityCase {
    // The counts stand in the order in which IslandCounts is filled below: white, black, free.
    int32_t white, black, free;
    bool whiteHolds, blackHolds;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type. A failing case then prints as "2/1/0" instead of raw bytes.
void PrintTo(const MajorityCase& c, std::ostream* out) {
    *out << c.white << "/" << c.black << "/" << c.free;
}

class Majority : public ::testing::TestWithParam<MajorityCase> {};

// Both sides are asked about the same counts, so a row also shows that one side's majority is not
// credited to the other.
TEST_P(Majority, IsMoreThanHalfOfTheIslandsBridges) {
    const MajorityCase& c = GetParam();
    const IslandCounts counts{c.white, c.black, c.free};
    EXPECT_EQ(HoldsMajority(counts, Side::White), c.whiteHolds);
    EXPECT_EQ(HoldsMajority(counts, Side::Black), c.blackHolds);
}

// The rows run from one bridge to six. With 2/0/1, half of three rounds down to 1 and 2 is more,
// so white holds; with 2/0/2, half is 2 and 2 is not more. Free bridges count towards the total,
// which is why 3/0/3 has no holder even though black has nothing there.
const MajorityCase kMajorities[] = {
    {1, 0, 0, true, false},  {0, 0, 1, false, false}, {1, 0, 1, false, false},
    {2, 0, 0, true, false},  {1, 1, 0, false, false}, {2, 1, 0, true, false},
    {2, 0, 1, true, false},  {2, 0, 2, false, false}, {3, 0, 1, true, false},
    {2, 2, 0, false, false}, {0, 3, 2, false, true},  {2, 3, 0, false, true},
    {3, 0, 3, false, false}, {4, 1, 1, true, false},
};

INSTANTIATE_TEST_SUITE_P(Counts, Majority, ::testing::ValuesIn(kMajorities),
                         [](const ::testing::TestParamInfo<MajorityCase>& p) {
                             const MajorityCase& c = p.param;
                             // GoogleTest needs a different name for each case, and the name is
                             // built from the three counts, so a triple may appear only once in
                             // the table.
                             return pelumo::test::CaseName("white", c.white, "black", c.black,
                                                           "free", c.free);
                         });

using Islands = OnSmallBoard;

TEST_F(Islands, CountEachEndOfEveryBridgeForTheIslandItJoins) {
    Hold(Holder::White, {"PELUDUDA", "PELUKIMO"});
    Hold(Holder::Black, {"DUDAKIMO"});
    EXPECT_EQ(CountsAt(layout, state, Island("PELU")), (IslandCounts{2, 0, 0}));
    // DUDA has three bridges: PELU-DUDA is white's, DUDA-KIMO black's and DUDA-JOJO free.
    // PELU-DUDA was already counted at PELU, since a bridge counts at both its ends.
    EXPECT_EQ(CountsAt(layout, state, Island("DUDA")), (IslandCounts{1, 1, 1}));
    EXPECT_EQ(CountsAt(layout, state, Island("KIMO")), (IslandCounts{1, 1, 2}));
    EXPECT_EQ(CountsAt(layout, state, Island("TAVA")), (IslandCounts{0, 0, 1}));
}

TEST_F(Islands, AreHeldByTheMajorityAndCountedPerSide) {
    Hold(Holder::White, {"PELUDUDA", "PELUKIMO", "DUDAJOJO"});
    Hold(Holder::Black, {"KIMOTAVA", "JOJOKIMO"});
    EXPECT_EQ(IslandHolder(layout, state, Island("PELU")), Holder::White);  // 2 of 2
    EXPECT_EQ(IslandHolder(layout, state, Island("DUDA")), Holder::White);  // 2 of 3
    EXPECT_EQ(IslandHolder(layout, state, Island("JOJO")), Holder::None);   // 1 and 1 of 2
    EXPECT_EQ(IslandHolder(layout, state, Island("KIMO")), Holder::None);   // 2 of 4 is half
    EXPECT_EQ(IslandHolder(layout, state, Island("TAVA")), Holder::Black);  // 1 of 1
    // Only PELU and DUDA count for white. JOJO and KIMO have no majority and count for neither
    // side, so the two totals need not add up to the five islands.
    EXPECT_EQ(IslandsHeld(layout, state, Side::White), 2);
    EXPECT_EQ(IslandsHeld(layout, state, Side::Black), 1);
}

TEST_F(Islands, LoseACardInPlayForEveryCardOfTheirsOnTheDiscardPile) {
    Put("05JOJO", state.discardPile);
    Put("06JOJO", state.discardPile);
    Put("01PELU", state.discardPile);
    // A card in a hand is still in play. PELU therefore loses only 01PELU, leaving 1 of its 2,
    // while JOJO has lost both.
    Put("02PELU", state.players[0].hand);
    EXPECT_EQ(CardsInPlay(layout, state, Island("JOJO")), 0);
    EXPECT_EQ(CardsInPlay(layout, state, Island("PELU")), 1);
    EXPECT_EQ(CardsInPlay(layout, state, Island("DUDA")), 2);
}

using Cards = OnSmallBoard;

TEST_F(Cards, AreFoundByTheirNameNowAndWhereTheyLie) {
    // A shuffle gave 01PELU the number 07 and 07KIMO the number 01.
    std::swap(state.cardOrder[0], state.cardOrder[6]);
    // A card's id stays fixed, while its name joins its current order number to its island. Id 0
    // is still a PELU card but now reads 07PELU.
    EXPECT_EQ(CardName(layout, state, CardId{0}), "07PELU");
    EXPECT_EQ(CardNamed(layout, state, "07PELU"), CardId{0});
    EXPECT_EQ(CardNamed(layout, state, "01KIMO"), CardId{6});
    // Number and island must both match: 01 now belongs to a KIMO card, so the old name finds
    // nothing.
    EXPECT_EQ(CardNamed(layout, state, "01PELU"), std::nullopt);
    EXPECT_EQ(CardNamed(layout, state, "07KIMO"), std::nullopt);
    // The draw goes by order number and not by position in the pile: id 6 now has number 01 and
    // comes before id 0, which still stands ahead of it.
    EXPECT_EQ(NextCardToDraw(state), CardId{6});

    // From here on cards are looked up by their names after the swap, so 07PELU is id 0.
    Put("07PELU", state.openRow);
    Put("03DUDA", state.players[1].hand);
    EXPECT_EQ(PlaceOf(state, Card("07PELU")), CardPlace::OpenRow);
    EXPECT_EQ(PlaceOf(state, Card("03DUDA")), CardPlace::BlackHand);
    EXPECT_EQ(PlaceOf(state, Card("04DUDA")), CardPlace::DrawPile);
}

TEST_F(Cards, SelectedAreCountedInTheirHoldersHand) {
    Put("01PELU", state.players[0].hand);
    Put("03DUDA", state.players[0].hand);
    Put("05JOJO", state.players[1].hand);
    // The selection marks are one list indexed by card, shared by both sides. The count has to
    // look at whose hand a card is in: two marks are set, yet each side gets 1.
    state.selected[Index(Card("03DUDA"))] = 1;
    state.selected[Index(Card("05JOJO"))] = 1;
    EXPECT_EQ(SelectedCount(state, Side::White), 1);
    EXPECT_EQ(SelectedCount(state, Side::Black), 1);
}

// A state that disagrees with itself, and what the check says of it.
struct FaultCase {
    std::string name;
    // Changes a consistent state in place so that it breaks one rule.
    std::function<void(MatchState&)> spoil;
    std::string says;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// The board fixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class StateFault : public OnSmallBoard, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StateFault, IsReported) {
    for (const char* card : {"01PELU", "03DUDA", "05JOJO"})
        Put(card, state.players[0].hand);
    // The state must pass before it is spoiled, or a problem found afterwards could come from the
    // setup.
    ASSERT_TRUE(CheckMatchState(layout, state).empty());
    GetParam().spoil(state);
    const std::vector<std::string> problems = CheckMatchState(layout, state);
    ASSERT_FALSE(problems.empty());
    std::string all;
    for (const std::string& line : problems)
        all += line + "\n";
    // One fault may lead to several reports, so the expected words are searched for in all the
    // lines joined together, and their position does not matter.
    EXPECT_NE(all.find(GetParam().says), std::string::npos) << all;
}

// The changes rely on the test's setup: ids 0, 2 and 4 are in white's hand, and the other seven
// cards are in the draw pile with id 9 last. Pushing id 0 onto the open row thus places it twice,
// and dropping the pile's last card loses 10TAVA.
const FaultCase kFaults[] = {
    {"ACardInTwoPlaces", [](MatchState& s) { s.openRow.push_back(CardId{0}); },
     "card 01PELU lies in 2 places"},
    {"ACardNowhere", [](MatchState& s) { s.drawPile.pop_back(); }, "card 10TAVA lies in 0 places"},
    {"ACardNotOfTheSet", [](MatchState& s) { s.discardPile.push_back(CardId{40}); },
     "card 40 is not of the set"},
    {"AHandOfSix",
     [](MatchState& s) {
         // Three cards are moved, not copied, onto the three already held. Each card still lies in
         // one place, so the hand's size is what is wrong.
         for (int k = 0; k < 3; ++k) {
             s.players[0].hand.push_back(s.drawPile.back());
             s.drawPile.pop_back();
         }
     },
     "white holds 6 cards"},
    {"TwoCardsOfOneNumber", [](MatchState& s) { s.cardOrder[1] = 1; },
     "shares its number with another card"},
    {"ASelectedCardOutsideAHand", [](MatchState& s) { s.selected[9] = 1; },
     "card 10TAVA is selected outside a hand"},
    {"AFourthRound", [](MatchState& s) { s.round = 4; }, "round 4 is no round"},
    {"ABridgeMissing", [](MatchState& s) { s.bridges.pop_back(); }, "5 bridges for a board of 6"},
    {"ACardNumberMissing", [](MatchState& s) { s.cardOrder.pop_back(); },
     "9 card numbers for a set of 10"},
};

INSTANTIATE_TEST_SUITE_P(States, StateFault, ::testing::ValuesIn(kFaults),
                         pelumo::test::NamedCase());

// Reading returns an optional, so a word that its reader does not know compares unequal to the
// value and fails the round trip.
TEST(Words, SidesHoldersAndOutcomesReadBackWhatTheyWrite) {
    for (Side side : {Side::White, Side::Black})
        EXPECT_EQ(SideFromName(SideName(side)), side);
    for (Holder holder : {Holder::None, Holder::White, Holder::Black}) {
        EXPECT_EQ(BridgeStateFromName(BridgeStateName(holder)), holder);
        EXPECT_EQ(IslandStateFromName(IslandStateName(holder)), holder);
    }
    // The same Holder::None has one word for a bridge and another for an island, and each reader
    // refuses the other's word.
    EXPECT_EQ(BridgeStateName(Holder::None), "sleep");
    EXPECT_EQ(IslandStateName(Holder::None), "neutral");
    EXPECT_EQ(BridgeStateFromName("neutral"), std::nullopt);
    EXPECT_EQ(IslandStateFromName("sleep"), std::nullopt);
    EXPECT_EQ(SideFromName("White"), std::nullopt);
    for (Outcome o : {Outcome::None, Outcome::WhiteWon, Outcome::BlackWon, Outcome::Draw})
        EXPECT_EQ(OutcomeFromName(OutcomeName(o)), o);
    // Case matters when names are read, as with "White" above.
    EXPECT_EQ(OutcomeFromName("whitewon"), std::nullopt);
}

}  // namespace
}  // namespace pelumo::rules
