// The computer's actions in the real match: the touches, their spacing in time, the pause
// tasks they hold, and the refusals that leave the move undone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "match/ButtonDebugMoveAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/PauseTasks.h"
#include "opponent/ComputerFixture.h"
#include "platform/Widgets.h"
#include "ui/DialogDebugAI.h"
#include "ui/InfoAI.h"

namespace pelumo::test {
namespace {

using ComputerMove = ComputerFixture;

// Sets the candidates by hand, so that the action is tested apart from the rating and choosing
// that MakeAIMove does before it. The selection, the highlight and the pause task are there as
// soon as the call returns; the bridge is taken later, while the match runs.
TEST_F(ComputerMove, OneCardSelectsLightsOneBridgeAndOccupiesItASecondLater) {
    BlackToMove();
    EmptyHand(Black());
    CardAI& card = Give(Black(), "DUDA");
    // A second card that must stay: the hand goes from 2 cards to 1, so the move costs exactly the
    // card it played.
    Give(Black(), "ZOKI");
    Rules().CardCandidate0 = &card;
    Rules().BridgeCandidate0 = &Bridge("DUDAJOJO");
    Rules().BridgeCandidate1 = &Bridge("PELUDUDA");  // cleared by the action

    Rules().ActionRulePlayOneCard();
    EXPECT_TRUE(Rules().ActionDone);
    EXPECT_TRUE(card.Selected);
    EXPECT_EQ(Lit("occupy"), std::vector<std::string>{"DUDAJOJO"});
    EXPECT_EQ(Task(kTaskComputerPlayOneCard), 1);
    EXPECT_EQ(Rules().BridgeCandidate1, nullptr);

    // Brackets the delay: nothing is taken at 0.9 s, and at 0.9 + 0.2 = 1.1 s the bridge is black,
    // the card is discarded, and the candidates and the pause task are cleared.
    RunFor(0.9);
    EXPECT_EQ(Bridge("DUDAJOJO").State, "sleep");
    RunFor(0.2);
    EXPECT_EQ(Bridge("DUDAJOJO").State, "black");
    EXPECT_EQ(card.CardStatus, "Discarded");
    EXPECT_EQ(Black().NrOfCards(), 1);
    EXPECT_EQ(Rules().CardCandidate0, nullptr);
    EXPECT_EQ(Rules().BridgeCandidate0, nullptr);
    EXPECT_EQ(Task(kTaskComputerPlayOneCard), 0);
}

// A bridge alone is not enough. Without a card the action returns before it selects, takes a pause
// task or sets ActionDone.
TEST_F(ComputerMove, OneCardWithoutACandidateDoesNothing) {
    BlackToMove();
    Rules().CardCandidate0 = nullptr;
    Rules().BridgeCandidate0 = &Bridge("DUDAJOJO");
    Rules().ActionRulePlayOneCard();
    EXPECT_FALSE(Rules().ActionDone);
    EXPECT_EQ(Task(kTaskComputerPlayOneCard), 0);
    EXPECT_EQ(Bridge("DUDAJOJO").State, "sleep");
}

// No candidates are set here: the action finds the pair for white's bridge itself. NUFA is
// selected within the call and SEBA about half a second later, which lights the bridge for
// destroying; by about one second the stick is gone and both cards are spent.
TEST_F(ComputerMove, TwoCardsSelectOneThenTheOtherThenDestroy) {
    BlackToMove();
    EmptyHand(Black());
    EmptyHand(White());
    Bridge("SEBANUFA").ShowStick("white", true);
    CardAI& first = Give(Black(), "NUFA");
    CardAI& second = Give(Black(), "SEBA");
    Give(White(), "PELU");
    Black().AINeglect = 0;  // the character may overlook the best bridges

    Rules().ActionRulePlayTwoCards();
    EXPECT_TRUE(Rules().ActionDone);
    EXPECT_TRUE(first.Selected);
    EXPECT_FALSE(second.Selected);
    // The target of a two-card move is kept in BridgeCandidate1, while the one-card move reads
    // BridgeCandidate0. Both moves hold the same pause task.
    EXPECT_EQ(Rules().BridgeCandidate1, &Bridge("SEBANUFA"));
    EXPECT_EQ(Task(kTaskComputerPlayOneCard), 1);

    RunFor(0.55);
    EXPECT_TRUE(second.Selected);
    EXPECT_EQ(HighlightOf("SEBANUFA"), "destroy");
    EXPECT_EQ(Bridge("SEBANUFA").State, "white");

    RunFor(0.5);
    EXPECT_EQ(Bridge("SEBANUFA").State, "sleep");
    EXPECT_EQ(Black().NrOfCards(), 0);
    EXPECT_EQ(Task(kTaskComputerPlayOneCard), 0);
}

// With a single card in hand no pair can be made, so the action goes on to play the one-card
// candidates, which must still be set at that point. The card is selected in the same call,
// without an extra wait.
TEST_F(ComputerMove, TwoCardsWhosePairHasGoneFallBackOnTheOneCardMove) {
    BlackToMove();
    EmptyHand(Black());
    CardAI& card = Give(Black(), "DUDA");
    Rules().CardCandidate0 = &card;
    Rules().BridgeCandidate0 = &Bridge("PELUDUDA");

    Rules().ActionRulePlayTwoCards();
    EXPECT_TRUE(card.Selected);
    EXPECT_EQ(Lit("occupy"), std::vector<std::string>{"PELUDUDA"});
    RunFor(1.1);
    EXPECT_EQ(Bridge("PELUDUDA").State, "black");
    RunUntilIdle();
    EXPECT_EQ(Task(kTaskComputerPlayOneCard), 0);
}

// The search has to pass over PELU, the first card in the hand, and go on to JOJO rather than give
// up at the first card that does not fit. This move holds a pause task of its own.
TEST_F(ComputerMove, PlayRandomCardPlaysTheFirstCardThatFitsOnItsFirstFreeBridge) {
    BlackToMove();
    EmptyHand(Black());
    for (const char* bridge : {"PELUDUDA", "PELUTAVA"})
        Bridge(bridge).ShowStick("white", true);
    Give(Black(), "PELU");  // no free bridge left at PELU
    CardAI& fits = Give(Black(), "JOJO");
    Rules().ActionRulePlayRandomCard();
    EXPECT_TRUE(fits.Selected);
    EXPECT_EQ(Task(kTaskComputerPlayRandomCard), 1);
    RunFor(1.1);
    EXPECT_EQ(Bridge("DUDAJOJO").State, "black");
    EXPECT_EQ(Task(kTaskComputerPlayRandomCard), 0);
}

// Repeats the discard from the same hand of three and gathers the indices taken. The set must come
// out as exactly 0 and 1: index 2 is spared, and both others do get chosen. If the two are equally
// likely, 40 rounds leave next to no chance of missing one.
TEST_F(ComputerMove, DiscardNeverChoosesTheLastCardOfTheHand) {
    BlackToMove();
    EmptyHand(Black());
    std::vector<CardAI*> hand{&Give(Black(), "PELU"), &Give(Black(), "DUDA"),
                              &Give(Black(), "JOJO")};
    std::set<int> chosen;
    for (int round = 0; round < 40; ++round) {
        Rules().ActionRuleDiscardCard();
        // Stays -1 when no card was selected, which the assertion below catches before the value
        // is used as an index.
        int index = -1;
        for (int i = 0; i < 3; ++i)
            if (hand[static_cast<size_t>(i)]->Selected)
                index = i;
        ASSERT_NE(index, -1);
        chosen.insert(index);
        EXPECT_EQ(Task(kTaskComputerDiscard), 1);
        RunFor(1.1);
        EXPECT_EQ(Task(kTaskComputerPlayOneCard), 0);
        CardAI* gone = hand[static_cast<size_t>(index)];
        EXPECT_EQ(gone->CardStatus, "Discarded");
        RunUntilIdle();
        // Back into its place in the hand for the next draw.
        hand.erase(hand.begin() + index);
        hand.insert(hand.begin() + index, gone);
        // Moves all three cards in the order of the vector, not just the discarded one, so that
        // JOJO is the last card of the hand again in the next round.
        for (CardAI* card : hand)
            MoveCard(*card, Black().Object(), "PlayerCard");
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1}));
}

