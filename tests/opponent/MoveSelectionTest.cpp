// The computer's choice of move: the rankings, the one-card and two-card searches, the card to
// draw (the top of the draw pile included) and the comparison with the draw bonus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// Checks how the computer picks a move once the bridges have ratings. Tests write Relevancy on the
// bridges by hand, deal cards to a hand, the open row or the draw pile, and then call one RulesAI
// search directly. The one-card search answers through its return value, CardCandidate0 and
// BridgeCandidate0, while the two-card search and the draw search both report their bridge in
// BridgeCandidate1. DetermineAction is tested on top of these searches, with the returned action,
// the developer log and the history line as evidence.
std::vector<std::string> NamesOf(const std::vector<BridgeAI*>& bridges) {
    std::vector<std::string> names;
    for (const BridgeAI* b : bridges)
        names.push_back(b->Object().Name());
    return names;
}

// Six separate bridges between pairs of islands A1-B1 ... A6-B6.
OpponentBoard Pairs() {
    std::vector<std::string> islands;
    std::vector<std::pair<std::string, std::string>> joins;
    for (int i = 1; i <= 6; ++i) {
        islands.push_back("AAA" + std::to_string(i));
        islands.push_back("BBB" + std::to_string(i));
        // The A island was pushed just before the B island, so it is the last but one. The join
        // order fixes the bridge name, "AAA1BBB1" for the first pair, which Pair(i) has to
        // reproduce exactly.
        joins.emplace_back(islands[islands.size() - 2], islands.back());
    }
    // Returning the temporary builds the board straight in the caller's variable. That matters
    // because the board holds a reference to its own engine, which a real copy or move would leave
    // bound to the old object.
    return OpponentBoard(islands, joins);
}

std::string Pair(int i) {
    return "AAA" + std::to_string(i) + "BBB" + std::to_string(i);
}

TEST(Rankings, HighestFirstAndEqualRatingsKeepBridgeOrder) {
    OpponentBoard board = Pairs();
    board.Occupy(Pair(4), "white");
    board.Occupy(Pair(6), "black");
    // Pair 4 is white with 7 and pair 6 is black with 1, so neither belongs in the free ranking.
    // Pairs 2 and 5 tie at 5, and pairs 1 and 3 tie at 3, which is what shows that equal ratings
    // keep bridge order.
    const float ratings[] = {3, 5, 3, 7, 5, 1};
    for (int i = 1; i <= 6; ++i)
        board.Bridge(Pair(i)).Relevancy = ratings[i - 1];
    EXPECT_EQ(NamesOf(board.rules->GetBestBridgesForState("sleep")),
              (std::vector<std::string>{Pair(2), Pair(5), Pair(1), Pair(3)}));
    EXPECT_EQ(NamesOf(board.rules->GetBestBridgesForState("white")),
              (std::vector<std::string>{Pair(4)}));
    // Without a state the free and white bridges are ranked together: white pair 4 leads with 7,
    // and black pair 6 is still left out.
    EXPECT_EQ(NamesOf(board.rules->GetBestBridges()),
              (std::vector<std::string>{Pair(4), Pair(2), Pair(5), Pair(1), Pair(3)}));
}

TEST(DetermineBestCard, NeglectSkipsTheBestBridgesWhetherOrNotACardMatchesThem) {
    // Six bridges are ranked, so a neglect of 5 still leaves exactly one to find.
    for (int neglect = 0; neglect <= 5; ++neglect) {
        OpponentBoard board = Pairs();
        for (int i = 1; i <= 6; ++i) {
            // Ratings run from 9 for pair 1 down to 4 for pair 6, so the rank of a pair equals its
            // number. With a neglect of 2 the search must land on pair 3 and card BBB3, although
            // BBB6 comes first in the hand.
            board.Bridge(Pair(i)).Relevancy = static_cast<float>(10 - i);
            board.GiveCard(*board.black, "BBB" + std::to_string(7 - i));  // worst first in hand
        }
        board.black->AINeglect = neglect;
        CardAI* card = board.rules->DetermineBestCard();
        ASSERT_NE(card, nullptr) << neglect;
        EXPECT_EQ(board.rules->BridgeCandidate0, &board.Bridge(Pair(neglect + 1))) << neglect;
        EXPECT_EQ(board.rules->CardCandidate0, card);
        EXPECT_EQ(card->CardName, "BBB" + std::to_string(neglect + 1));
    }
}

