// The rules' board: ids in list order, each island's bridges, and the boards it refuses to build.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CaseNames.h"
#include "SmallBoard.h"
#include "rules/BoardLayout.h"

namespace pelumo::rules {
namespace {

using test::SmallBoard;

// Ids count from zero, so BridgeId{4} is the fifth bridge and CardId{5} the sixth card, whose
// start order is 6 and not 5.
TEST(BoardLayout, NumbersIslandsBridgesAndCardsInListOrder) {
    const BoardLayout layout = SmallBoard();
    ASSERT_EQ(layout.IslandCount(), 5u);
    ASSERT_EQ(layout.BridgeCount(), 6u);
    ASSERT_EQ(layout.CardCount(), 10u);
    EXPECT_EQ(layout.IslandName(IslandId{3}), "KIMO");
    EXPECT_EQ(layout.BridgeName(BridgeId{4}), "JOJOKIMO");
    EXPECT_EQ(layout.BridgeOf(BridgeId{4}).island1, IslandId{2});
    EXPECT_EQ(layout.BridgeOf(BridgeId{4}).island2, IslandId{3});
    EXPECT_EQ(layout.CardOf(CardId{5}).uniqueName, "Card06");
    EXPECT_EQ(layout.IslandOfCard(CardId{5}), IslandId{2});
    EXPECT_EQ(layout.CardOf(CardId{5}).startOrder, 6);
    EXPECT_EQ(layout.FindBridge("JOJOKIMO"), BridgeId{4});
    // A bridge is found under one spelling, its first island's name before its second's. The
    // reversed name finds nothing, although adding the reversed pair is refused as a duplicate.
    EXPECT_EQ(layout.FindBridge("KIMOJOJO"), std::nullopt);
    EXPECT_EQ(layout.FindCardByUniqueName("Card10"), CardId{9});
}

TEST(BoardLayout, AnIslandListsItsBridgesInBridgeListOrder) {
    const BoardLayout layout = SmallBoard();
    const IslandId kimo = *layout.FindIsland("KIMO");
    // The comparison depends on order as well as content. KIMO is the second island of JOJOKIMO
    // and the first of KIMOTAVA, so a bridge must be listed at both of its ends.
    const std::vector<BridgeId> expected{BridgeId{2}, BridgeId{3}, BridgeId{4}, BridgeId{5}};
    EXPECT_EQ(layout.IslandOf(kimo).bridges, expected);
    EXPECT_EQ(layout.TotalBridges(kimo), 4);
    EXPECT_EQ(layout.TotalBridges(*layout.FindIsland("TAVA")), 1);
    EXPECT_TRUE(layout.Touches(BridgeId{5}, kimo));
    EXPECT_FALSE(layout.Touches(BridgeId{0}, kimo));
}

// A board that cannot be built, and what the refusal says.
struct RefusedCase {
    std::string name;
    // Makes one attempt on the board it is given and passes back the result, which has to be
    // false, with the reason left in the string.
    std::function<bool(BoardLayout&, std::string&)> add;
    // Looked for anywhere in the message, so the wording around it is free to change.
    std::string says;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside RefusedCase. Without
// it a failure would show the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardRefusal : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(BoardRefusal, IsRefusedWithItsReason) {
    BoardLayout layout = SmallBoard();
    // Taken before the attempt, so that an add which fails halfway and leaves an entry behind is
    // caught.
    const size_t islands = layout.IslandCount(), bridges = layout.BridgeCount();
    const size_t cards = layout.CardCount();
    std::string error;
    EXPECT_FALSE(GetParam().add(layout, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(layout.IslandCount(), islands);
    EXPECT_EQ(layout.BridgeCount(), bridges);
    EXPECT_EQ(layout.CardCount(), cards);
}

// Each card case breaks one rule only, so the expected reason is the one that must come up. Number
// 11 is free on the ten-card board: "11ZOKI" fails by its island alone, and "11JOJO" by the
// lasting name Card04 alone.
const RefusedCase kRefusals[] = {
    {"IslandWithoutAName", [](BoardLayout& l, std::string& e) { return l.AddIsland("", e); },
     "no name"},
    {"IslandNamedTwice", [](BoardLayout& l, std::string& e) { return l.AddIsland("JOJO", e); },
     "named twice"},
    {"BridgeToAnUnknownIsland",
     [](BoardLayout& l, std::string& e) { return l.AddBridge("JOJO", "ZOKI", e); },
     "not on the board"},
    {"BridgeToItself",
     [](BoardLayout& l, std::string& e) { return l.AddBridge("JOJO", "JOJO", e); }, "to itself"},
    {"BridgeTwiceTheOtherWayRound",
     [](BoardLayout& l, std::string& e) { return l.AddBridge("KIMO", "JOJO", e); }, "twice"},
    {"CardWithoutItsNumber",
     [](BoardLayout& l, std::string& e) { return l.AddCard("XXJOJO", "Card99", e); },
     "two-digit number"},
    {"CardOfNoIsland",
     [](BoardLayout& l, std::string& e) { return l.AddCard("11ZOKI", "Card11", e); },
     "names no island"},
    {"CardWithAnotherCardsNumber",
     [](BoardLayout& l, std::string& e) { return l.AddCard("04JOJO", "Card11", e); },
     "number of another card"},
    {"CardWithAnotherCardsLastingName",
     [](BoardLayout& l, std::string& e) { return l.AddCard("11JOJO", "Card04", e); },
     "lasting name"},
};

INSTANTIATE_TEST_SUITE_P(Boards, BoardRefusal, ::testing::ValuesIn(kRefusals),
                         pelumo::test::NamedCase());

TEST(BoardLayout, AFullListRefusesOneMore) {
    BoardLayout layout;
    std::string error;
    // The names I0, I1 and so on all differ, so the refusal after the loop comes from the full
    // list and not from a repeated name.
    for (size_t k = 0; k < kMostIds; ++k)
        ASSERT_TRUE(layout.AddIsland("I" + std::to_string(k), error)) << error;
    EXPECT_FALSE(layout.AddIsland("ONEMORE", error));
    EXPECT_NE(error.find("more than 255 islands"), std::string::npos) << error;
}

// Both characters must be digits: "5PELU" has a letter second and "0" is too short. CardObjectName
// pads to two digits, so the name it makes for 5 reads back as 5.
TEST(CardNames, TheOrderNumberIsTheFirstTwoDigits) {
    EXPECT_EQ(OrderNumberOf("05PELU"), 5);
    EXPECT_EQ(OrderNumberOf("24JOJO"), 24);
    EXPECT_EQ(OrderNumberOf("5PELU"), std::nullopt);
    EXPECT_EQ(OrderNumberOf("0"), std::nullopt);
    EXPECT_EQ(CardObjectName(5, "PELU"), "05PELU");
    EXPECT_EQ(CardObjectName(17, "JOJO"), "17JOJO");
}

}  // namespace
}  // namespace pelumo::rules
