// The computer's moves carried out through the same touches, selections and button presses
// that a human player uses, each action holding the match while it works.
#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonDebugMoveAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "rules/ComputerChoice.h"

namespace pelumo {

namespace {

// Touches a card as a finger would, on its face.
void TouchCard(GameAI& game, CardAI& card) {
    // A card without a front object is touched on its own object instead.
    if (GameObject* front = card.Front())
        game.CardTouched(front);
    else
        game.CardTouched(&card.Object(), false);
}

// Touches a bridge's highlight; the computer's touch acts even while the match is held.
void TouchBridge(GameAI& game, BridgeAI& bridge) {
    // A bridge without a highlight takes no touch, and the caller is not told.
    if (HighlightAI* highlight = bridge.GetHighlight())
        game.HighlightTouched(&highlight->Object(), false);
}

}  // namespace

// Selects without a touch. The rules hear of the card first, and only if it has a rules id and is
// not selected yet, so that a card already chosen is not reported twice; the scene's own selection
// follows in either case.
void RulesAI::SelectForMove(CardAI* card) {
    if (!card)
        return;
    if (std::optional<rules::CardId> id = Game->RulesCard(*card); id && !card->Selected)
        Game->ApplyMove(rules::Move::Select(*id));
    Computer->SelectCard(card);
}

// Weighs the position, then starts one action. The action routines are started without being
// awaited, so this one may end while an action is still between two touches; that is why each of
// them that waits takes a ticket and a pause task of its own.
Routine RulesAI::MakeAIMove() {
    BridgeCandidate0 = nullptr;
    BridgeCandidate1 = nullptr;
    BridgeCandidate2 = nullptr;
    // Taken before the first wait, so that it stands for the round in which the move began. When a
    // wait on it fails, the routine gives up its pause task through the ticket and does nothing
    // more.
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    Game->AddPauseTask(kTaskComputerMove);
    DetermineRelevancy();

    // In debug mode every move waits for a press of the step button.
    while (ButtonDebugMove && ButtonDebugMove->Paused && Game->DebugModeOn) {
        // The button is looked at once a second, so a press may take up to a second to show.
        if (!co_await ticket.Wait(1))
            co_return ticket.RemovePauseTask(kTaskComputerMove);
    }
    // Set again for the next move, also outside debug mode, so that switching the mode on later
    // starts with a wait.
    if (ButtonDebugMove)
        ButtonDebugMove->Paused = true;

    ++NrMovesChosen;
    // True means that an action has already been started, so choosing another below would make two
    // moves at once.
    if (PlayRandomMove()) {
        Game->RemovePauseTask(kTaskComputerMove);
        co_return;
    }
    switch (DetermineAction()) {
        case ActionType::PlayOneCard:
            ActionRulePlayOneCard();
            break;
        case ActionType::PlayTwoCards:
            ActionRulePlayTwoCards();
            break;
        case ActionType::PlayRandomCard:
            ActionRulePlayRandomCard();
            break;
        case ActionType::DiscardCard:
            ActionRuleDiscardCard();
            break;
        case ActionType::PassTurn:
            ActionRulePassTurn();
            break;
        case ActionType::DrawOpenCard:
            ActionRuleDrawOpenCard();
            break;
        case ActionType::DrawCardFromDeck:
            ActionRuleDrawCardFromDeck();
            break;
    }
    Game->RemovePauseTask(kTaskComputerMove);
}

// Plays the pair left in CardCandidate0 and BridgeCandidate0, by touching the card and, a second
// later, the bridge.
Routine RulesAI::ActionRulePlayOneCard() {
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    Game->AddPauseTask(kTaskComputerPlayOneCard);
    // With the other candidates cleared only the chosen bridge lights up.
    BridgeCandidate1 = nullptr;
    BridgeCandidate2 = nullptr;
    // Held in locals across the wait, because a new MakeAIMove clears the bridge candidates.
    CardAI* card = CardCandidate0;
    BridgeAI* bridge = BridgeCandidate0;
    // With half a pair nothing is touched and ActionDone is left as it was.
    if (!card || !bridge) {
        Game->RemovePauseTask(kTaskComputerPlayOneCard);
        co_return;
    }
    ActionDone = true;
    TouchCard(*Game, *card);
    if (!co_await ticket.Wait(1))
        co_return ticket.RemovePauseTask(kTaskComputerPlayOneCard);
    TouchBridge(*Game, *bridge);
    // Cleared only after the touch, since the chosen bridge has to stay a candidate to be lit
    // until then.
    BridgeCandidate0 = nullptr;
    CardCandidate0 = nullptr;
    Game->RemovePauseTask(kTaskComputerPlayOneCard);
}

Routine RulesAI::ActionRulePlayTwoCards() {
    // The destroy shares the one-card task name, so whatever waits for one waits for both.
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    Game->AddPauseTask(kTaskComputerPlayOneCard);
    // The board may have changed since the move was chosen, so the pair is chosen again.
    const std::pair<CardAI*, CardAI*> pair = DetermineBestTwoCards();
    // Without a pair the move falls back to whatever single card and bridge are still the first
    // candidates.
    if (!pair.first || !pair.second) {
        ActionRulePlayOneCard();
        Game->RemovePauseTask(kTaskComputerPlayOneCard);
        co_return;
    }
    // Read before the waits, during which the member may be cleared.
    BridgeAI* target = BridgeCandidate1;
    ActionDone = true;
    SelectForMove(pair.first);
    if (!co_await ticket.Wait(0.5))
        co_return ticket.RemovePauseTask(kTaskComputerPlayOneCard);
    SelectForMove(pair.second);
    // Bridges and discard pile are lit once, when both cards are selected, and not after the
    // first.
    if (Game->BridgesController)
        Game->BridgesController->HighlightBridges();
    if (Game->Discarded)
        Game->Discarded->Highlight();
    if (!co_await ticket.Wait(0.5))
        co_return ticket.RemovePauseTask(kTaskComputerPlayOneCard);
    if (target)
        TouchBridge(*Game, *target);
    Game->RemovePauseTask(kTaskComputerPlayOneCard);
}

// Goes through the same steps as ActionRulePlayTwoCards, but with the cards and the bridge given,
// so nothing is chosen again. The bridge must not be null, as it is touched without a check.
Routine RulesAI::ActionRuleDestroyWith(CardAI* First, CardAI* Second, BridgeAI* Bridge) {
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    Game->AddPauseTask(kTaskComputerPlayOneCard);
    ActionDone = true;
    SelectForMove(First);
    if (!co_await ticket.Wait(0.5))
        co_return ticket.RemovePauseTask(kTaskComputerPlayOneCard);
    SelectForMove(Second);
    if (Game->BridgesController)
        Game->BridgesController->HighlightBridges();
    if (Game->Discarded)
        Game->Discarded->Highlight();
    if (!co_await ticket.Wait(0.5))
        co_return ticket.RemovePauseTask(kTaskComputerPlayOneCard);
    TouchBridge(*Game, *Bridge);
    Game->RemovePauseTask(kTaskComputerPlayOneCard);
}

bool RulesAI::PlayRandomMove() {
    const int32_t chance = Computer ? Profile().randomMoveChance : 0;
    // The upper bound of Range is left out: with a chance of 30 the rolls 0 to 29 go on to a
    // random move and 30 to 99 return to the weighed choice. A chance of 0 ends the test before a
    // number is drawn from the match's random source.
    if (chance <= 0 || Game->MatchRandom().Range(0, 100) >= chance)
        return false;
    CardAI* top = Game->Deck ? Game->Deck->DrawCard() : nullptr;
    SeePosition(top != nullptr);
    const std::vector<rules::ComputerChoice> moves =
        rules::EveryAction(Index().Board(), position_, top != nullptr);
    // Returning false sends MakeAIMove on to DetermineAction.
    if (moves.empty())
        return false;
    // With 7 moves the index runs from 0 to 6.
    const rules::ComputerChoice& move = moves[static_cast<size_t>(
        Game->MatchRandom().Range(0, static_cast<int32_t>(moves.size())))];
    const std::string who = Computer->ProfileName;
    switch (move.action) {
        case ActionType::PlayOneCard:
            // Has to come first, since the message below reads both candidates without a null
            // check and ActionRulePlayOneCard plays them.
            KeepOneCard(*move.oneCard);
            Game->ShowShortMessage(who + " " + Game->Localize(kTextPlays) + " " +
                                   CardCandidate0->CardName + " > " +
                                   BridgeName(BridgeCandidate0->Object().Name()));
            ActionRulePlayOneCard();
            return true;
        case ActionType::PlayTwoCards: {
            BridgeAI* bridge = Bridges()[move.twoCards->bridge];
            Game->ShowShortMessage(who + " " + Game->Localize(kTextDestroysBridge) + " " +
                                   BridgeName(bridge->Object().Name()));
            // The choice names its cards by their places in position_.hand, so position_ must
            // still be the one that EveryAction was given.
            ActionRuleDestroyWith(SeenCardAt(position_.hand[move.twoCards->first]),
                                  SeenCardAt(position_.hand[move.twoCards->second]), bridge);
            return true;
        }
        // Whatever is not one of the two plays is taken as a draw, so move.draw must hold a value
        // here.
        default: {
            CardAI* card = DrawnCard(*move.draw);
            Game->ShowShortMessage(who + " " + Game->Localize(kTextDrawsCard) + " " +
                                   card->CardName);
            ActionDone = true;
            // A draw is a single touch with no wait, so it needs no task of its own: MakeAIMove's
            // still holds the match.
            TouchCard(*Game, *card);
            return true;
        }
    }
}

// Rolls nothing: the first card in hand order that has a bridge goes to the first bridge found for
// it.
Routine RulesAI::ActionRulePlayRandomCard() {
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    Game->AddPauseTask(kTaskComputerPlayRandomCard);
    for (CardAI* card : Computer->Cards()) {
        const std::vector<BridgeAI*> bridges = GetBridgesForCard(card->CardName);
        if (bridges.empty())
            continue;
        BridgeAI* bridge = bridges.front();
        ActionDone = true;
        TouchCard(*Game, *card);
        if (!co_await ticket.Wait(1))
            co_return ticket.RemovePauseTask(kTaskComputerPlayRandomCard);
        TouchBridge(*Game, *bridge);
        Game->RemovePauseTask(kTaskComputerPlayRandomCard);
        // Leaves the loop for good, as the hand may have changed during the wait and must not be
        // walked further.
        co_return;
    }
    Game->RemovePauseTask(kTaskComputerPlayRandomCard);
}

Routine RulesAI::ActionRuleDiscardCard() {
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    Game->AddPauseTask(kTaskComputerDiscard);
    const int32_t n = Computer->NrOfCards();
    if (n <= 0) {
        Game->RemovePauseTask(kTaskComputerDiscard);
        co_return;
    }
    // Only counts the case; the discard goes ahead all the same.
    if (!CannotPlayACard(Computer))
        ++NrDiscardsWhilePlayable;
    // The newest card, last in the hand, is never the one thrown away.
    const int32_t index = n >= 2 ? Game->MatchRandom().Range(0, n - 1) : 0;
    // With 5 cards the index is 0 to 3, so the one at 4 stays; a single card has index 0 and goes.
    CardAI* card = Computer->Cards()[static_cast<size_t>(index)];
    ActionDone = true;
    SelectForMove(card);
    if (!co_await ticket.Wait(1))
        co_return ticket.RemovePauseTask(kTaskComputerDiscard);
    // The card may have left the hand during the wait, and is then neither reported to the rules
    // nor discarded.
    if (card->Object().Parent() == &Computer->Object()) {
        if (std::optional<rules::CardId> id = Game->RulesCard(*card))
            Game->ApplyMove(rules::Move::DiscardOne(*id));
        Computer->DiscardCard(card);
    }
    Game->RemovePauseTask(kTaskComputerDiscard);
}

void RulesAI::ActionRulePassTurn() {
    ButtonEndTurnAI* button = Game->ButtonEndTurn;
    // Asked before ActionDone is set, so that a press the button would refuse does not count as an
    // action.
    if (!button || button->WouldRefuse())
        return;
    ActionDone = true;
    button->EndTurn();
}

void RulesAI::ActionRuleDrawCardFromDeck() {
    Game->AddPauseTask(kTaskComputerDrawFromDeck);
    CardAI* top = Game->Deck ? Game->Deck->DrawCard() : nullptr;
    // A hand of 4 still draws and one of 5 does not; then, as with an empty deck, ActionDone stays
    // as it was.
    if (Computer->NrOfCards() < 5 && top) {
        ActionDone = true;
        TouchCard(*Game, *top);
    }
    Game->RemovePauseTask(kTaskComputerDrawFromDeck);
}

void RulesAI::ActionRuleDrawOpenCard() {
    Game->AddPauseTask(kTaskComputerDrawOpenCard);
    if (Computer->NrOfCards() >= 5) {
        Game->RemovePauseTask(kTaskComputerDrawOpenCard);
        return;
    }
    CardAI* card = DetermineBestCardToDraw();
    // When no card stands out as the best, the first open one is taken, if there is one.
    if (!card && Game->OpenCards)
        card = Game->OpenCards->Card(0);
    if (card) {
        ActionDone = true;
        TouchCard(*Game, *card);
    }
    Game->RemovePauseTask(kTaskComputerDrawOpenCard);
}

}  // namespace pelumo