TEST(DetermineBestCard, OnlyCardsForTheNeglectedBridgesGiveNoMove) {
    OpponentBoard board = Pairs();
    for (int i = 1; i <= 6; ++i)
        board.Bridge(Pair(i)).Relevancy = static_cast<float>(10 - i);
    // The four cards fit just the four best bridges, which are the ones a neglect of 4 skips.
    // Pairs 5 and 6 remain, but no card names their islands.
    for (int i = 1; i <= 4; ++i)
        board.GiveCard(*board.black, "AAA" + std::to_string(i));
    board.black->AINeglect = 4;
    BridgeAI* before = &board.Bridge(Pair(6));
    // A marker left from before shows that a failed search does not write the bridge candidate.
    // Callers therefore have to test the returned card, since BridgeCandidate0 may still hold an
    // earlier bridge.
    board.rules->BridgeCandidate0 = before;
    EXPECT_EQ(board.rules->DetermineBestCard(), nullptr);
    EXPECT_EQ(board.rules->BridgeCandidate0, before);  // untouched when nothing is found
    EXPECT_EQ(board.rules->CardCandidate0, nullptr);
}

// XXXX-YYYY is the best bridge; each of its islands has further free bridges to leaves with
// the given ratings. The computer holds a card of `first` and then one of `second`.
struct TieCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and free of
    // spaces and punctuation.
    const char* name;
    // The rating at index i goes to the bridge XXXX-XLFi. The number of entries also sets the
    // divisor of the average: three leaves plus the contested bridge make four.
    std::vector<float> xLeaves;
    std::vector<float> yLeaves;
    // Hand order is part of the case, because equal averages are settled in favour of the card
    // that was dealt first.
    const char* first;
    const char* second;
    const char* played;
};

class TwoCardTie : public ::testing::TestWithParam<TieCase> {};

// Both cards fit the best bridge, so the search has to compare what their islands are worth
// otherwise. It averages the ratings at each island, with the contested bridge counted in, and
// plays the card with the lower average, keeping the more useful one.
TEST_P(TwoCardTie, PlaysTheCardWhoseIslandOffersLessElsewhere) {
    const TieCase& c = GetParam();
    std::vector<std::string> islands{"XXXX", "YYYY"};
    std::vector<std::pair<std::string, std::string>> joins{{"XXXX", "YYYY"}};
    for (size_t i = 0; i < c.xLeaves.size(); ++i) {
        islands.push_back("XLF" + std::to_string(i));
        joins.emplace_back("XXXX", islands.back());
    }
    for (size_t i = 0; i < c.yLeaves.size(); ++i) {
        islands.push_back("YLF" + std::to_string(i));
        joins.emplace_back("YYYY", islands.back());
    }
    OpponentBoard board(islands, joins);
    // The rating of 10 has to stay above every leaf rating in the cases, the highest being 6.
    // Otherwise a leaf bridge would rank first and the two cards would no longer compete for one
    // target.
    board.Bridge("XXXXYYYY").Relevancy = 10;
    for (size_t i = 0; i < c.xLeaves.size(); ++i)
        board.Bridge("XXXXXLF" + std::to_string(i)).Relevancy = c.xLeaves[i];
    for (size_t i = 0; i < c.yLeaves.size(); ++i)
        board.Bridge("YYYYYLF" + std::to_string(i)).Relevancy = c.yLeaves[i];
    board.GiveCard(*board.black, c.first);
    board.GiveCard(*board.black, c.second);

    CardAI* card = board.rules->DetermineBestCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardName, c.played);
    EXPECT_EQ(board.rules->CardCandidate0, card);
    EXPECT_EQ(board.rules->BridgeCandidate0, &board.Bridge("XXXXYYYY"));
}

