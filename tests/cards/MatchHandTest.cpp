// The hand in a real match: a draw ends the turn, a full hand refuses it, and discarded cards
// leave their islands' count of cards in play.
#include <gtest/gtest.h>

#include "board/IslandAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "support/GameFixture.h"

namespace pelumo::test {
namespace {

// Plays real single-player matches through the hand's draw and discard calls, then reads back the
// cards' parents and status, the counts, the pause tasks and whose turn it is. The tests about
// drawing first top up white's hand from the deck, since the deal gives only three cards. What a
// draw or discard sets off finishes over game time, so these tests run the clock before they check
// the final state.
class MatchHand : public GameFixture {
  protected:
    // The hand's and the piles' own pause tasks are all closed again.
    void ExpectCardTasksClosed() {
        // A task is closed when its key is gone from the game's tasks; printing the key tells
        // which one stayed open.
        for (const std::string& task :
             {kTaskPlayerDraw, kTaskShowHand, kTaskDiscardCard, kTaskDiscardSelected,
              kTaskPlayerDrawCards, kTaskOpenRowDraw, kTaskRedealOpenRow, kTaskShowOpenRow,
              kTaskReshuffle})
            EXPECT_EQ(Game().Tasks.count(task), 0u) << task;
    }
    // Moves the deck's next cards into white's hand until it holds `n`.
    void FillWhiteTo(int n) {
        PlayerAI& white = Player("white");
        // Cards are put under white directly, because going through white's own DrawCard would end
        // the turn. From a dealt hand of three, an `n` of 5 moves two cards.
        while (white.NrOfCards() < n) {
            CardAI* card = Game().Deck->DrawCard();
            ASSERT_NE(card, nullptr);
            card->CardStatus = "PlayerCard";
            card->Object().SetParent(&white.Object());
        }
    }
};

TEST_F(MatchHand, DrawWithFourCardsTakesTheCardAndEndsTheTurnAfterASecond) {
    StartSinglePlayerMatch();
    PlayerAI& white = Player("white");
    ASSERT_EQ(Game().CurrentPlayer, &white);
    FillWhiteTo(4);
    // Counted after the top-up, so that only the draw under test can lower it: 15 after the deal,
    // 14 here, 13 after the draw.
    int deckBefore = Game().Deck->NrOfCards();
    CardAI* next = Game().Deck->DrawCard();

    white.DrawCard(next);
    EXPECT_EQ(next->Object().Parent(), &white.Object());
    EXPECT_EQ(next->CardStatus, "PlayerCard");
    EXPECT_EQ(Game().Deck->NrOfCards(), deckBefore - 1);
    // The two runs bracket the one-second delay: at 0.9 the turn is still white's, at 1.1 it has
    // passed to black.
    RunFor(0.9);
    EXPECT_FALSE(Game().FirstTurnPlayed);
    EXPECT_EQ(Game().CurrentPlayer, &white);
    RunFor(0.2);
    EXPECT_TRUE(Game().FirstTurnPlayed);
    EXPECT_EQ(Game().CurrentPlayer, &Player("black"));
}

TEST_F(MatchHand, DrawWithFiveCardsShowsTheBannerAndKeepsTheTurn) {
    StartSinglePlayerMatch();
    PlayerAI& white = Player("white");
    FillWhiteTo(5);
    CardAI* next = Game().Deck->DrawCard();

    white.DrawCard(next);
    EXPECT_EQ(next->Object().Parent(), &Game().Deck->Object());
    EXPECT_EQ(next->CardStatus, "Deck");
    Label* banner = Object("DialogMessage").FindDescendant("LabelMessage")->GetComponent<Label>();
    EXPECT_EQ(banner->text, Game().Localize("HandFull"));
    // Far longer than the second after which an accepted draw ends the turn, so a turn change
    // still pending would show.
    RunFor(5);
    ExpectCardTasksClosed();
    EXPECT_FALSE(Game().FirstTurnPlayed);
    EXPECT_EQ(Game().CurrentPlayer, &white);
    EXPECT_EQ(white.NrOfCards(), 5);
}

TEST_F(MatchHand, DiscardingTwoCardsLowersEachIslandsCardsInPlay) {
    StartSinglePlayerMatch();
    PlayerAI& white = Player("white");
    // This copy of the list keeps the discarded cards within reach after they leave the hand.
    std::vector<CardAI*> hand = white.Cards();
    ASSERT_EQ(hand.size(), 3u);
    int32_t before0 = Island(hand[0]->CardName).CardsInPlayForIsland();
    int32_t before2 = Island(hand[2]->CardName).CardsInPlayForIsland();
    // The deal may give two cards of one island; its count then falls by two instead of one for
    // each of two islands.
    bool sameIsland = hand[0]->CardName == hand[2]->CardName;
    white.SelectCard(hand[0]);
    white.SelectCard(hand[2]);
    white.DiscardSelectedCards(true);
    RunFor(5);
    // The pile's cards are the rules' discards of the round once the state reads the table.
    Game().ReadStateFromTable();

    EXPECT_EQ(white.NrSelectedCards, 0);
    EXPECT_EQ(Game().Discarded->NrOfCards(), 2);
    EXPECT_EQ(white.Cards(), std::vector<CardAI*>{hand[1]});
    if (sameIsland) {
        EXPECT_EQ(Island(hand[0]->CardName).CardsInPlayForIsland(), before0 - 2);
    } else {
        EXPECT_EQ(Island(hand[0]->CardName).CardsInPlayForIsland(), before0 - 1);
        EXPECT_EQ(Island(hand[2]->CardName).CardsInPlayForIsland(), before2 - 1);
    }
    ExpectCardTasksClosed();
}

TEST_F(MatchHand, TheRealDealLeavesFifteenAndShowsTheCount) {
    StartSinglePlayerMatch();
    EXPECT_EQ(Game().Deck->NrOfCards(), 15);
    EXPECT_EQ(Object("CardsLeft").GetComponent<Label>()->text, "15");
    EXPECT_EQ(Player("white").NrOfCards(), 3);
    EXPECT_EQ(Player("black").NrOfCards(), 3);
    for (CardAI* card : Player("black").Cards())
        EXPECT_NEAR(card->Object().GetTransform().LocalEulerAngles().z, 0, 1e-3);
}

}  // namespace
}  // namespace pelumo::test
