// The computer's bridge ratings: each rule's selection and thresholds, the fixed card weight,
// the profile's order of weights and what a damaged profile does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// CCCC in the middle of a star of `n` leaves L001, L002, ...; bridges "CCCC" + leaf in order.
OpponentBoard Star(int n) {
    // The centre comes first and the leaves follow in number order, so the bridges are created in
    // leaf order as well.
    std::vector<std::string> islands{"CCCC"};
    std::vector<std::pair<std::string, std::string>> joins;
    for (int i = 1; i <= n; ++i) {
        // One digit after L00 keeps a leaf at four letters like the other islands, so n has to
        // stay below ten: L0010 would have five.
        islands.push_back("L00" + std::to_string(i));
        // The centre is named first in the pair, because a bridge is called island1 + island2. The
        // leaf just pushed, L003 for example, gives CCCCL003, the name Leaf(3) returns.
        joins.emplace_back("CCCC", islands.back());
    }
    // The board is built straight in the caller's object, without a copy or move. That matters
    // because its engine member is a reference into its own services member.
    return OpponentBoard(islands, joins);
}

// Counts from 1 like the loop in Star, so Leaf(n) is the last bridge of a star of n.
std::string Leaf(int i) {
    return "CCCCL00" + std::to_string(i);
}

// Islands in a row with a branch: PPPP-QQQQ-RRRR-SSSS, QQQQ-TTTT, and SSSS-UUUU far away.
OpponentBoard Row() {
    // QQQQ ends three bridges, RRRR and SSSS two, and PPPP, TTTT and UUUU one. The ratings
    // expected in the tests below follow from these counts, so another join would shift many of
    // them.
    return OpponentBoard(
        {"PPPP", "QQQQ", "RRRR", "SSSS", "TTTT", "UUUU"},
        {{"PPPP", "QQQQ"}, {"QQQQ", "RRRR"}, {"RRRR", "SSSS"}, {"QQQQ", "TTTT"}, {"SSSS", "UUUU"}});
}

// Runs radiation through the whole pass on a plain chain, where nothing but distance from the
// black bridge separates the ratings.
TEST(Radiation, TheBridgeNextToABlackOneGetsTwiceTheRingBeyondIt) {
    OpponentBoard board({"PPPP", "QQQQ", "RRRR", "SSSS"},
                        {{"PPPP", "QQQQ"}, {"QQQQ", "RRRR"}, {"RRRR", "SSSS"}});
    board.Occupy("PPPPQQQQ", "black");
    // Radiation is the second weight, here 3. No cards are dealt on this board, so the fixed card
    // weight adds nothing to the figures below.
    board.black->AIProfileRelevancies = "0,3,0,0,0,0,0,0,0,0,0,4";
    // The pass has to find the black bridge itself, since this test does not fill BlackBridges.
    board.rules->DetermineRelevancy();
    // The neighbour is met at both of its islands, 2 x 3 = 6; the next bridge is met once, 1 x 3 =
    // 3.
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 6);
    EXPECT_FLOAT_EQ(board.Rating("RRRRSSSS"), 3);
    EXPECT_FLOAT_EQ(board.Rating("PPPPQQQQ"), 0);
}

// Calls the inner step of radiation alone, with both kinds of skipped bridge around QQQQ: the one
// it came from and another black one.
TEST(Radiation, ExpandSkipsTheBridgeItCameFromAndBlackBridges) {
    OpponentBoard board = Row();
    board.Occupy("PPPPQQQQ", "black");
    board.Occupy("QQQQTTTT", "black");
    board.Occupy("RRRRSSSS", "white");
    board.rules->ResetRelevancy();
    // The first bridge is the one expanded, the second the one it was reached from. At QQQQ just
    // QQQQRRRR itself is left to rate, at RRRR it is rated again together with RRRRSSSS, hence 2
    // and 1.
    board.rules->RelevancyRuleRadationExpand(&board.Bridge("QQQQRRRR"), &board.Bridge("PPPPQQQQ"),
                                             1);
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 2);  // met at both of its islands
    EXPECT_FLOAT_EQ(board.Rating("RRRRSSSS"), 1);  // white bridges count
    EXPECT_FLOAT_EQ(board.Rating("QQQQTTTT"), 0);  // black
    EXPECT_FLOAT_EQ(board.Rating("PPPPQQQQ"), 0);
    EXPECT_FLOAT_EQ(board.Rating("SSSSUUUU"), 0);  // two steps beyond
}