// The last card is spared only while there are others: a lone card is taken. Keeping one card at
// the end of a turn is therefore not a rule of this action.
TEST_F(ComputerMove, DiscardFromOneCardTakesItAndFromNoneDoesNothing) {
    BlackToMove();
    EmptyHand(Black());
    Rules().ActionRuleDiscardCard();
    EXPECT_FALSE(Rules().ActionDone);
    EXPECT_EQ(Task(kTaskComputerDiscard), 0);

    CardAI& only = Give(Black(), "PELU");
    Rules().ActionRuleDiscardCard();
    EXPECT_TRUE(Rules().ActionDone);
    EXPECT_TRUE(only.Selected);
    RunUntilIdle();
    EXPECT_EQ(only.CardStatus, "Discarded");
    EXPECT_EQ(Task(kTaskComputerDiscard), 0);
}

TEST_F(ComputerMove, DrawsWithAFullHandDoNothing) {
    BlackToMove();
    while (Black().NrOfCards() < 5)
        MoveCard(*Game().Deck->DrawCard(), Black().Object(), "PlayerCard");
    // Counted after the hand is filled, since filling it takes cards from the deck.
    const int deck = Game().Deck->NrOfCards();
    const int open = Game().OpenCards->NrOpenCards();
    Rules().ActionRuleDrawCardFromDeck();
    Rules().ActionRuleDrawOpenCard();
    EXPECT_FALSE(Rules().ActionDone);
    // Leaves time for a late draw or hand-over to show itself.
    RunFor(3);
    EXPECT_EQ(Black().NrOfCards(), 5);
    EXPECT_EQ(Game().Deck->NrOfCards(), deck);
    EXPECT_EQ(Game().OpenCards->NrOpenCards(), open);
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    EXPECT_FALSE(Game().Paused);
}

