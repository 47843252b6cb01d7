// The draw pile: its layout, the draw order carried by the cards' names, the count display and
// the shuffles that start a match or a round.
#include "cards/DeckAI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "rules/Shuffle.h"
#include "state/GameStateManagerAI.h"

namespace pelumo {

namespace {

std::string TwoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The card's shade: found when the card woke, or looked for on a card that has not.
GameObject* MaskOf(const CardAI& card) {
    return card.Mask ? card.Mask : card.Object().FindChild("Mask");
}

// Returns the place in `cards` of the card that the shuffle's `k`-th exchange gave the card at
// place `i` the number of; a shuffle that does not fit the pile (none should) exchanges with
// itself.
int IndexOfExchanged(const GameAI& game, const GameAI::PendingShuffle& shuffle, size_t k,
                     const std::vector<CardAI*>& cards, int i) {
    if (k >= shuffle.exchanges.size()) {
        Log::Warn("DeckAI: the shuffle of the rules has fewer exchanges than the pile needs");
        return i;
    }
    const auto [at, with] = shuffle.exchanges[k];
    for (size_t c = 0; c < cards.size(); ++c) {
        if (game.RulesCard(*cards[c]) == with &&
            game.RulesCard(*cards[static_cast<size_t>(i)]) == at)
            return static_cast<int>(c);
    }
    Log::Warn("DeckAI: the shuffle of the rules does not fit the pile");
    return i;
}

// The order number at the start of a card's name; 0 for a name that lacks one, so that a
// damaged card still takes part in the shuffle.
int OrderOf(const CardAI& card) {
    int n = card.OrderNumber();
    if (n < 0) {
        Log::Warn("DeckAI: card '" + card.Object().Name() + "' has no order number");
        return 0;
    }
    return n;
}
}  // namespace

// The set and its face offsets come with the scene (content/cards); a bare deck knows the first
// three cards only.
DeckAI::DeckAI() : CardSet{"01PELU", "02DUDA", "03JOJO"} {}

void DeckAI::Awake() {
    CreateDeck();
    Game = GetScene().FindObjectOfType<GameAI>();
    CardsLeftLabel = GetScene().FindComponent<Label>("CardsLeft");
    // The count display starts hidden; the first deal shows it.
    if (CardsLeftLabel && CardsLeftLabel->Object().Parent()) {
        for (GameObject* member : CardsLeftLabel->Object().Parent()->Children())
            member->SetActive(false);
    }
}

namespace {
// Puts an object at a height measured in the deck's own space: the pile's layout counts a card's
// thickness as a fifth of a unit, and the deck object's scale makes that the real thickness.
void SetDeckHeight(const GameObject& deck, GameObject& object, float height) {
    Vec3 p = object.GetTransform().Position();
    p.y = TransformPoint(deck.GetTransform().LocalToWorld(), {0, height, 0}).y;
    object.GetTransform().SetPosition(p);
}
}  // namespace

void DeckAI::CreateDeck() {
    const auto& members = Object().Children();
    if (members.size() < CardSet.size())
        Log::Warn("DeckAI: the deck holds " + std::to_string(members.size()) +
                  " objects for a set of " + std::to_string(CardSet.size()) + " cards");
    size_t n = std::min(members.size(), CardSet.size());
    for (size_t k = 0; k < n; ++k) {
        GameObject& member = *members[k];
        SetDeckHeight(Object(), member, 0.8f - static_cast<float>(k) / 20.0f);
        Vec3 angles = member.GetTransform().LocalEulerAngles();
        angles.y = 180;
        member.GetTransform().SetLocalEulerAngles(angles);
        if (auto* card = member.GetComponent<CardAI>())
            card->CardStatus = kStatusDeck;
    }
}

std::vector<CardAI*> DeckAI::SortedCards() const {
    std::vector<CardAI*> cards = CardsOf(Object());
    std::stable_sort(cards.begin(), cards.end(), [](const CardAI* a, const CardAI* b) {
        return a->Object().Name() < b->Object().Name();
    });
    return cards;
}

CardAI* DeckAI::DrawCard() const {
    // The first of the sorted cards: the lowest name, the earliest member among equal names.
    CardAI* top = nullptr;
    for (GameObject* child : Object().Children()) {
        auto* card = child->GetComponent<CardAI>();
        if (card && (!top || card->Object().Name() < top->Object().Name()))
            top = card;
    }
    return top;
}

bool DeckAI::CardsLeft() const {
    return NrOfCards() > 0;
}

int DeckAI::NrOfCards() const {
    return CountCardsOf(Object());
}

void DeckAI::CorrectPosition() {
    std::vector<CardAI*> cards = SortedCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        float y = static_cast<float>(i + 1) / 5.0f;
        SetDeckHeight(Object(), cards[i]->Object(), y);
        if (GameObject* mask = MaskOf(*cards[i]))
            SetDeckHeight(Object(), *mask, y - 0.02f);
    }
}

