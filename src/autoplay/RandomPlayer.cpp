// The random player's choice of move and how it makes it.
#include "autoplay/RandomPlayer.h"

#include <utility>
#include <vector>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"

namespace pelumo {

namespace {
// Makes one random move per call of Act, which tries the kinds of move in turn. Each Try method
// either makes its move, describes it in done and returns true, or returns false so that the next
// kind gets its chance. TryPlay selects cards first and then reads from the lit highlights where
// they may go. All chance comes from random_, so adding, dropping or reordering a draw changes the
// whole game that a seed produces. Act uses CurrentPlayer without a test, so CanAct must hold
// before it is called.
std::vector<HighlightAI*> LitHighlights(GameAI& game, const std::string& state) {
    std::vector<HighlightAI*> lit;
    for (BridgeAI* bridge : game.BridgesController->Bridges()) {
        HighlightAI* h = bridge->GetHighlight();
        if (h && h->State == state)
            lit.push_back(h);
    }
    return lit;
}

// Bridges of the opponent that a pair of cards of islands a and b could destroy.
bool CanDestroyWith(GameAI& game, const std::string& a, const std::string& b,
                    const std::string& mover) {
    for (BridgeAI* bridge : game.BridgesController->Bridges()) {
        const std::string& name = bridge->Object().Name();
        if (bridge->State == kSleep || bridge->State == mover)
            continue;
        // The match is by island names inside the bridge's object name. Two cards of the same
        // island therefore match each opponent bridge whose name contains that island.
        if (name.find(a) != std::string::npos && name.find(b) != std::string::npos)
            return true;
    }
    return false;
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

void RandomPlayer::ClearSelection(GameAI& game, PlayerAI& me) {
    for (CardAI* card : me.Cards()) {
        // Only selected cards are touched, because a touch on an unselected card would select it.
        if (card->Selected)
            TouchCard(game, card);
    }
}

bool RandomPlayer::CanAct(const GameAI& game) const {
    return game.CurrentPlayer && game.CurrentPlayer->Color == color_ && !game.Paused &&
           (game.Mode == GameMode::SinglePlayer || game.Mode == GameMode::MultiPlayer);
}

std::string RandomPlayer::Act(GameAI& game) {
    PlayerAI& me = *game.CurrentPlayer;
    std::string done;
    // About one time in four the first play is skipped, so that the player also draws or discards
    // while it could play.
    bool wantsToPlay = random_.Value() < 0.75f;
    if (wantsToPlay && TryPlay(game, me, done))
        return done;
    if (random_.Value() < 0.12f && TryDiscard(game, me, done))
        return done;
    if (TryDraw(game, me, done))
        return done;
    // A second try for a play that the chance above skipped, reached once drawing is impossible.
    if (TryPlay(game, me, done))
        return done;
    if (TryEndTurn(game, done))
        return done;
    if (TryDiscard(game, me, done))
        return done;
    return "";
}

bool RandomPlayer::TryPlay(GameAI& game, PlayerAI& me, std::string& done) {
    // Together with the test at the start of TryDiscard, this keeps a turn to either plays or
    // discards, not both.
    if (me.CardDiscardedInTurn)
        return false;
    std::vector<CardAI*> hand = me.Cards();
    std::vector<CardAI*> singles;
    std::vector<std::pair<CardAI*, CardAI*>> pairs;
    for (size_t i = 0; i < hand.size(); ++i) {
        if (!game.Rules->GetBridgesForCard(hand[i]->CardName).empty())
            singles.push_back(hand[i]);
        // Starting at i + 1 gives each pair once and never pairs a card with itself: three cards
        // give at most three pairs.
        for (size_t j = i + 1; j < hand.size(); ++j) {
            if (CanDestroyWith(game, hand[i]->CardName, hand[j]->CardName, me.Color)) {
                pairs.emplace_back(hand[i], hand[j]);
            }
        }
    }
    if (singles.empty() && pairs.empty())
        return false;
    // The coin is tossed only when both kinds of move exist; otherwise no random number is used
    // up.
    bool destroy = !pairs.empty() && (singles.empty() || random_.Value() < 0.5f);
    // Cards left selected from before would mix with the new choice and change which highlights
    // light up.
    ClearSelection(game, me);
    std::string state = destroy ? "destroy" : "occupy";
    if (destroy) {
        auto [a, b] =
            pairs[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(pairs.size())))];
        TouchCard(game, a);
        TouchCard(game, b);
        done = "destroys with " + a->CardName + "+" + b->CardName;
    } else {
        CardAI* card =
            singles[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(singles.size())))];
        TouchCard(game, card);
        done = "plays " + card->CardName;
    }
    std::vector<HighlightAI*> lit = LitHighlights(game, state);
    // The lists above only suggest moves; the highlights decide. When none is lit, the selection
    // is undone and the text already in done is overwritten by the next move that succeeds.
    if (lit.empty()) {
        ClearSelection(game, me);
        return false;
    }
    HighlightAI* target =
        lit[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(lit.size())))];
    done += " on " + target->Object().Parent()->Name();
    TouchHighlight(game, target->Object());
    return true;
}

bool RandomPlayer::TryDiscard(GameAI& game, PlayerAI& me, std::string& done) {
    if (me.CardPlayedInTurn || me.NrOfCards() == 0)
        return false;
    std::vector<CardAI*> hand = me.Cards();
    ClearSelection(game, me);
    CardAI* card = hand[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(hand.size())))];
    TouchCard(game, card);
    // A touch may fail to select the card, and the pile must not be touched without a selection.
    if (!card->Selected)
        return false;
    if (touch_) {
        touch_(game.Discarded->Object());
    } else {
        game.DiscardPileTouched();
    }
    done = "discards " + card->CardName;
    return true;
}

bool RandomPlayer::TryDraw(GameAI& game, PlayerAI& me, std::string& done) {
    if (me.NrOfCards() >= 5)
        return false;
    int open = game.OpenCards->NrOpenCards();
    bool deck = game.Deck->CardsLeft();
    if (open == 0 && !deck)
        return false;
    // The pile counts as one more choice after the open cards: with 3 open cards and a pile, 0 to
    // 2 take an open card and 3 draws.
    int choice = random_.Range(0, open + (deck ? 1 : 0));
    CardAI* card = choice < open ? game.OpenCards->Card(choice) : game.Deck->DrawCard();
    if (!card)
        return false;
    done = std::string(choice < open ? "takes open card " : "draws ") + card->CardName;
    TouchCard(game, card);
    return true;
}

bool RandomPlayer::TryEndTurn(GameAI& game, std::string& done) {
    if (!game.ButtonEndTurn || game.ButtonEndTurn->WouldRefuse())
        return false;
    if (touch_) {
        touch_(game.ButtonEndTurn->Object());
    } else {
        game.ButtonEndTurn->EndTurn();
    }
    done = "ends the turn";
    return true;
}

}  // namespace pelumo
