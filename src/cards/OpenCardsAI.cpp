// The open row: dealt from the deck, refilled one card per turn into the place of the card last
// taken, and laid out face up.
#include "cards/OpenCardsAI.h"

#include <algorithm>

#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTaskHold.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"

namespace pelumo {

void OpenCardsAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
}

int OpenCardsAI::NrOpenCards() const {
    return CountCardsOf(Object());
}

bool OpenCardsAI::CardsLeft() const {
    return NrOpenCards() > 0;
}

CardAI* OpenCardsAI::Card(int i) const {
    std::vector<CardAI*> cards = CardsOf(Object());
    if (i < 0 || i >= static_cast<int>(cards.size()))
        return nullptr;
    return cards[static_cast<size_t>(i)];
}

void OpenCardsAI::CreateOpenCards() {
    if (CardsLeft() || !Game || !Game->Deck)
        return;
    for (int k = 0; k < 3; ++k) {
        CardAI* card = Game->Deck->DrawCard();
        if (!card)
            continue;
        card->CardStatus = kStatusOpenCard;
        card->Object().SetParent(&Object());
    }
}

void OpenCardsAI::DrawCard() {
    const PauseTaskHold hold(*Game, kTaskOpenRowDraw);
    if (Game->Deck) {
        if (NrOpenCards() <= 2) {
            // The card keeps its deck status until Show turns it over: that marks it as the
            // one card to move.
            if (CardAI* card = Game->Deck->DrawCard())
                card->Object().SetParent(&Object());
        }
        Game->Deck->ShowCardsInDeck();
    }
    Show(true);
}

void OpenCardsAI::RedealOpenCards() {
    const PauseTaskHold hold(*Game, kTaskRedealOpenRow);
    CreateOpenCards();
    Show();
}

Routine OpenCardsAI::Show() {
    return Show(false);
}

Routine OpenCardsAI::Show(bool OneCard) {
    Tweens& anim = GetEngine().Animations();
    Game->AddPauseTask(kTaskShowOpenRow);
    size_t slot = 0;
    bool moved = false;
    for (CardAI* card : CardsOf(Object())) {
        Vec3 target;
        if (OneCard) {
            if (card->CardStatus == kStatusOpenCard)
                continue;
            card->CardStatus = kStatusOpenCard;
            target = PreviousSlot;
        } else {
            // A row never holds more than three; a fourth would share the last slot.
            target = SlotPositions[std::min(slot, SlotPositions.size() - 1)];
            ++slot;
        }
        anim.Move(card->Object(), target, kRowMoveSeconds).SetEase(Ease::EaseInOutBack);
        anim.RotateAxis(card->Object(), 2, 180, kRowMoveSeconds)
            .SetEase(Ease::EaseInOutCubic)
            .SetDelay(kRowTurnDelaySeconds);
        moved = true;
    }
    const MatchTicket ticket = MatchTicket::ForMatch(*Game);
    if (moved)
        co_await Wait(kRowSettledSeconds);
    ticket.RemovePauseTask(kTaskShowOpenRow);
}

}  // namespace pelumo