TEST(Neighbor, AFreeBridgeGetsTheWeightOncePerBlackBridgeEnd) {
    OpponentBoard board = Row();
    board.Occupy("PPPPQQQQ", "black");
    board.Occupy("QQQQTTTT", "black");
    board.Occupy("RRRRSSSS", "white");
    // The rule is called outside the full pass here, so the list of black bridges is filled by
    // hand, and after the moves, or it would miss them.
    board.rules->BlackBridges = board.rules->GetOccupiedBridges("black");
    board.rules->RelevancyRuleNeighbor(1);
    // Both black bridges end at QQQQ, so the free bridge there collects 1 + 1.
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 2);
    EXPECT_FLOAT_EQ(board.Rating("RRRRSSSS"), 0);  // white: only free bridges are neighbours
    EXPECT_FLOAT_EQ(board.Rating("SSSSUUUU"), 0);
}

// One island test against the centre of a star: which rule, how many of the centre's bridges
// each colour holds, the centre's holder, and whether the rule selects the centre's last bridge.
struct IslandCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from the other cases.
    const char* name;
    // Bridges at the centre, one per leaf. The black and white counts together may not exceed it,
    // or the test would ask for a leaf bridge that does not exist.
    int total;
    int black;
    int white;
    // Set apart from the bridge counts, so a case can give black an island where it holds one
    // bridge of three.
    const char* holder;
    // A member pointer lets one test body serve every rule with this signature.
    void (RulesAI::*rule)(float);
    bool selected;
};

// Holds no state of its own; each case builds a fresh star in the test body.
class IslandRules : public ::testing::TestWithParam<IslandCase> {};

// Takes the first leaf bridges for black and the next ones for white, sets the holders, runs one
// rule with weight 1 and reads the rating of the last bridge. A rating of 1 means the rule chose
// it once, 0 that it did not.
TEST_P(IslandRules, SelectTheCentresBridges) {
    const IslandCase& c = GetParam();
    OpponentBoard board = Star(c.total);
    // Runs on through both loops, so the colours take separate bridges. With two black and one
    // white of four, leaves 1 and 2 turn black, 3 white, and 4 stays free.
    int next = 1;
    for (int i = 0; i < c.black; ++i)
        board.Occupy(Leaf(next++), "black");
    for (int i = 0; i < c.white; ++i)
        board.Occupy(Leaf(next++), "white");
    // The leaves are held (by white where black's own islands count), so that only the
    // centre can pass the test.
    const bool blackIslandsCount = c.rule == &RulesAI::RelevancyRuleConsolidate;
    // The holders are written straight into State, because Occupy leaves out the rule checks that
    // would work them out.
    for (int i = 1; i <= c.total; ++i)
        board.Island("L00" + std::to_string(i)).State = blackIslandsCount ? "white" : "black";
    // The centre's holder is what the case is about, so it is given apart from the leaves.
    board.Island("CCCC").State = c.holder;
    // Clears the ratings, so that the single call below accounts for the whole result.
    board.rules->ResetRelevancy();
    (board.rules->*c.rule)(1);
    // The last bridge is free unless every bridge is taken; then it is white.
    EXPECT_FLOAT_EQ(board.Rating(Leaf(c.total)), c.selected ? 1.0f : 0.0f) << c.name;
}

