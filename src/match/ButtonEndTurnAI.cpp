// The end-turn button: refuses a second pass in a row while a card can still be played and
// drawn, otherwise ends the turn.
#include "match/ButtonEndTurnAI.h"

#include "board/BridgesControllerAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "opponent/RulesAI.h"
#include "platform/Scene.h"
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"

namespace pelumo {

void ButtonEndTurnAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
}

bool ButtonEndTurnAI::WouldRefuse() const {
    // Asked before Paused, so a replayed pass goes through even while the match is held.
    if (Game->Replaying)
        return false;
    if (Game->Paused)
        return true;
    bool cardLeftToDraw = Game->OpenCards->CardsLeft() || Game->Deck->CardsLeft();
    // Refuses only when all three hold: no turn counted since the last accepted press, a card the
    // player can play, and a card left in the open row or the deck.
    return TurnsPassed <= 0 && !Game->Rules->CannotPlayACard(Game->CurrentPlayer) && cardLeftToDraw;
}

void ButtonEndTurnAI::EndTurn() {
    if (WouldRefuse()) {
        Game->Message->Announce(kTextWaitTurn, 2);
        return;
    }
    // The step, the log entry and the final-move mark all come before ChangeTurn, while
    // CurrentPlayer is still the one who pressed.
    Game->AddReplayStep("E", nullptr);
    if (Game->MatchLog)
        Game->MatchLog->EndedTurn(*Game->CurrentPlayer);
    Game->ApplyMove(rules::Move::EndTurn());
    if (!Game->OpenCards->CardsLeft() && !Game->Deck->CardsLeft()) {
        Game->CurrentPlayer->MadeFinalMove = true;
    }
    Game->CurrentPlayer->DeselectCards();
    Game->Discarded->Highlight();
    Game->BridgesController->HighlightBridges();
    Game->ChangeTurn();
    // Cleared after ChangeTurn, so the count is 0 when the press returns, whatever the change of
    // turn did to it.
    TurnsPassed = 0;
}

}  // namespace pelumo
