// The draw pile: draw order, restacking, the count display, the random numbers and the shuffles
// that deal a match and start a round.
#include <gtest/gtest.h>

#include <set>

#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Widgets.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// Drives the draw pile on a hand-built CardTable, from single calls such as DrawCard up to
// complete reshuffles that play out over time. Reshuffle starts work that goes on as RunUntil
// moves the table's clock, so a test calls it first, runs the clock and then reads the result.
// RunUntil takes a point in time and not a span, which is why later calls in one test use larger
// numbers. The game's Tasks map ties the steps together: a reshuffle keeps an entry there while it
// runs, and an empty map tells that the shuffle and the dealing after it have ended.
float Height(const CardAI* card) {
    return card->Object().GetTransform().Position().y;
}

TEST(Deck, NewMatchDealsThreeEachAndThreeOpenLeavingFifteen) {
    CardTable table;
    table.deck->Reshuffle(false);
    // Checked before the clock moves: without an open task here, the empty map at the end of the
    // test would prove nothing.
    EXPECT_FALSE(table.game->Tasks.empty());
    // Far beyond what is needed: a shuffle of 24 cards ends at about 4.4 s, and the dealing
    // follows it.
    table.RunUntil(20);

    // 24 cards less three for each of the two hands and three for the row: 24 - 6 - 3 = 15.
    EXPECT_EQ(table.deck->NrOfCards(), 15);
    EXPECT_EQ(table.countLabel->text, "15");
    EXPECT_TRUE(table.countLabel->Object().ActiveSelf());
    EXPECT_TRUE(table.countBack->ActiveSelf());
    EXPECT_EQ(table.openCards->NrOpenCards(), 3);
    EXPECT_EQ(table.white->NrOfCards(), 3);
    EXPECT_EQ(table.black->NrOfCards(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table.openCards->Card(i)->CardStatus, kStatusOpenCard);
    for (CardAI* c : table.white->Cards())
        EXPECT_EQ(c->CardStatus, kStatusPlayerCard);
    for (CardAI* c : table.deck->SortedCards())
        EXPECT_EQ(c->CardStatus, kStatusDeck);
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(Deck, CountDisplayStartsHidden) {
    CardTable table;
    EXPECT_FALSE(table.countLabel->Object().ActiveSelf());
    EXPECT_FALSE(table.countBack->ActiveSelf());
}

TEST(Deck, ShuffleKeepsOrderNumbersAPermutation) {
    for (uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        CardTable table;
        table.services.random.Seed(seed);
        std::vector<int> before = OrderNumbers(table.AllCards());
        table.deck->Reshuffle(false);
        table.RunUntil(20);
        std::vector<int> after = OrderNumbers(table.AllCards());
        // Equal lists mean that no order number was lost or doubled, whichever card carries it
        // now.
        EXPECT_EQ(after, before) << "seed " << seed;
        std::set<std::string> names;
        bool anyMoved = false;
        for (CardAI* c : table.AllCards()) {
            names.insert(c->Object().Name());
            // An object's name is a two-digit order number followed by the card name, as in
            // 05PELU, so cutting two characters must leave CardName. The shuffle may change the
            // number but not the card behind it.
            EXPECT_EQ(c->Object().Name().substr(2), c->CardName) << "seed " << seed;
            // UniqueCardName has one extra character in front of the name the card started with. A
            // card may get its own number back by chance, so one changed name is enough for the
            // test.
            if (c->Object().Name() != c->UniqueCardName.substr(1))
                anyMoved = true;
        }
        EXPECT_EQ(names.size(), 24u);
        EXPECT_TRUE(anyMoved) << "seed " << seed << ": the shuffle changed no name";
    }
}

TEST(Deck, ShuffledNameFollowsTheNewName) {
    CardTable table;
    table.deck->Reshuffle(false);
    table.RunUntil(20);
    for (CardAI* c : table.AllCards()) {
        // Cards that kept their name are left out, because nothing is required of their
        // ShuffledName here.
        if (c->Object().Name() != c->UniqueCardName.substr(1)) {
            EXPECT_EQ(c->ShuffledName, c->Object().Name());
        }
    }
}

TEST(Deck, DrawCardGivesTheLowestOrderNumberAndRestacksInDrawOrder) {
    CardTable table({"05PELU", "12DUDA", "02JOJO"});
    // The table lists 05, 12, 02, so the result shows that the number decides and not the place in
    // the list.
    EXPECT_EQ(table.deck->DrawCard(), table.Card("02JOJO"));
    table.deck->CorrectPosition();
    struct Case {
        const char* name;
        float height;
    };
    // The stack rises by 0.2 a card in draw order, so the next card to be drawn lies lowest. A
    // mask lies 0.02 under its card: 05PELU at 0.4 has its mask at 0.38.
    for (Case c : {Case{"02JOJO", 0.2f}, Case{"05PELU", 0.4f}, Case{"12DUDA", 0.6f}}) {
        EXPECT_NEAR(Height(table.Card(c.name)), c.height, 1e-5) << c.name;
        GameObject* mask = table.Card(c.name)->Mask;
        EXPECT_NEAR(mask->GetTransform().Position().y, c.height - 0.02f, 1e-5) << c.name;
    }
    // Drawing does not take the card out.
    EXPECT_EQ(table.deck->NrOfCards(), 3);
}

TEST(Deck, CreateDeckLaysTheSetOutFlatAtHundredEighty) {
    CardTable table;
    std::vector<GameObject*> members = table.deck->Object().Children();
    for (size_t k = 0; k < members.size(); ++k) {
        // The index is turned into a float before the division, so the step is 0.05 and not zero:
        // the first child lies at 0.8, the last of 24 at 0.8 - 1.15 = -0.35.
        EXPECT_NEAR(members[k]->GetTransform().Position().y, 0.8f - k / 20.0f, 1e-5);
        EXPECT_FLOAT_EQ(members[k]->GetTransform().LocalEulerAngles().y, 180);
        EXPECT_EQ(members[k]->GetComponent<CardAI>()->CardStatus, kStatusDeck);
    }
}

TEST(Deck, EmptyDeckDrawsNothingAndHidesTheCount) {
    // The empty vector is spelled out because a table built without arguments gets the full set.
    CardTable table(std::vector<std::string>{});
    EXPECT_EQ(table.deck->DrawCard(), nullptr);
    EXPECT_FALSE(table.deck->CardsLeft());
    table.deck->ShowCardsInDeck();
    EXPECT_EQ(table.countLabel->text, "0");
    EXPECT_FALSE(table.countBack->ActiveSelf());
}

TEST(Deck, ShowCardsInDeckWithHideHidesAFullDeck) {
    CardTable table;
    table.deck->ShowCardsInDeck();
    EXPECT_TRUE(table.countBack->ActiveSelf());
    table.deck->ShowCardsInDeck(true);
    // Hiding affects what is visible, not the text: the count is still written.
    EXPECT_EQ(table.countLabel->text, "24");
    EXPECT_FALSE(table.countBack->ActiveSelf());
    EXPECT_FALSE(table.countLabel->Object().ActiveSelf());
}

TEST(Deck, GetRandomNumberStaysBelowItsRange) {
    CardTable table;
    for (int k = 0; k < 2000; ++k)
        EXPECT_EQ(table.deck->GetRandomNumber(1), 0);
    for (float range : {2.0f, 3.0f, 7.0f, 24.0f}) {
        std::set<float> seen;
        for (int k = 0; k < 3000; ++k) {
            float r = table.deck->GetRandomNumber(range);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, range);
            ASSERT_EQ(r, std::floor(r));
            seen.insert(r);
        }
        // The values are whole and lie between 0 and range - 1, so a set as large as the range
        // means that each of them came up. With 3000 draws, missing one of 24 by chance is
        // practically ruled out.
        EXPECT_EQ(seen.size(), static_cast<size_t>(range)) << "range " << range;
    }
}

TEST(Deck, GetRandomNumberRefusesAnEmptyRange) {
    CardTable table;
    LogRecorder log;
    // Zero is also an ordinary result, so the single warning is what marks the refused range.
    EXPECT_EQ(table.deck->GetRandomNumber(0), 0);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(Deck, ShuffleOfTheSetListKeepsNamesAndOffsetsTogether) {
    CardTable table;
    std::vector<std::string> set = FullSet();
    table.deck->CardSet = set;
    std::vector<Vec2> offsets;
    // Each name gets a different x, so an offset tells later which name it belonged to.
    for (size_t k = 0; k < set.size(); ++k)
        offsets.push_back({0.01f * static_cast<float>(k), 0.5f});
    table.deck->CardOffsets = offsets;
    table.deck->Shuffle();
    ASSERT_EQ(table.deck->CardSet.size(), set.size());
    for (size_t k = 0; k < set.size(); ++k) {
        size_t was = static_cast<size_t>(std::find(set.begin(), set.end(), table.deck->CardSet[k]) -
                                         set.begin());
        // A name that is not found gives set.size(), and the assertion stops the test before that
        // is used as an index. The lookup relies on the names in the set being different.
        ASSERT_LT(was, set.size());
        EXPECT_EQ(table.deck->CardOffsets[k].x, offsets[was].x);
        EXPECT_EQ(table.deck->CardOffsets[k].y, offsets[was].y);
    }
    // An untouched list would pass the pairing check above, so the order must also have changed.
    EXPECT_NE(table.deck->CardSet, set);

    // The names are cleared but the offsets are not, so Shuffle has to cope with lists of unequal
    // length.
    table.deck->CardSet.clear();
    table.deck->Shuffle();
    EXPECT_TRUE(table.deck->CardSet.empty());
}

// A new round: the discard pile goes back into the deck, the hands stay, and the row is dealt
// only when it is empty.
TEST(Deck, NewRoundShufflesTheDiscardPileBackAndKeepsTheHands) {
    CardTable table;
    table.deck->Reshuffle(false);
    table.RunUntil(20);
    // Play out the row and a few cards of the deck onto the discard pile.
    for (int k = 0; k < 3; ++k)
        table.Put(table.openCards->Card(0), table.discarded->Object(), kStatusDiscarded);
    for (int k = 0; k < 5; ++k)
        table.Put(table.deck->DrawCard(), table.discarded->Object(), kStatusDiscarded);
    std::vector<CardAI*> whiteHand = table.white->Cards();
    std::vector<CardAI*> blackHand = table.black->Cards();
    Vec3 pileHome = table.discarded->Object().GetTransform().Position();

    table.deck->Reshuffle();
    table.RunUntil(40);

    EXPECT_EQ(table.discarded->NrOfCards(), 0);
    EXPECT_EQ(table.openCards->NrOpenCards(), 3);
    // Five of the 15 cards were drawn, leaving 10; the pile returns 3 + 5 = 8; the empty row then
    // takes 3, which makes 15 again.
    EXPECT_EQ(table.deck->NrOfCards(), 10 + 8 - 3);
    EXPECT_EQ(table.white->Cards(), whiteHand);
    EXPECT_EQ(table.black->Cards(), blackHand);
    Vec3 p = table.discarded->Object().GetTransform().Position();
    EXPECT_NEAR(p.x, pileHome.x, 1e-4);
    EXPECT_NEAR(p.z, pileHome.z, 1e-4);
    std::vector<int> expected;
    for (int k = 1; k <= 24; ++k)
        expected.push_back(k);
    // The hands are counted too. Numbering the shuffled cards afresh from 1 would collide with
    // cards still held, so the numbers must be exchanged among the shuffled cards.
    EXPECT_EQ(OrderNumbers(table.AllCards()), expected);
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(Deck, NewRoundLeavesAStillFilledRowAlone) {
    CardTable table;
    table.deck->Reshuffle(false);
    table.RunUntil(20);
    table.Put(table.openCards->Card(2), table.discarded->Object(), kStatusDiscarded);
    table.Put(table.deck->DrawCard(), table.discarded->Object(), kStatusDiscarded);
    table.deck->Reshuffle(true);
    table.RunUntil(40);
    // Two cards are enough to count as filled: the row is not topped up to three. The deck has 15
    // - 1 = 14 cards and gets the two discarded ones back.
    EXPECT_EQ(table.openCards->NrOpenCards(), 2);
    EXPECT_EQ(table.deck->NrOfCards(), 14 + 2);
}

TEST(Deck, OneCardSourcePileGoesIntoTheDeckUnchanged) {
    CardTable table({"07PELU", "01DUDA", "02DUDA", "03JOJO"});
    // These three fill the row, so the reshuffle deals nothing and the single card stays in the
    // deck to be examined.
    for (const char* name : {"01DUDA", "02DUDA", "03JOJO"})
        table.Put(table.Card(name), table.openCards->Object(), kStatusOpenCard);
    table.Put(table.Card("07PELU"), table.discarded->Object(), kStatusDiscarded);
    ASSERT_EQ(table.deck->NrOfCards(), 0);

    table.deck->Reshuffle(true);
    table.RunUntil(10);

    // One card has no partner to exchange numbers with, so it can still be found under its old
    // name.
    CardAI* card = table.Card("07PELU");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardStatus, kStatusDeck);
    EXPECT_EQ(card->Object().Parent(), &table.deck->Object());
    Vec3 p = card->Object().GetTransform().Position();
    EXPECT_NEAR(p.x, -2, 1e-4);
    EXPECT_NEAR(p.z, -6.15f, 1e-4);
    EXPECT_NEAR(p.y, 0.2f, 1e-4);
    EXPECT_FALSE(card->Mask->ActiveSelf());
    EXPECT_EQ(table.countLabel->text, "1");
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(Deck, EmptySourcePileEndsAfterTheGatheringWithItsTaskClosed) {
    CardTable table({"01DUDA"});
    table.deck->Reshuffle(true);
    EXPECT_EQ(table.game->Tasks.count(kTaskReshuffle), 1u);
    // Just before the gathering ends at 0.75 s: the task must be open even though there is nothing
    // to shuffle.
    table.RunUntil(0.7);
    EXPECT_EQ(table.game->Tasks.count(kTaskReshuffle), 1u);
    table.RunUntil(5);
    EXPECT_TRUE(table.game->Tasks.empty());
    // No refill of the row and no count refresh.
    EXPECT_EQ(table.openCards->NrOpenCards(), 0);
    EXPECT_EQ(table.deck->NrOfCards(), 1);
    EXPECT_EQ(table.countLabel->text, "");
}

TEST(Deck, ReshuffleHoldsItsTaskUntilTheStackHasArrived) {
    CardTable table;
    table.deck->Reshuffle(false);
    // 0.75 s gathering, the shown exchanges (0.15 s for every second of 23), 2 s sliding.
    table.RunUntil(0.75 + 11 * 0.15 + 1.9);
    // The shuffle should end at 0.75 + 1.65 + 2 = 4.4 s. The two checks, at 4.3 s and 4.45 s,
    // stand close on either side, so a changed duration in any phase shows up here.
    EXPECT_EQ(table.game->Tasks.count(kTaskReshuffle), 1u);
    EXPECT_EQ(table.white->NrOfCards(), 0);
    table.RunUntil(0.75 + 11 * 0.15 + 2.05);
    EXPECT_EQ(table.game->Tasks.count(kTaskReshuffle), 0u);
    // The hands are filled as soon as the task closes; dealing earlier would take cards from a
    // stack that is still sliding.
    EXPECT_EQ(table.white->NrOfCards(), 3);
}

}  // namespace
}  // namespace pelumo::test