// The cases sit on both sides of each limit. For victory, one black against three free fails and
// two against two passes, as does one against one with two white beside them. For destroy both
// colours count: one black and one white pass against two free and fail against three.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, IslandRules,
    ::testing::Values(
        IslandCase{"VictoryOneBlackThreeFree", 4, 1, 0, "neutral", &RulesAI::RelevancyRuleVictory,
                   false},
        IslandCase{"VictoryTwoBlackTwoFree", 4, 2, 0, "neutral", &RulesAI::RelevancyRuleVictory,
                   true},
        IslandCase{"VictoryNotOnAHeldIsland", 4, 2, 0, "black", &RulesAI::RelevancyRuleVictory,
                   false},
        IslandCase{"VictoryIgnoresWhite", 4, 1, 2, "neutral", &RulesAI::RelevancyRuleVictory, true},
        IslandCase{"PreventOneWhiteThreeFree", 4, 0, 1, "neutral", &RulesAI::RelevancyRulePrevent,
                   false},
        IslandCase{"PreventTwoWhiteTwoFree", 4, 0, 2, "neutral", &RulesAI::RelevancyRulePrevent,
                   true},
        IslandCase{"DestroyNeedsAWhiteBridge", 4, 2, 0, "neutral", &RulesAI::RelevancyRuleDestroy,
                   false},
        IslandCase{"DestroyTwoBlackOneWhite", 4, 2, 1, "neutral", &RulesAI::RelevancyRuleDestroy,
                   true},
        IslandCase{"DestroyOneBlackOneWhiteTwoFree", 4, 1, 1, "neutral",
                   &RulesAI::RelevancyRuleDestroy, true},
        IslandCase{"DestroyOneBlackOneWhiteThreeFree", 5, 1, 1, "neutral",
                   &RulesAI::RelevancyRuleDestroy, false},
        IslandCase{"StealEveryBridgeWhite", 5, 0, 5, "white", &RulesAI::RelevancyRuleSteal, false},
        IslandCase{"ConsolidateBlackIsland", 4, 3, 0, "black", &RulesAI::RelevancyRuleConsolidate,
                   true},
        IslandCase{"ConsolidateNeutralIsland", 4, 3, 0, "neutral",
                   &RulesAI::RelevancyRuleConsolidate, false},
        IslandCase{"CheapVictoryThreeBridges", 3, 1, 0, "black",
                   &RulesAI::RelevancyRuleCheapVictory, true},
        IslandCase{"CheapVictoryFourBridges", 4, 1, 0, "black", &RulesAI::RelevancyRuleCheapVictory,
                   false},
        IslandCase{"CheapVictoryCountsWhiteBridges", 3, 0, 3, "white",
                   &RulesAI::RelevancyRuleCheapVictory, true}),
    [](const ::testing::TestParamInfo<IslandCase>& p) { return std::string(p.param.name); });

// Three white of five is a bare majority: freeing one leaves two, too few to hold the island. With
// four, three would remain, so the rule has to leave the island alone.
TEST(Steal, AWhiteIslandOneBridgeFromLosingItIsTargeted) {
    for (const auto& [whiteBridges, selected] : {std::pair{3, true}, std::pair{4, false}}) {
        OpponentBoard board = Star(5);
        for (int i = 1; i <= whiteBridges; ++i)
            board.Occupy(Leaf(i), "white");
        board.Island("CCCC").State = "white";
        board.rules->ResetRelevancy();
        board.rules->RelevancyRuleSteal(1);
        // A steal goes for the white bridges themselves, so all of them are expected to carry the
        // weight, unlike the star cases above that look at one bridge.
        for (int i = 1; i <= whiteBridges; ++i)
            EXPECT_FLOAT_EQ(board.Rating(Leaf(i)), selected ? 1.0f : 0.0f) << whiteBridges;
        // Free bridges are never what a steal goes for.
        EXPECT_FLOAT_EQ(board.Rating(Leaf(5)), 0) << whiteBridges;
    }
}