void DeckAI::ShowCardsInDeck(bool Hide) {
    std::string count = std::to_string(NrOfCards());
    if (CardsLeftLabel)
        CardsLeftLabel->text = count;
    CorrectPosition();
    if (!CardsLeftLabel)
        return;
    GameObject* group = CardsLeftLabel->Object().Parent();
    if (!group)
        return;
    bool show = !Hide && count != "0";
    for (GameObject* member : group->Children())
        member->SetActive(show);
}

float DeckAI::GetRandomNumber(float i) {
    if (!(i >= 1)) {
        Log::Warn("DeckAI: GetRandomNumber needs a range of at least 1, got " + std::to_string(i));
        return 0;
    }
    return static_cast<float>(rules::ShuffleDraw(
        Game ? Game->MatchRandom() : GetEngine().MatchRandom(), static_cast<int32_t>(i)));
}

void DeckAI::Shuffle() {
    if (!CardSet.empty() && CardOffsets.size() != CardSet.size())
        Log::Warn("DeckAI: the card set and the face offsets differ in length");
    for (size_t i = CardSet.size(); i-- > 1;) {
        size_t j =
            static_cast<size_t>(GetEngine().MatchRandom().Range(0, static_cast<int32_t>(i) + 1));
        std::swap(CardSet[i], CardSet[j]);
        if (i < CardOffsets.size() && j < CardOffsets.size())
            std::swap(CardOffsets[i], CardOffsets[j]);
    }
}

Routine DeckAI::Reshuffle() {
    return Reshuffle(true);
}