TEST_F(ComputerMove, DrawFromDeckTakesTheTopCardAndEndsTheTurn) {
    BlackToMove();
    // Only looks at the top card: it stays in the deck until it is moved, so the action must take
    // this very card.
    CardAI* top = Game().Deck->DrawCard();
    ASSERT_NE(top, nullptr);
    Rules().ActionRuleDrawCardFromDeck();
    EXPECT_TRUE(Rules().ActionDone);
    EXPECT_EQ(top->Object().Parent(), &Black().Object());
    EXPECT_EQ(Task(kTaskComputerDrawFromDeck), 0);
    // Nothing here ends the turn by hand; the draw itself passes the move to white.
    RunFor(1.5);
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

TEST_F(ComputerMove, DrawOpenCardWithoutAWishTakesTheFirstOpenCard) {
    BlackToMove();
    for (BridgeAI* bridge : Rules().Bridges())
        bridge->ShowStick("black", true);  // nothing left to want a card for
    CardAI* first = Game().OpenCards->Card(0);
    ASSERT_NE(first, nullptr);
    Rules().ActionRuleDrawOpenCard();
    EXPECT_TRUE(Rules().ActionDone);
    EXPECT_EQ(first->Object().Parent(), &Black().Object());
}

TEST_F(ComputerMove, DrawOpenCardWithNothingToDrawDoesNothing) {
    BlackToMove();
    EmptyPiles();
    const int hand = Black().NrOfCards();
    Rules().ActionRuleDrawOpenCard();
    EXPECT_FALSE(Rules().ActionDone);
    EXPECT_EQ(Black().NrOfCards(), hand);
    EXPECT_EQ(Task(kTaskComputerDrawOpenCard), 0);
}

TEST_F(ComputerMove, PassIsRefusedRightAfterAPassWhileACardCanBePlayed) {
    BlackToMove();
    EmptyHand(Black());
    Give(Black(), "PELU");
    // A count of 0 stands for a turn that was just passed. With PELU still playable the pass is
    // refused at 0 and allowed at 1.
    Game().ButtonEndTurn->TurnsPassed = 0;
    Rules().ActionRulePassTurn();
    EXPECT_FALSE(Rules().ActionDone);
    RunFor(2);
    EXPECT_EQ(Game().CurrentPlayer, &Black());

    Game().ButtonEndTurn->TurnsPassed = 1;
    Rules().ActionRulePassTurn();
    EXPECT_TRUE(Rules().ActionDone);
    RunUntilIdle();
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

TEST_F(ComputerMove, DebugModeHoldsEachMoveUntilTheStepButtonIsPressed) {
    BlackToMove();
    Game().DebugModeOn = true;
    ASSERT_NE(Rules().ButtonDebugMove, nullptr);
    Rules().ButtonDebugMove->Paused = true;
    Rules().MakeAIMove();
    // Time alone does not release the move: its pause task is still held after 3 s, and no action
    // has been made.
    RunFor(3);
    EXPECT_EQ(Task(kTaskComputerMove), 1);
    EXPECT_FALSE(Rules().ActionDone);

    Rules().ButtonDebugMove->Paused = false;
    RunFor(1.05);
    EXPECT_EQ(Task(kTaskComputerMove), 0);
    EXPECT_TRUE(Rules().ButtonDebugMove->Paused);  // the next move waits again
    EXPECT_TRUE(Rules().ActionDone);
}

// While a move waits for the step button, debug mode shows the rating the computer gave each
// bridge beside it, and nothing beside a bridge it rated naught.
TEST_F(ComputerMove, DebugModeWritesTheRatingOfEveryBridgeWhileTheMoveWaits) {
    BlackToMove();
    Game().DebugModeOn = true;
    ASSERT_NE(Game().DialogDebug, nullptr);
    Game().DialogDebug->Follow();
    Rules().ButtonDebugMove->Paused = true;
    Rules().MakeAIMove();
    RunFor(1);
    int rated = 0;
    // Each line is checked against the rating its bridge holds now, which works because the
    // waiting move has rated the bridges but not yet acted.
    for (const auto& [name, line] : Game().DialogDebug->Info) {
        ASSERT_NE(line->Text, nullptr) << name;
        const float rating = Bridge(name).Relevancy;
        if (rating == 0) {
            EXPECT_EQ(line->Text->text, "") << name;
            continue;
        }
        ++rated;
        // The tolerance leaves room for a text of two decimals, which is off by at most 0.005:
        // 1.236 written as 1.24 differs by 0.004.
        EXPECT_NEAR(std::stof(line->Text->text), rating, 0.006f) << name;
    }
    // Without this the test would also pass if every rating were 0 and every text empty.
    EXPECT_GT(rated, 0) << "the computer rated no bridge";
}

TEST_F(ComputerMove, OneMoveRatesChoosesAndActsWithoutDebugMode) {
    BlackToMove();
    EmptyHand(Black());
    EmptyPiles();  // nothing to draw: the occupy is the only move rated above 0
    Black().AINeglect = 0;
    Give(Black(), "ZOKI");
    Rules().MakeAIMove();
    EXPECT_TRUE(Rules().ActionDone);
    EXPECT_NE(Rules().BridgeCandidate0, nullptr);
    // The name is copied now because the candidate is set back to null once the bridge has been
    // taken.
    const std::string target = Rules().BridgeCandidate0->Object().Name();
    EXPECT_NE(target.find("ZOKI"), std::string::npos);
    EXPECT_EQ(Task(kTaskComputerMove), 0);
    RunUntilIdle();
    EXPECT_EQ(Bridge(target).State, "black");
}

}  // namespace
}  // namespace pelumo::test