// The expected ratings come from two cards per island less the discards, added up over both ends
// of a bridge and multiplied by the weight.
TEST(CardsInPlay, EachIslandWeighsItsCardsStillInPlay) {
    OpponentBoard board = Row();
    // Two discards use up an island's cards, so these four add nothing to their bridges.
    for (const char* island : {"PPPP", "SSSS", "TTTT", "UUUU"})
        board.Discard(island, 2);
    // One card of QQQQ stays in play and both of RRRR, which is not discarded at all.
    board.Discard("QQQQ", 1);
    board.rules->ResetRelevancy();
    board.rules->RelevancyRuleCardsInPlayForIsland(2.5f);
    EXPECT_FLOAT_EQ(board.Rating("PPPPQQQQ"), 2.5f);
    // One card of QQQQ plus two of RRRR, 3 x 2.5 = 7.5. PPPPQQQQ has just the one, RRRRSSSS the
    // two of RRRR, and SSSSUUUU none.
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 7.5f);
    EXPECT_FLOAT_EQ(board.Rating("RRRRSSSS"), 5);
    EXPECT_FLOAT_EQ(board.Rating("SSSSUUUU"), 0);
}

TEST(NeighborCards, BothIslandsMustBeNamedByAHandOrOpenCard) {
    OpponentBoard board = Row();
    // One end is named from the black hand and the other from the open row, so the pair counts
    // across the two places.
    board.GiveCard(*board.black, "QQQQ");
    board.LayOpenCard("RRRR");
    board.GiveCard(*board.white, "PPPP");  // the opponent's hand does not count
    board.rules->ResetRelevancy();
    board.rules->RelevancyRuleNeighborCards(1);
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 1);
    EXPECT_FLOAT_EQ(board.Rating("PPPPQQQQ"), 0);
    EXPECT_FLOAT_EQ(board.Rating("RRRRSSSS"), 0);
    // QQQQ is named but TTTT is not; one matching end is not enough.
    EXPECT_FLOAT_EQ(board.Rating("QQQQTTTT"), 0);
}

TEST(IslandPreference, SelectsTheFavouriteIslandAtEitherEnd) {
    OpponentBoard board = Row();
    // The profile's name doubles as the name of the favourite island; no separate field is set for
    // it.
    board.black->AIProfileName = "QQQQ";
    board.rules->ResetRelevancy();
    board.rules->RelevancyRuleIslandPreference(1);
    EXPECT_FLOAT_EQ(board.Rating("PPPPQQQQ"), 1);  // at Island2
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 1);  // at Island1
    EXPECT_FLOAT_EQ(board.Rating("QQQQTTTT"), 1);
    EXPECT_FLOAT_EQ(board.Rating("RRRRSSSS"), 0);
}

TEST(CardsOnHandOrTable, AnAllZeroProfileLeavesOnlyTheFixedCardWeight) {
    OpponentBoard board = Row();
    board.Occupy("PPPPQQQQ", "black");
    board.Occupy("RRRRSSSS", "white");
    // A favourite island is set although its weight is 0, so a preference that ignored the weight
    // would show in the ratings of the QQQQ bridges.
    board.black->AIProfileName = "QQQQ";
    board.black->AIProfileRelevancies = "0,0,0,0,0,0,0,0,0,0,0,4";
    board.GiveCard(*board.black, "QQQQ");
    board.LayOpenCard("SSSS");
    board.rules->DetermineRelevancy();
    EXPECT_FLOAT_EQ(board.Rating("PPPPQQQQ"), 0);  // black
    // One card names QQQQ and none names RRRR, so 4 is added once.
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 4);
    EXPECT_FLOAT_EQ(board.Rating("QQQQTTTT"), 4);
    EXPECT_FLOAT_EQ(board.Rating("RRRRSSSS"), 4);  // white bridges count too
    EXPECT_FLOAT_EQ(board.Rating("SSSSUUUU"), 4);
}

// The weight is added per card, not per named island: one RRRR in hand and one in the open row
// make 4 + 4. The profile is the board's own, with zeroes for the other rules.
TEST(CardsOnHandOrTable, TwoCardsOfOneIslandGiveItsBridgesEight) {
    OpponentBoard board = Row();
    board.GiveCard(*board.black, "RRRR");
    board.LayOpenCard("RRRR");
    board.rules->DetermineRelevancy();
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 8);
    EXPECT_FLOAT_EQ(board.Rating("RRRRSSSS"), 8);
    EXPECT_FLOAT_EQ(board.Rating("PPPPQQQQ"), 0);
}

