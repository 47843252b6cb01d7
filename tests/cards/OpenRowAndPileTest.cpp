// The open row's deal, refill and layout, and the discard pile's places, angles and highlight.
#include <gtest/gtest.h>

#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Widgets.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// Runs the open row and the discard pile on a CardTable, a small table with its own deck, players
// and clock, without playing a match. Cards are moved with Put, which names the new parent and
// status, and RunUntil carries the clock past the layout's pause before places and angles are
// read. Most row checks compare a card's position with SlotPositions, because a card's index in
// the row and the slot it lies in can differ.
void ExpectAt(const CardAI* card, const Vec3& where, const char* what) {
    Vec3 p = card->Object().GetTransform().Position();
    EXPECT_NEAR(p.x, where.x, 1e-4) << what;
    EXPECT_NEAR(p.y, where.y, 1e-4) << what;
    EXPECT_NEAR(p.z, where.z, 1e-4) << what;
}

TEST(OpenRow, RefillGoesIntoThePlaceOfTheTakenCardFaceUp) {
    CardTable table;
    table.openCards->RedealOpenCards();
    // The layout has to be finished here, since the middle card's position is read next as the
    // slot to refill.
    table.RunUntil(3);
    CardAI* left = table.openCards->Card(0);
    CardAI* middle = table.openCards->Card(1);
    CardAI* right = table.openCards->Card(2);
    CardAI* next = table.deck->DrawCard();

    // A player takes the middle card; the input handling remembers its place.
    table.openCards->PreviousSlot = middle->Object().GetTransform().Position();
    // Leaves two cards in the row, so the following DrawCard has one place to fill.
    table.Put(middle, table.white->Object(), kStatusPlayerCard);
    table.openCards->DrawCard();
    table.RunUntil(6);

    EXPECT_EQ(table.openCards->NrOpenCards(), 3);
    // The refill joins the row as its last card, index 2, yet lies in the middle slot, index 1.
    // The right card has moved up to index 1 but keeps slot 2, so an index must not be used as a
    // slot after a refill.
    EXPECT_EQ(table.openCards->Card(2), next);
    EXPECT_EQ(next->CardStatus, kStatusOpenCard);
    ExpectAt(next, table.openCards->SlotPositions[1], "refill");
    EXPECT_NEAR(next->Object().GetTransform().LocalEulerAngles().z, 180, 1e-3);
    ExpectAt(left, table.openCards->SlotPositions[0], "left");
    ExpectAt(right, table.openCards->SlotPositions[2], "right");
    // The table's deck starts with 24 cards: three went to the row and one to the refill, which
    // leaves 20.
    EXPECT_EQ(table.countLabel->text, "20");
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(OpenRow, RefillOfAFullRowTakesNothing) {
    CardTable table;
    table.openCards->CreateOpenCards();
    // The row already holds three cards, so this call must leave the deck at 21 and open no pause.
    table.openCards->DrawCard();
    EXPECT_EQ(table.openCards->NrOpenCards(), 3);
    EXPECT_EQ(table.deck->NrOfCards(), 21);
    // Nothing to turn over: the layout does not wait.
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(OpenRow, RedealOnAFullRowOnlyLaysItOut) {
    CardTable table;
    table.openCards->CreateOpenCards();
    // Kept to show that the redeal swaps no card and keeps their order.
    std::vector<CardAI*> cards{table.openCards->Card(0), table.openCards->Card(1),
                               table.openCards->Card(2)};
    table.openCards->RedealOpenCards();
    EXPECT_EQ(table.game->Tasks.count(kTaskShowOpenRow), 1u);
    // The times 1.4 and 1.6 bracket the layout's pause of about 1.5 seconds: still open at the
    // first, closed at the second.
    table.RunUntil(1.4);
    EXPECT_EQ(table.game->Tasks.count(kTaskShowOpenRow), 1u);
    table.RunUntil(1.6);
    EXPECT_TRUE(table.game->Tasks.empty());
    EXPECT_EQ(table.deck->NrOfCards(), 21);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table.openCards->Card(static_cast<int>(i)), cards[i]);
        ExpectAt(cards[i], table.openCards->SlotPositions[i], "slot");
        EXPECT_NEAR(cards[i]->Object().GetTransform().LocalEulerAngles().z, 180, 1e-3);
    }
}