// The fourth case depends on Y averaging 10 / 3 = 3: without the cuts X would reach 3 as well, and
// the tie would go to YYYY, the first card. In the fifth case unrounded averages would favour YYYY
// with 2.5 against 2.75, so playing XXXX proves the division is cut to a whole number.
INSTANTIATE_TEST_SUITE_P(
    Averages, TwoCardTie,
    ::testing::Values(
        // X: (10 + 6) / 2 = 8, Y: (10 + 0) / 2 = 5.
        TieCase{"SecondLowerIsPlayed", {6}, {0}, "XXXX", "YYYY", "YYYY"},
        TieCase{"FirstLowerIsPlayed", {0}, {6}, "XXXX", "YYYY", "XXXX"},
        TieCase{"EqualAveragesPlayTheFirst", {4}, {4}, "YYYY", "XXXX", "YYYY"},
        // X: 10 / 4 = 2 after cutting each 0.9 away; without the cuts it would be 12 / 4 = 3.
        TieCase{
            "TheSumIsCutAfterEveryAddition", {0.9f, 0.9f, 0.9f}, {0, 0}, "YYYY", "XXXX", "XXXX"},
        // X: 11 / 4 = 2 (2.75), Y: 10 / 4 = 2 (2.5): whole-number averages are equal.
        TieCase{"TheAverageIsAWholeNumber", {1, 0, 0}, {0, 0, 0}, "XXXX", "YYYY", "XXXX"}),
    [](const ::testing::TestParamInfo<TieCase>& p) { return std::string(p.param.name); });

TEST(DetermineBestCard, ASecondCardMustMatchTheTargetItself) {
    OpponentBoard board = Pairs();
    for (int i = 1; i <= 6; ++i)
        board.Bridge(Pair(i)).Relevancy = static_cast<float>(10 - i);
    // AAA2 lies before AAA1 in the hand and BBB2 after it. Both fit pair 2 and neither fits pair
    // 1, so there is nothing to weigh AAA1 against and it must be played.
    board.GiveCard(*board.black, "AAA2");
    board.GiveCard(*board.black, "AAA1");  // matches the best bridge, so it is the first card
    board.GiveCard(*board.black, "BBB2");
    CardAI* card = board.rules->DetermineBestCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardName, "AAA1");
    EXPECT_EQ(board.rules->BridgeCandidate0, &board.Bridge(Pair(1)));
}

// White bridges XXXX-YYYY (best) and ZZZZ-WWWW, each with a free bridge to a leaf.
class Destroy : public ::testing::Test {
  protected:
    Destroy()
        : board({"XXXX", "YYYY", "ZZZZ", "WWWW", "LEAF"},
                {{"XXXX", "YYYY"}, {"ZZZZ", "WWWW"}, {"XXXX", "LEAF"}}) {
        board.Occupy("XXXXYYYY", "white");
        board.Occupy("ZZZZWWWW", "white");
        board.Bridge("XXXXYYYY").Relevancy = 9;
        board.Bridge("ZZZZWWWW").Relevancy = 5;
        // This free bridge is rated above both white ones, so a two-card search that failed to
        // limit itself to white bridges would start here.
        board.Bridge("XXXXLEAF").Relevancy = 20;
    }
    // The order of the names becomes the hand order, which decides which matching cards make up
    // the pair.
    std::vector<std::string> Hand(const std::vector<std::string>& islands) {
        for (const std::string& island : islands)
            board.GiveCard(*board.black, island);
        return islands;
    }
    // Runs the two-card search and reduces it to card names. A pair of empty strings stands for
    // "no move", and the bridge found is left in BridgeCandidate1 for the test to check.
    std::pair<std::string, std::string> Chosen() {
        const auto pair = board.rules->DetermineBestTwoCards();
        if (!pair.first || !pair.second)
            return {};
        return {pair.first->CardName, pair.second->CardName};
    }
    OpponentBoard board;
};