// Plays the row into a mid-game position for the whole pass.
void MidGame(OpponentBoard& board) {
    board.Occupy("PPPPQQQQ", "black");
    board.Occupy("QQQQTTTT", "black");
    board.Occupy("RRRRSSSS", "white");
    // Occupy changes no holder, so the states are written by hand. QQQQ fits its two black bridges
    // of three.
    board.Island("QQQQ").State = "black";
    board.Island("SSSS").State = "white";
    board.Discard("RRRR", 1);
    // A test that wants another favourite has to set it after calling this function.
    board.black->AIProfileName = "RRRR";
    // With the open UUUU, the two hand cards name both ends of RRRRSSSS and of SSSSUUUU, which
    // gives the neighbour card rule something to select.
    board.GiveCard(*board.black, "RRRR");
    board.GiveCard(*board.black, "SSSS");
    board.LayOpenCard("UUUU");
}

TEST(DetermineRelevancy, BlackBridgesStayAtZeroWhateverTheWeights) {
    OpponentBoard board = Row();
    MidGame(board);
    // Both black bridges end at QQQQ, so making it the favourite tempts the preference rule to
    // rate them.
    board.black->AIProfileName = "QQQQ";
    board.black->AIProfileRelevancies = "9,9,9,9,9,9,9,9,9,9,9,4";
    board.rules->DetermineRelevancy();
    EXPECT_FLOAT_EQ(board.Rating("PPPPQQQQ"), 0);
    EXPECT_FLOAT_EQ(board.Rating("QQQQTTTT"), 0);
    // Shows that the pass did rate something; a pass that did nothing would also leave the black
    // bridges at 0.
    EXPECT_GT(board.Rating("QQQQRRRR"), 0);
}

// For each position, compares the full pass with a profile that weighs this rule alone against the
// same rule called by hand. Two weights swapped in the pass would show as differing ratings.
TEST(DetermineRelevancy, EachProfilePositionWeighsItsOwnRule) {
    // The order is the one under test: index 0 is the first number of the profile, index 10 the
    // eleventh.
    const std::vector<void (RulesAI::*)(float)> rules{
        &RulesAI::RelevancyRuleNeighbor,        &RulesAI::RelevancyRuleRadiation,
        &RulesAI::RelevancyRuleVictory,         &RulesAI::RelevancyRulePrevent,
        &RulesAI::RelevancyRuleSteal,           &RulesAI::RelevancyRuleDestroy,
        &RulesAI::RelevancyRuleConsolidate,     &RulesAI::RelevancyRuleCardsInPlayForIsland,
        &RulesAI::RelevancyRuleCheapVictory,    &RulesAI::RelevancyRuleNeighborCards,
        &RulesAI::RelevancyRuleIslandPreference};
    for (size_t k = 0; k < rules.size(); ++k) {
        std::vector<std::string> items(12, "0");
        // k stops at 10, so the rule's weight never lands on the twelfth item.
        items[k] = "3";
        items[11] = "4";
        std::string profile;
        // The comma goes before every item but the first; k = 2 gives 0,0,3,0,0,0,0,0,0,0,0,4.
        for (const std::string& item : items)
            profile += (profile.empty() ? "" : ",") + item;

        OpponentBoard pass = Row();
        MidGame(pass);
        pass.black->AIProfileRelevancies = profile;
        pass.rules->DetermineRelevancy();

        // A second board in the same position keeps the two sets of ratings apart.
        OpponentBoard byHand = Row();
        MidGame(byHand);
        byHand.rules->ResetRelevancy();
        // These are the preparations the pass makes itself; a rule that works from the black
        // bridges needs the list before it is called.
        byHand.rules->BlackBridges = byHand.rules->GetOccupiedBridges("black");
        (byHand.rules->*rules[k])(3);
        // The pass adds the fixed card weight on top of the profile's rules, so the hand-made side
        // has to add it too.
        byHand.rules->RelevancyRuleCardsOnHandOrTable(4);

        // The boards own separate bridge objects, so ratings are matched by name.
        for (BridgeAI* bridge : pass.rules->Bridges())
            EXPECT_FLOAT_EQ(bridge->Relevancy, byHand.Rating(bridge->Object().Name()))
                << "position " << k << ", bridge " << bridge->Object().Name();
    }
}

