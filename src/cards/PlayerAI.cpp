// A player's hand: selecting, drawing, dealing, discarding and the shade over cards that may not
// be played.
#include "cards/PlayerAI.h"

#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTaskHold.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "ui/MessageAI.h"

namespace pelumo {

void PlayerAI::Awake() {
    MadeFinalMove = false;
    CardDiscardedInTurn = false;
    CardPlayedInTurn = false;
    NrSelectedCards = 0;
    Game = GetScene().FindObjectOfType<GameAI>();
    AvatarSpriteBlack = GetScene().FindComponent<Sprite>("PSpriteBlack");
    AvatarTextureBlack = GetScene().FindComponent<Photo>("PTextureBlack");
    AvatarTextureWhite = GetScene().FindComponent<Photo>("PTextureWhite");
    GameHub = GetScene().FindComponent<GameHubAI>("GameHub");
    // The wide phone screen leaves room to spread the hand.
    if (GetEngine().GetDevice().ScreenWidth() == kLogicalScreenWidth)
        Spacer = 1.2f;
}

// The hand is read from the object's children on each call, so there is no separate list to keep
// in step: reparenting a card is what puts it into the hand or takes it out.
std::vector<CardAI*> PlayerAI::Cards() const {
    return CardsOf(Object());
}

int32_t PlayerAI::NrOfCards() const {
    return CountCardsOf(Object());
}

void PlayerAI::SelectCard(CardAI* Card) {
    // A second call for a selected card must do nothing, or NrSelectedCards would count it twice
    // and the replay would get a second step.
    if (!Card || Card->Selected)
        return;
    Card->Selected = true;
    Game->AddReplayStep("C", &Card->Object());
    ++NrSelectedCards;
    GetEngine()
        .Animations()
        .MoveAxis(Card->Object(), 0, static_cast<float>(Side) * kSelectedX, 0.7)
        .SetEase(Ease::EaseOutCubic);
}

void PlayerAI::DeselectCard(CardAI* Card) {
    if (!Card || !Card->Selected)
        return;
    Card->Selected = false;
    --NrSelectedCards;
    // The card goes back to the hand's resting x: with Side 1 and Spacer 1.2 that is 6.96, against
    // 5.2 while selected.
    GetEngine()
        .Animations()
        .MoveAxis(Card->Object(), 0, Spacer * static_cast<float>(Side) * 5.8f, 0.7)
        .SetEase(Ease::EaseOutCirc);
    Game->RemoveReplayStep(Card->Object().Name());
}

void PlayerAI::DeselectCards() {
    for (CardAI* card : Cards())
        DeselectCard(card);
}

Routine PlayerAI::DrawCard(CardAI* Card) {
    // The round's last draw hands the turn over behind the round-score dialog, also when the
    // next round has begun meanwhile; never in the next match.
    const MatchTicket ticket = MatchTicket::ForMatch(*Game);
    Game->AddPauseTask(kTaskPlayerDraw);
    // The selection is dropped before any test, so it is lost even when the draw is then refused.
    DeselectCards();
    if (!Card) {
        Log::Warn("PlayerAI: there is no card to draw");
    } else if (!HandIsFull()) {
        // The card must leave the deck before ShowCardsInDeck, which refreshes the count and
        // restacks what is left.
        Card->CardStatus = kStatusPlayerCard;
        Card->Object().SetParent(&Object());
        if (Game->Deck)
            Game->Deck->ShowCardsInDeck();
        ShowCards();
        if (!co_await ticket.Wait(kHandLayoutSeconds))
            co_return ticket.RemovePauseTask(kTaskPlayerDraw);
        // A draw is a whole turn.
        Game->ChangeTurn();
    } else {
        // A full hand refuses the card and the turn does not change, so the player can still do
        // something else.
        if (Game->Message)
            Game->Message->Announce(kTextHandFull, 2);
        Game->CheckTip(4);
    }
    Game->RemovePauseTask(kTaskPlayerDraw);
}

void PlayerAI::DrawCards() {
    const PauseTaskHold hold(*Game, kTaskPlayerDrawCards);
    int32_t inHand = NrOfCards();
    if (inHand <= 2 && Game->Deck) {
        // inHand is taken once, before the loop, since the hand grows with each pass: one card in
        // hand gives 3 - 1 = 2 draws.
        for (int32_t k = 0; k < 3 - inHand; ++k) {
            CardAI* card = Game->Deck->DrawCard();
            if (!card)
                continue;
            card->CardStatus = kStatusPlayerCard;
            // The deck's DrawCard only names the next card; this reparenting removes it, and
            // without it the next pass would get the same card again.
            card->Object().SetParent(&Object());
        }
    }
}

Routine PlayerAI::DiscardCard(CardAI* Card) {
    Game->AddPauseTask(kTaskDiscardCard);
    if (Card && Card->Selected && Game->Discarded) {
        Tweens& anim = GetEngine().Animations();
        // Place and angle are asked before the card joins the pile, because the pile tests its own
        // count for the first card. Ask for the place once per card: on a pile that holds cards,
        // each call raises the height by 0.05.
        Vec3 place = Game->Discarded->GetNewPosition();
        float angle = Game->Discarded->GetNewRotation();
        anim.Move(Card->Object(), place, kDiscardFlightSeconds).SetEase(Ease::EaseOutCirc);
        anim.RotateAxis(Card->Object(), 1, angle, kDiscardFlightSeconds).SetEase(Ease::EaseOutCirc);
        Card->Selected = false;
        Card->CardStatus = kStatusDiscarded;
        Card->Object().SetParent(&Game->Discarded->Object());
        // The count is lowered here and not through DeselectCard, which would slide the card back
        // to the hand and remove its replay step.
        --NrSelectedCards;
        Game->LightForSelection();
    }
    // A missing row or deck counts as empty.
    bool rowEmpty = !Game->OpenCards || !Game->OpenCards->CardsLeft();
    bool deckEmpty = !Game->Deck || !Game->Deck->CardsLeft();
    if (Game->CurrentRound == 3 && rowEmpty && deckEmpty)
        MadeFinalMove = true;
    const MatchTicket ticket = MatchTicket::ForMatch(*Game);
    co_await Wait(kDiscardFlightSeconds);
    ticket.RemovePauseTask(kTaskDiscardCard);
}

void PlayerAI::DiscardSelectedCards() {
    // Take the hand before the first card leaves it, so no selected card is passed over.
    std::vector<CardAI*> hand = Cards();
    for (CardAI* card : hand) {
        // The discards are not awaited, so the cards fly together rather than one after another.
        if (card->Selected)
            DiscardCard(card);
    }
}

Routine PlayerAI::DiscardSelectedCards(bool FaceDown) {
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    Game->AddPauseTask(kTaskDiscardSelected);
    if (FaceDown) {
        CardDiscardedInTurn = true;
        for (CardAI* card : Cards()) {
            if (card->Selected)
                GetEngine()
                    .Animations()
                    .RotateAxis(card->Object(), 2, 0, kFaceDownSeconds)
                    .SetEase(Ease::EaseOutCirc);
        }
    }
    // This wait also runs for a face-up discard. If the round has moved on meanwhile, the cards
    // stay in the hand.
    if (!co_await ticket.Wait(kFaceDownSeconds))
        co_return ticket.RemovePauseTask(kTaskDiscardSelected);
    DiscardSelectedCards();
    // The cards left close up in their fan at once, not only when the turn changes.
    LayOutHand(kHandLayoutSeconds);
    // This task can end while cards are still flying, since each DiscardCard holds its own.
    Game->RemovePauseTask(kTaskDiscardSelected);
}

void PlayerAI::EnableCards() {
    for (CardAI* card : Cards()) {
        if (card->Mask)
            card->Mask->SetActive(false);
    }
}

void PlayerAI::DisableCards() {
    for (CardAI* card : Cards()) {
        // Selected is cleared directly, so unlike DeselectCard this neither moves the card nor
        // touches its replay step.
        card->Selected = false;
        if (card->Mask)
            card->Mask->SetActive(true);
    }
    NrSelectedCards = 0;
}

void PlayerAI::Reset() {
    MadeFinalMove = false;
    CardDiscardedInTurn = false;
    CardPlayedInTurn = false;
    // Only the counter is cleared, so no hand card may still be selected here: deselecting it
    // later would take the count to -1.
    NrSelectedCards = 0;
}

}  // namespace pelumo