TEST_F(Destroy, TheBestWhiteBridgeWithTwoMatchingCardsIsChosen) {
    // The cards of the lower-rated bridge are mixed in, with one of them first, so the choice has
    // to come from the ratings 9 and 5 and not from the hand order.
    Hand({"ZZZZ", "XXXX", "WWWW", "YYYY"});
    EXPECT_EQ(Chosen(), (std::pair<std::string, std::string>{"XXXX", "YYYY"}));
    EXPECT_EQ(board.rules->BridgeCandidate1, &board.Bridge("XXXXYYYY"));
}

TEST_F(Destroy, TwoCardsOfOneIslandAreAPair) {
    Hand({"YYYY", "YYYY"});
    EXPECT_EQ(Chosen(), (std::pair<std::string, std::string>{"YYYY", "YYYY"}));
}

TEST_F(Destroy, IsRefusedWhenTheOpponentCouldRebuildAndNoCardIsSpare) {
    Hand({"XXXX", "YYYY"});
    // One white card of either end is enough to rebuild the bridge, and black would have spent
    // both of its matching cards on the destruction.
    board.GiveCard(*board.white, "YYYY");
    board.rules->BridgeCandidate1 = nullptr;
    EXPECT_EQ(Chosen(), (std::pair<std::string, std::string>{}));
    EXPECT_EQ(board.rules->BridgeCandidate1, nullptr);
}

TEST_F(Destroy, AThirdMatchingCardMakesItWorthIt) {
    // Three cards fit XXXX-YYYY, so one is left over after the two are spent. The pair is still
    // made of the first two in hand order.
    Hand({"XXXX", "YYYY", "XXXX"});
    board.GiveCard(*board.white, "XXXX");
    EXPECT_EQ(Chosen(), (std::pair<std::string, std::string>{"XXXX", "YYYY"}));
}

TEST_F(Destroy, ACardOfAnotherIslandInTheOpponentsHandDoesNotStopIt) {
    Hand({"XXXX", "YYYY"});
    // LEAF shares a free bridge with XXXX but is no end of XXXX-YYYY, so this card could not
    // rebuild the target.
    board.GiveCard(*board.white, "LEAF");
    EXPECT_EQ(Chosen(), (std::pair<std::string, std::string>{"XXXX", "YYYY"}));
}

TEST_F(Destroy, ARefusedBridgeLeavesTheNextOneToChoose) {
    Hand({"XXXX", "ZZZZ", "YYYY", "WWWW"});
    // White can rebuild only XXXX-YYYY. The refusal applies to that bridge alone, and the search
    // goes on to the next white bridge, rated 5.
    board.GiveCard(*board.white, "XXXX");
    EXPECT_EQ(Chosen(), (std::pair<std::string, std::string>{"ZZZZ", "WWWW"}));
    EXPECT_EQ(board.rules->BridgeCandidate1, &board.Bridge("ZZZZWWWW"));
}

TEST_F(Destroy, NeglectSkipsTheBestWhiteBridges) {
    Hand({"XXXX", "YYYY", "ZZZZ", "WWWW"});
    // Neglect is counted along the white ranking. If the free bridge with 20 took a place in it,
    // skipping one would still leave XXXX-YYYY as the answer; skipping two, below, uses up both
    // white bridges.
    board.black->AINeglect = 1;
    EXPECT_EQ(Chosen(), (std::pair<std::string, std::string>{"ZZZZ", "WWWW"}));
    board.black->AINeglect = 2;
    EXPECT_EQ(Chosen(), (std::pair<std::string, std::string>{}));
}

// Free bridges A1-B1 (best) to A6-B6 (worst); the open row and the top of the draw pile.
class CardToDraw : public ::testing::Test {
  protected:
    CardToDraw() : board(Pairs()) {
        for (int i = 1; i <= 6; ++i)
            board.Bridge(Pair(i)).Relevancy = static_cast<float>(10 - i);
    }
    OpponentBoard board;
};