TEST(DetermineRelevancy, ResetClearsRatingsAndTheDrawAndSpareCandidates) {
    OpponentBoard board = Row();
    MidGame(board);
    board.rules->DetermineRelevancy();
    // All three slots get the same bridge, so what survives the reset depends on the slot alone.
    board.rules->BridgeCandidate0 = &board.Bridge("QQQQRRRR");
    board.rules->BridgeCandidate1 = &board.Bridge("QQQQRRRR");
    board.rules->BridgeCandidate2 = &board.Bridge("QQQQRRRR");
    board.rules->ResetRelevancy();
    for (BridgeAI* bridge : board.rules->Bridges())
        EXPECT_FLOAT_EQ(bridge->Relevancy, 0) << bridge->Object().Name();
    // Slot 0 outlives a reset, while slots 1 and 2 are emptied with the ratings.
    EXPECT_EQ(board.rules->BridgeCandidate0, &board.Bridge("QQQQRRRR"));
    EXPECT_EQ(board.rules->BridgeCandidate1, nullptr);
    EXPECT_EQ(board.rules->BridgeCandidate2, nullptr);
}

// A relevancy profile and the weights it gives, with whether it is reported as damaged.
struct ProfileCase {
    const char* profile;
    // Eleven weights whatever the length of the text; the twelfth item of a profile is not among
    // them.
    std::vector<float> weights;
    bool warns;
};

TEST(ParseRelevancyProfile, ReadsWholeNumbersAndZeroesWhatItCannotRead) {
    // An item that is missing, empty, not whole or too large reads as 0 in its own place and the
    // rest keep theirs. Spaces and a minus sign are fine. The twelfth item may be absent or even
    // junk without a warning.
    const std::vector<ProfileCase> cases{
        {"1,2,3,4,5,6,7,8,9,10,11,4", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
        {"1,2,3,4,5,6,7,8,9,10,11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
        {" 1, 2,-3,4,5,6,7,8,9,10 ,11,4", {1, 2, -3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
        {"1,2,3", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"1,x,3,4,5,6,7,8,9,10,11,4", {1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
        {"1,2.5,3,4,5,6,7,8,9,10,,4", {1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 0}, true},
        {"1,99999999999,3,4,5,6,7,8,9,10,11", {1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
        {"1,2,3,4,5,6,7,8,9,10,11,junk", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
    };
    for (const ProfileCase& c : cases) {
        // A new recorder per case keeps the warnings of one profile from being counted for the
        // next.
        LogRecorder log(true);
        // Comparing whole vectors checks the length along with the values.
        EXPECT_EQ(RulesAI::ParseRelevancyProfile(c.profile), c.weights) << c.profile;
        const std::vector<std::string> warnings = log.Warnings();
        // One warning per profile, even where two items are unreadable, as in the case with 2.5
        // and an empty eleventh. It is an ASSERT because the next check reads warnings[0].
        ASSERT_EQ(warnings.size(), c.warns ? 1u : 0u) << c.profile;
        if (c.warns) {
            EXPECT_NE(warnings[0].find(std::string("\"") + c.profile + "\""), std::string::npos)
                << warnings[0];
        }
    }
}

TEST(DetermineRelevancy, AShortProfileStillRatesWithTheWeightsItHas) {
    OpponentBoard board = Row();
    MidGame(board);
    // Seven items: the last is the consolidation weight, and the four that are missing count as 0.
    board.black->AIProfileRelevancies = "0,0,0,0,0,0,5";  // consolidate only
    LogRecorder log(true);
    board.rules->DetermineRelevancy();
    EXPECT_EQ(log.Warnings().size(), 1u);
    // QQQQ is black: its free bridge gets the consolidation weight on top of the cards' 4.
    EXPECT_FLOAT_EQ(board.Rating("QQQQRRRR"), 5 + 4);
}

}  // namespace
}  // namespace pelumo::test
