// The random player on the table: the rules' random player's choice on the match as the rules
// hold it, made through the game's own operations (or touches).
#include "autoplay/RandomPlayer.h"

#include <vector>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "rules/RandomPlayer.h"

namespace pelumo {

namespace {
// Returns the card of the table that is `card` of the rules, among a container's cards.
CardAI* CardOnTable(const GameObject& container, const rules::BoardLayout& layout,
                    rules::CardId card) {
    const std::string& unique = layout.CardOf(card).uniqueName;
    for (CardAI* c : CardsOf(container)) {
        if (c->UniqueCardName == unique)
            return c;
    }
    return nullptr;
}

// Returns the highlight of the table's bridge that is `bridge` of the rules.
GameObject* HighlightOnTable(const GameAI& game, const rules::BoardLayout& layout,
                             rules::BridgeId bridge) {
    for (BridgeAI* b : game.BridgesController->Bridges()) {
        if (b->Object().Name() == layout.BridgeName(bridge)) {
            HighlightAI* highlight = b->GetHighlight();
            return highlight ? &highlight->Object() : nullptr;
        }
    }
    return nullptr;
}
}  // namespace

void RandomPlayer::TouchCard(GameAI& game, CardAI* card) {
    if (!touch_) {
        game.CardTouched(card->Front(), true);
        return;
    }
    if (card->CardStatus == kStatusDeck) {
        // A touch anywhere on the draw pile draws its next card: touch the card on top.
        for (CardAI* c : game.Deck->SortedCards()) {
            // The comparison is with the highest card so far, since card is replaced on the way;
            // the loop ends with the topmost one.
            float y = c->Object().GetTransform().Position().y;
            if (y > card->Object().GetTransform().Position().y)
                card = c;
        }
    }
    bool faceUp = card->CardStatus == kStatusPlayerCard || card->CardStatus == kStatusOpenCard;
    GameObject* face = card->Object().FindChild(faceUp ? "Front" : "Back");
    touch_(face ? *face : card->Object());
}

void RandomPlayer::TouchHighlight(GameAI& game, GameObject& highlight) {
    if (touch_) {
        touch_(highlight);
    } else {
        game.HighlightTouched(&highlight, true);
    }
}

bool RandomPlayer::CanAct(const GameAI& game) const {
    return game.CurrentPlayer && game.CurrentPlayer->Color == color_ && !game.Paused &&
           (game.Mode == GameMode::SinglePlayer || game.Mode == GameMode::MultiPlayer);
}

bool RandomPlayer::Make(GameAI& game, const rules::BoardLayout& layout, const rules::Move& move) {
    PlayerAI& me = *game.CurrentPlayer;
    switch (move.kind) {
        case rules::MoveKind::Select:
        case rules::MoveKind::Deselect:
            if (CardAI* card = CardOnTable(me.Object(), layout, move.card)) {
                TouchCard(game, card);
                return true;
            }
            return false;
        case rules::MoveKind::DrawOpenCard:
            if (CardAI* card = CardOnTable(game.OpenCards->Object(), layout, move.card)) {
                TouchCard(game, card);
                return true;
            }
            return false;
        case rules::MoveKind::DrawFromPile:
            if (CardAI* card = game.Deck->DrawCard()) {
                TouchCard(game, card);
                return true;
            }
            return false;
        case rules::MoveKind::Occupy:
        case rules::MoveKind::Destroy:
            if (GameObject* highlight = HighlightOnTable(game, layout, move.bridge)) {
                TouchHighlight(game, *highlight);
                return true;
            }
            return false;
        case rules::MoveKind::Discard:
            if (touch_) {
                touch_(game.Discarded->Object());
            } else {
                game.DiscardPileTouched();
            }
            return true;
        case rules::MoveKind::EndTurn:
            if (!game.ButtonEndTurn)
                return false;
            if (touch_) {
                touch_(game.ButtonEndTurn->Object());
            } else {
                game.ButtonEndTurn->EndTurn();
            }
            return true;
        case rules::MoveKind::DiscardOne:
        case rules::MoveKind::HandOver:
            // The computer's own moves: the random player never makes them.
            return false;
    }
    return false;
}

std::string RandomPlayer::Act(GameAI& game) {
    if (!game.Board || !game.CurrentPlayer)
        return "";
    const rules::BoardLayout& layout = *game.Board;
    // The player reads the match as the rules hold it, which the table shows.
    state_ = game.State;
    const rules::Action action = rules::ChooseRandomAction(layout, state_, random_);
    if (action.Empty())
        return "";
    // Described before the moves change the names of the cards they draw.
    std::string done;
    for (const rules::Move& move : action)
        done += (done.empty() ? "" : ", ") + rules::Describe(layout, state_, move);
    for (const rules::Move& move : action) {
        if (!Make(game, layout, move))
            return "";
    }
    return done;
}

}  // namespace pelumo