TEST_F(CardToDraw, TheFirstOpenCardForTheBestBridgeThatHasOne) {
    // Pair 3 is rated 7 and pair 5 only 5, so the first card of the row loses. BBB3 and AAA3 both
    // serve pair 3, and the earlier one, at index 1, must win.
    board.LayOpenCard("AAA5");
    board.LayOpenCard("BBB3");
    board.LayOpenCard("AAA3");
    CardAI* card = board.rules->DetermineBestCardToDraw();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Object().Name(), board.openCards->Card(1)->Object().Name());
    EXPECT_EQ(board.rules->BridgeCandidate1, &board.Bridge(Pair(3)));
}

TEST_F(CardToDraw, AnOpenCardBeatsTheTopOfThePileForTheSameBridge) {
    // Both cards serve pair 2, so the ratings cannot separate them and the source decides.
    board.PutInDeck("BBB2", 1);
    board.LayOpenCard("AAA2");
    CardAI* card = board.rules->DetermineBestCardToDraw();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardStatus, "OpenCard");
    EXPECT_EQ(board.rules->BridgeCandidate1, &board.Bridge(Pair(2)));
}

TEST_F(CardToDraw, TheTopOfThePileIsProposedAndPutBack) {
    board.PutInDeck("BBB4", 7);
    // Order 3 is the lowest of 7, 3 and 5, so this card is the top although it was created second.
    // It serves pair 1, rated 9, and so beats the open AAA2 for pair 2, rated 8: the bridge's rank
    // counts before the preference for open cards.
    CardAI& top = board.PutInDeck("AAA1", 3);
    board.PutInDeck("AAA2", 5);
    board.LayOpenCard("AAA2");
    const std::vector<CardAI*> deckBefore = board.deck->SortedCards();
    CardAI* card = board.rules->DetermineBestCardToDraw();
    EXPECT_EQ(card, &top);
    EXPECT_EQ(board.rules->BridgeCandidate1, &board.Bridge(Pair(1)));
    // The search only proposes. Status, parent and pile order must be as they were, so that the
    // real draw afterwards still yields this same card.
    EXPECT_EQ(top.CardStatus, "Deck");
    EXPECT_EQ(top.Object().Parent(), &board.deck->Object());
    EXPECT_EQ(board.deck->SortedCards(), deckBefore);
    EXPECT_EQ(board.openCards->NrOpenCards(), 1);
    EXPECT_EQ(board.deck->DrawCard(), &top);
}

TEST_F(CardToDraw, AFullHandWantsNoCard) {
    // Five cards are a full hand. The open row and the pile both offer cards for the best bridges,
    // so the null result can come only from the hand size.
    for (int i = 1; i <= 5; ++i)
        board.GiveCard(*board.black, "BBB6");
    board.LayOpenCard("AAA1");
    board.PutInDeck("AAA2", 1);
    EXPECT_EQ(board.rules->DetermineBestCardToDraw(), nullptr);
    EXPECT_EQ(board.deck->NrOfCards(), 1);
    EXPECT_EQ(board.openCards->NrOpenCards(), 1);

    // One card fewer, and the wish comes back.
    board.black->Object().Children().back()->SetParent(nullptr);
    EXPECT_NE(board.rules->DetermineBestCardToDraw(), nullptr);
}

TEST_F(CardToDraw, NoFreeOrWhiteBridgeWantsNoCard) {
    // With all six bridges black nothing is left to build or destroy, and neither the open card
    // nor the top of the pile has a use.
    for (int i = 1; i <= 6; ++i)
        board.Occupy(Pair(i), "black");
    board.LayOpenCard("AAA1");
    CardAI& top = board.PutInDeck("AAA2", 1);
    EXPECT_EQ(board.rules->DetermineBestCardToDraw(), nullptr);
    EXPECT_EQ(top.Object().Parent(), &board.deck->Object());
}