Routine DeckAI::Reshuffle(bool FromDiscardPile) {
    Tweens& anim = GetEngine().Animations();
    // A shuffle belongs to the round it deals; one whose match has ended deals nothing more.
    std::optional<MatchTicket> ticket;
    if (Game)
        ticket = MatchTicket::ForRound(*Game);
    auto lapsed = [&ticket] { return ticket && !ticket->Valid(); };
    if (Game)
        Game->AddPauseTask(kTaskReshuffle);
    GameObject* source = FromDiscardPile ? GetScene().Find("Discarded") : &Object();
    if (!source) {
        Log::Warn("DeckAI: there is no discard pile to shuffle");
        if (Game)
            Game->RemovePauseTask(kTaskReshuffle);
        co_return;
    }

    // Gather the source pile in the middle of the table, face down.
    const Vec3 sourceHome = source->GetTransform().Position();
    const Vec3 middle{0, 0.9f, 0};
    anim.Move(*source, middle, kGatherSeconds).SetEase(Ease::EaseInOutSine);
    for (CardAI* card : CardsOf(*source)) {
        anim.Rotate(card->Object(), Vec3{0, 180, 0}, 0.3);
        if (!FromDiscardPile)
            anim.Move(card->Object(), middle, kGatherSeconds);
    }
    co_await Wait(kGatherSeconds);
    if (lapsed())
        co_return ticket->RemovePauseTask(kTaskReshuffle);

    std::vector<CardAI*> cards = CardsOf(*source);
    const int n = static_cast<int>(cards.size());
    if (n == 0) {
        if (Game)
            Game->RemovePauseTask(kTaskReshuffle);
        co_return;
    }

    // Exchange order numbers, Fisher-Yates over the pile's member order; every second exchange
    // is shown. The exchanges are the ones the rules made for this round, when they made them.
    std::optional<GameAI::PendingShuffle> made;
    if (Game)
        made = Game->TakeShuffle(FromDiscardPile ? Game->CurrentRound : 1);
    bool animate = false;
    size_t next = 0;
    for (int i = n - 1; i >= 1; --i) {
        int j = made ? IndexOfExchanged(*Game, *made, next++, cards, i)
                     : static_cast<int>(GetRandomNumber(static_cast<float>(i + 1)));
        CardAI* a = cards[static_cast<size_t>(i)];
        CardAI* b = cards[static_cast<size_t>(j)];
        int orderA = OrderOf(*a);
        int orderB = OrderOf(*b);
        a->Object().SetName(TwoDigits(orderB) + a->CardName);
        b->Object().SetName(TwoDigits(orderA) + b->CardName);
        a->ShuffledName = a->Object().Name();
        b->ShuffledName = b->Object().Name();
        if (!animate) {
            animate = true;
            continue;
        }
        co_await ExchangeAnimation(&a->Object(), &b->Object());
        if (lapsed())
            co_return ticket->RemovePauseTask(kTaskReshuffle);
        animate = false;
    }

    // Into the deck, in the pile's order.
    for (int k = 0; k < n; ++k) {
        std::vector<CardAI*> remaining = CardsOf(*source);
        if (remaining.empty())
            break;
        remaining.front()->CardStatus = kStatusDeck;
        remaining.front()->Object().SetParent(&Object());
    }
    CorrectPosition();

    // The gathered deck itself goes back to its place, its cards staying where they are: they
    // slide down to their stack there, so the pile never stays lifted after the first deal.
    float lift = 0;
    if (!FromDiscardPile) {
        lift = Object().GetTransform().Position().y - sourceHome.y;
        std::vector<std::pair<GameObject*, Vec3>> cardsAt;
        for (GameObject* child : Object().Children())
            cardsAt.emplace_back(child, child->GetTransform().Position());
        Object().GetTransform().SetPosition(sourceHome);
        for (const auto& [child, at] : cardsAt)
            child->GetTransform().SetPosition(at);
    }

    // Slide the stack to its place at the side of the table.
    int k = 0;
    for (CardAI* card : CardsOf(Object())) {
        Vec3 p = card->Object().GetTransform().Position();
        anim.Move(card->Object(), Vec3{-2, p.y - lift, -6.15f}, kSlideSeconds).SetDelay(k * 0.01);
        if (GameObject* mask = MaskOf(*card))
            mask->SetActive(false);
        ++k;
    }
    co_await Wait(kSlideSettledSeconds);
    if (lapsed())
        co_return ticket->RemovePauseTask(kTaskReshuffle);

    if (FromDiscardPile) {
        anim.Move(*source, sourceHome, 0.2);
        anim.RotateAxis(*source, 2, 0, 0.2);
    }

    if (Game && Game->OpenCards)
        Game->OpenCards->RedealOpenCards();
    if (!FromDiscardPile && Game && Game->Players) {
        for (GameObject* member : Game->Players->Children()) {
            if (auto* player = member->GetComponent<PlayerAI>()) {
                player->DrawCards();
                player->Show();
            }
        }
    }
    ShowCardsInDeck();
    // In an online match the device whose player starts the round keeps the round's state: the
    // state that goes with the moves of the round's first turn. The first round of a new match
    // too, or that turn would go out with the state of an earlier match.
    if (Game && Game->Mode == GameMode::MultiPlayer && Game->CurrentPlayer == Game->Me &&
        Game->GameStateManager)
        Game->GameStateManager->SaveMatch(false);
    if (Game)
        Game->RemovePauseTask(kTaskReshuffle);
}

Routine DeckAI::ExchangeAnimation(GameObject* a, GameObject* b) {
    Tweens& anim = GetEngine().Animations();
    Random& rand = GetEngine().LooksRandom();
    anim.Move(*a, Vec3{-1, a->GetTransform().Position().y, 0}, 0.05);
    anim.Move(*b, Vec3{1, b->GetTransform().Position().y, 0}, 0.05);
    anim.RotateAxis(*a, 1, static_cast<float>(rand.Range(170, 190)), 0.1);
    anim.RotateAxis(*b, 1, static_cast<float>(rand.Range(170, 190)), 0.1);
    co_await Wait(0.1);
    anim.RotateAxis(*a, 1, 180, 0.1);
    anim.RotateAxis(*b, 1, 180, 0.1);
    anim.MoveAxis(*a, 0, 0, 0.05);
    anim.MoveAxis(*b, 0, 0, 0.05);
    co_await Wait(0.05);
}

}  // namespace pelumo