TEST(OpenRow, DealTakesWhatAShortDeckHolds) {
    struct Case {
        std::vector<std::string> deck;
        int dealt;
    };
    // Two cards give two, an empty deck gives none without failing, and four still give only
    // three, the size of a full row.
    for (const Case& c : {Case{{"01PELU", "02PELU"}, 2}, Case{{}, 0},
                          Case{{"04DUDA", "01PELU", "03JOJO", "02PELU"}, 3}}) {
        CardTable table(c.deck);
        table.openCards->CreateOpenCards();
        EXPECT_EQ(table.openCards->NrOpenCards(), c.dealt) << c.deck.size() << " in the deck";
        for (int i = 0; i < c.dealt; ++i)
            EXPECT_EQ(table.openCards->Card(i)->CardStatus, kStatusOpenCard);
        // The deck's lowest numbers go first, in draw order.
        if (c.dealt == 3) {
            // The deck is listed with 04DUDA first, so dealing in list order would put that card
            // here instead of 01PELU.
            EXPECT_EQ(table.openCards->Card(0)->Object().Name(), "01PELU");
        }
    }
}

TEST(OpenRow, DealIntoARowThatHoldsACardDealsNothing) {
    CardTable table;
    // One card is enough to make CreateOpenCards do nothing: the row stays at one and is not
    // filled up to three. It deals only into an empty row.
    table.Put(table.deck->DrawCard(), table.openCards->Object(), kStatusOpenCard);
    table.openCards->CreateOpenCards();
    EXPECT_EQ(table.openCards->NrOpenCards(), 1);
}

TEST(DiscardPile, FirstCardLiesAtNinetyAndSeventyThenTheRandomTurns) {
    // The second card's angle is random, so many seeds are tried; fixed seeds make a failure
    // repeatable.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        CardTable table;
        table.services.random.Seed(seed);
        // Position and angle are both asked for before the card is put on the pile, so they are
        // those of a card landing on an empty pile.
        Vec3 first = table.discarded->GetNewPosition();
        float firstAngle = table.discarded->GetNewRotation();
        EXPECT_NEAR(first.y, 0.9f, 1e-5);
        EXPECT_FLOAT_EQ(first.x, 3);
        EXPECT_FLOAT_EQ(first.z, -2);
        EXPECT_FLOAT_EQ(firstAngle, 170);
        table.Put(table.deck->DrawCard(), table.discarded->Object(), kStatusDiscarded);

        Vec3 second = table.discarded->GetNewPosition();
        float secondAngle = table.discarded->GetNewRotation();
        // One card higher is 0.05 up, from 0.9 to 0.95, so the new card lies on top of the one
        // before.
        EXPECT_NEAR(second.y, 0.95f, 1e-5);
        EXPECT_GE(secondAngle, 168);
        EXPECT_LE(secondAngle, 191);
        // The random turn comes in whole degrees, from 168 to 191 at the widest.
        EXPECT_EQ(secondAngle, std::floor(secondAngle));
    }
}

TEST(DiscardPile, AnEmptiedPileStartsAgainAtNinety) {
    CardTable table;
    table.discarded->GetNewPosition();
    table.Put(table.deck->DrawCard(), table.discarded->Object(), kStatusDiscarded);
    // Raises the next height to 0.95, so the last check can tell a fresh start from a height that
    // merely carries on.
    table.discarded->GetNewPosition();
    // Takes the pile's only card back to the deck, which empties the pile.
    table.Put(table.discarded->Object().GetComponentInChildren<CardAI>(), table.deck->Object(),
              kStatusDeck);
    EXPECT_NEAR(table.discarded->GetNewPosition().y, 0.9f, 1e-5);
}

TEST(DiscardPile, HighlightShowsOnlyForTheLocalPlayerOutsideAReplay) {
    struct Case {
        bool localToMove;
        int selected;
        bool replaying;
        bool shown;
    };
    // The highlight needs three things at once: the local player to move, at least one selected
    // card, and no replay. Each of the three hidden cases breaks exactly one of them.
    for (const Case& c :
         {Case{true, 1, false, true}, Case{true, 2, false, true}, Case{true, 0, false, false},
          Case{false, 1, false, false}, Case{true, 1, true, false}}) {
        CardTable table;
        table.game->CurrentPlayer = c.localToMove ? table.white : table.black;
        // The count is set on whoever is to move, so in the fourth case black does have a selected
        // card and the highlight must still stay hidden.
        table.game->CurrentPlayer->NrSelectedCards = c.selected;
        table.game->Replaying = c.replaying;
        // An odd starting angle, so the later check for 0 proves that Highlight turns the object
        // back itself.
        table.discardHighlight->GetTransform().SetLocalEulerAngles(Vec3{0, 33, 0});
        table.discarded->Highlight();
        EXPECT_EQ(table.discardHighlight->ActiveSelf(), c.shown)
            << "local " << c.localToMove << " selected " << c.selected << " replay " << c.replaying;
        if (c.shown) {
            EXPECT_FLOAT_EQ(table.discardHighlight->GetTransform().LocalEulerAngles().y, 0);
        }
    }
}

TEST(DiscardPile, HighlightStartsHidden) {
    CardTable table;
    EXPECT_FALSE(table.discardHighlight->ActiveSelf());
}

}  // namespace
}  // namespace pelumo::test