// Bridges for the three kinds of move: ONE1-ONE2 free (card ONE1 in hand), TWO1-TWO2 white
// (cards TWO1 and TWO2 in hand) and DRW1-DRW2 free (card DRW1 in the open row).
class Action : public ::testing::Test {
  protected:
    Action()
        : board({"ONE1", "ONE2", "TWO1", "TWO2", "DRW1", "DRW2"},
                {{"ONE1", "ONE2"}, {"TWO1", "TWO2"}, {"DRW1", "DRW2"}}) {
        board.Occupy("TWO1TWO2", "white");
        board.GiveCard(*board.black, "ONE1");
        board.GiveCard(*board.black, "TWO1");
        board.GiveCard(*board.black, "TWO2");
    }
    // The three ratings come in the order in which the "Relevancies" line prints them: one-card
    // move, destruction, draw.
    void Rate(float one, float two, float draw) {
        board.Bridge("ONE1ONE2").Relevancy = one;
        board.Bridge("TWO1TWO2").Relevancy = two;
        board.Bridge("DRW1DRW2").Relevancy = draw;
    }
    // Looks for an exact message among the developer lines tagged "AI". The recorder has to exist
    // before the call under test, or there is nothing to find.
    bool Logged(const LogRecorder& log, const std::string& message) {
        return std::any_of(log.lines.begin(), log.lines.end(), [&](const LogLine& line) {
            return line.level == "Developer" && line.tag == "AI" && line.message == message;
        });
    }
    OpponentBoard board;
};

// Ratings of the three bridges, the patience, and what the comparison must give.
struct BonusCase {
    const char* name;
    float one, two, draw;
    // Weighed against the hand of three cards that the fixture deals, so values up to 4 give no
    // bonus here.
    int patience;
    bool actionDone;
    ActionType answer;
    // The ratings as logged after any bonus, already cut to whole numbers.
    const char* relevancies;
    bool multiplied;
};

// Action already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class DrawBonus : public Action, public ::testing::WithParamInterface<BonusCase> {};

// The bonus multiplies the draw rating by 2 - (n + 1) / P, where n is the hand size and P the
// patience. With n = 3 and P = 10 that is 1.6. The cases pin down when it applies: before acting,
// with the draw rated lowest, and with a factor above 1.
TEST_P(DrawBonus, ComparesTheThreeMoves) {
    const BonusCase& c = GetParam();
    board.LayOpenCard("DRW1");
    Rate(c.one, c.two, c.draw);
    board.black->AIPatience = c.patience;
    board.rules->ActionDone = c.actionDone;
    LogRecorder log(true);
    EXPECT_EQ(board.rules->DetermineAction(), c.answer);
    EXPECT_TRUE(Logged(log, std::string("Relevancies: ") + c.relevancies)) << c.relevancies;
    EXPECT_EQ(Logged(log, "adding multiplier"), c.multiplied);
}

// The comparison works on the cut values. In the tie case 8 x 1.6 = 12.8 becomes 12, which does
// not beat the destruction's 12, whereas 12.8 would have. Ties favour the one-card move, then the
// destruction, yet three zeros give a draw.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawBonus,
    ::testing::Values(
        // Three cards, patience 5: 8 x (2 - 4/5) = 9.6, and the destroy still wins.
        BonusCase{"BonusBelowTheDestroy", 10, 12, 8, 5, false, ActionType::PlayTwoCards,
                  "10 : 12 : 9", true},
        // Patience 10: 8 x 1.6 = 12.8 beats the destroy's 11.
        BonusCase{"BonusWinsTheDraw", 10, 11, 8, 10, false, ActionType::DrawOpenCard,
                  "10 : 11 : 12", true},
        BonusCase{"BonusTieGoesToTheDestroy", 10, 12, 8, 10, false, ActionType::PlayTwoCards,
                  "10 : 12 : 12", true},
        BonusCase{"PatienceZeroNeverHelps", 10, 12, 8, 0, false, ActionType::PlayTwoCards,
                  "10 : 12 : 8", false},
        BonusCase{"PatienceAtTheHandSizeNeverHelps", 10, 12, 8, 3, false, ActionType::PlayTwoCards,
                  "10 : 12 : 8", false},
        // n + 1 = P gives the factor 1 exactly, which is no bonus.
        BonusCase{"FactorOneIsNoBonus", 10, 12, 8, 4, false, ActionType::PlayTwoCards,
                  "10 : 12 : 8", false},
        BonusCase{"NotAfterActing", 10, 11, 8, 10, true, ActionType::PlayTwoCards, "10 : 11 : 8",
                  false},
        BonusCase{"OnlyWhenDrawingIsRatedLowest", 7, 12, 8, 10, false, ActionType::PlayTwoCards,
                  "7 : 12 : 8", false},
        BonusCase{"TiesGoToTheOneCardMove", 12, 12, 12, 0, false, ActionType::PlayOneCard,
                  "12 : 12 : 12", false},
        BonusCase{"RatingsAreCutToWholeNumbers", 9.9f, 9.5f, 9.7f, 0, false,
                  ActionType::PlayOneCard, "9 : 9 : 9", false},
        BonusCase{"AllZeroDraws", 0, 0, 0, 5, false, ActionType::DrawOpenCard, "0 : 0 : 0", false}),
    [](const ::testing::TestParamInfo<BonusCase>& p) { return std::string(p.param.name); });

TEST_F(Action, TheOneCardMoveNamesCardAndBridgeOnTheHistoryLine) {
    Rate(10, 5, 1);
    EXPECT_EQ(board.rules->DetermineAction(), ActionType::PlayOneCard);
    EXPECT_EQ(board.history->text,
              "Bruno " + board.game->Localize("Plays") + " ONE1 > ONE1-ONE2\n");
    EXPECT_EQ(board.rules->BridgeCandidate0, &board.Bridge("ONE1ONE2"));
}

// The draw search also writes BridgeCandidate1, and it runs after the two-card search. The history
// line must still name TWO1-TWO2 and not the draw's bridge. The draw's 5 is above the one-card
// move's 3, so no bonus can disturb the outcome.
TEST_F(Action, TheDestroyNamesItsBridgeEvenWhenADrawWasFoundAfterIt) {
    board.LayOpenCard("DRW1");
    Rate(3, 10, 5);
    EXPECT_EQ(board.rules->DetermineAction(), ActionType::PlayTwoCards);
    EXPECT_EQ(board.history->text,
              "Bruno " + board.game->Localize("DestroysBridge") + " TWO1-TWO2\n");
}

TEST_F(Action, DrawingTheTopOfThePileIsADrawFromTheDeck) {
    // The open row stays empty, so the only useful card is the top of the pile. The kind of action
    // returned depends on where the proposed card lies.
    board.PutInDeck("DRW2", 1);
    Rate(3, 2, 5);
    EXPECT_EQ(board.rules->DetermineAction(), ActionType::DrawCardFromDeck);
    EXPECT_EQ(board.history->text, "Bruno " + board.game->Localize("DrawsCard") + " DRW2\n");
    EXPECT_EQ(board.rules->BridgeCandidate1, &board.Bridge("DRW1DRW2"));
}

TEST_F(Action, AllRatingsZeroDrawsWithoutAHistoryLine) {
    board.LayOpenCard("DRW1");
    Rate(0, 0, 0);
    EXPECT_EQ(board.rules->DetermineAction(), ActionType::DrawOpenCard);
    EXPECT_EQ(board.history->text, "");
}

TEST_F(Action, WithoutCardsOnlyTheDrawIsLeft) {
    // Iterates over a copy of the child list, because SetParent(nullptr) takes the card out of the
    // original list during the loop.
    for (GameObject* card : std::vector<GameObject*>(board.black->Object().Children()))
        card->SetParent(nullptr);
    board.LayOpenCard("DRW1");
    // Without cards the one-card and two-card moves count as 0 whatever their bridges are rated.
    // The draw's 8 is then the highest rating, so a patience of 5 adds no bonus and the log shows
    // a plain 8.
    Rate(10, 12, 8);
    board.black->AIPatience = 5;
    LogRecorder log(true);
    EXPECT_EQ(board.rules->DetermineAction(), ActionType::DrawOpenCard);
    EXPECT_TRUE(Logged(log, "Relevancies: 0 : 0 : 8"));
    EXPECT_EQ(board.history->text, "Bruno " + board.game->Localize("DrawsCard") + " DRW1\n");
}

}  // namespace
}  // namespace pelumo::test
