// Placing the names of the card places beside the cards.
#include "cards/TableLabels.h"

#include <algorithm>
#include <cmath>

#include "cards/CardAI.h"
#include "cards/CardView.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TableKeys.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "ui/TextCase.h"

namespace pelumo {

namespace {
// Pixels between a name and the cards it names.
constexpr float kGap = 6;

// Gives half the height on screen of the first widget found at or below the object. A null object
// or one without a widget counts as 0, so callers can subtract the result without a check of their
// own.
float HalfHeight(const GameObject* object) {
    auto* widget = object ? object->GetComponentInChildren<Widget>() : nullptr;
    return widget ? widget->ScreenSize().y / 2 : 0;
}

float HalfWidth(const GameObject* object) {
    auto* widget = object ? object->GetComponentInChildren<Widget>() : nullptr;
    return widget ? widget->ScreenSize().x / 2 : 0;
}
}  // namespace

void TableLabels::Start() {
    game_ = GetScene().FindObjectOfType<GameAI>();
    view_ = GetScene().FindObjectOfType<CardView>();
    yourHand_ = Object().FindChild("PlaceYourHand");
    opponentHand_ = Object().FindChild("OpponentHandName");
    if (GameObject* text = opponentHand_ ? opponentHand_->FindChild("Text") : nullptr)
        opponentName_ = text->GetComponent<Label>();
    if (GameObject* text = yourHand_ ? yourHand_->FindChild("Text") : nullptr)
        yourHandName_ = text->GetComponent<Label>();
    openCards_ = Object().FindChild("PlaceOpenCards");
    drawPile_ = Object().FindChild("PlaceDrawPile");
    discardPile_ = Object().FindChild("PlaceDiscardPile");
    cardsLeft_ = Object().FindChild("CardsLeftGroup");
    all_ = {yourHand_, opponentHand_, openCards_, drawPile_, discardPile_};
    if (GameObject* keys = Object().FindChild("HandKeys"))
        handKeys_ = keys->Children();
    ShowAll(false);
    PlaceHandKeys(false);
}

void TableLabels::PlaceHandKeys(bool inMatch) {
    Camera* camera = GetEngine().MainCamera();
    std::vector<CardAI*> hand;
    if (inMatch && camera)
        hand = HandLeftToRight(*game_->Me);
    for (size_t i = 0; i < handKeys_.size(); ++i) {
        GameObject* front = i < hand.size() ? hand[i]->Front() : nullptr;
        GameObject* badge = handKeys_[i];
        if (badge->ActiveSelf() != (front != nullptr))
            badge->SetActive(front != nullptr);
        if (!front)
            continue;
        // On the card's top left corner, a little inside it.
        const ScreenRect card = ShownScreenBox(*camera, *front);
        const float r = HalfWidth(badge);
        PlaceAt(badge,
                {card.center.x - card.size.x / 2 + r + 2, card.center.y - card.size.y / 2 + r + 2});
    }
}

void TableLabels::ShowAll(bool show) {
    for (GameObject* o : all_) {
        // Runs each frame, so SetActive is called just for objects whose state has to change.
        if (o && o->ActiveSelf() != show)
            o->SetActive(show);
    }
}

void TableLabels::PlaceAt(GameObject* object, Vec2 at) const {
    if (!object)
        return;
    Engine& engine = GetEngine();
    // A name wider than its cards (large letters, a long word) stays whole on the screen.
    const float half = HalfWidth(object), w = engine.ScreenWidth();
    if (half * 2 + kGap * 2 < w)
        at.x = std::clamp(at.x, half + kGap, w - half - kGap);
    object->GetTransform().SetPosition({at.x - w / 2, engine.ScreenHeight() / 2 - at.y, 0});
}

void TableLabels::Update(float dt) {
    bool inMatch = game_ && view_ && game_->Mode != GameMode::None &&
                   game_->Mode != GameMode::Unset && game_->Me;
    ShowAll(inMatch);
    PlaceHandKeys(inMatch);
    if (!inMatch)
        return;
    PlayerAI* me = game_->Me;
    PlayerAI* opponent = game_->PlayerOfColor(me->Color == kWhite ? kBlack : kWhite);

    ScreenBox hand = view_->PlayerHandBox(me->NrOfCards());
    float k = std::clamp(dt * 8.0f, 0.0f, 1.0f);
    handLeft_ = handLeft_ < 0 ? hand.left : handLeft_ + (hand.left - handLeft_) * k;
    // The last hundredth of a pixel is one step: a label at rest stays still.
    if (std::fabs(hand.left - handLeft_) < 0.01f)
        handLeft_ = hand.left;
    // Beside the hand where there is room, else above its first card.
    if (handLeft_ - kGap * 2 - 2 * HalfWidth(yourHand_) >= kGap) {
        PlaceAt(yourHand_, {handLeft_ - kGap * 2 - HalfWidth(yourHand_), hand.Centre().y});
    } else {
        PlaceAt(yourHand_,
                {handLeft_ + HalfWidth(yourHand_), hand.top - kGap * 3 - HalfHeight(yourHand_)});
    }

    if (opponentName_ && opponent)
        opponentName_->text = ShownName(opponent->ProfileName);
    // Two players at this device take turns with the hand at the bottom: it says whose it is.
    const bool here = game_->GameHub && game_->GameHub->OnThisDevice();
    if (yourHandName_ && (here || handNamed_)) {
        std::string name = game_->Localize(here ? kTextHandOf : yourHandName_->key);
        if (size_t at = name.find("{0}"); at != std::string::npos)
            name.replace(at, 3, ShownName(me->ProfileName));
        if (yourHandName_->text != name)
            yourHandName_->text = name;
        handNamed_ = here;
    }

    // Over the first open card of a column, over the middle one of a row.
    ScreenBox open = view_->OpenCardBox(view_->Tall() ? 1 : 0);
    PlaceAt(openCards_, {open.Centre().x, open.top - kGap - HalfHeight(openCards_)});
    ScreenBox deck = view_->DeckBox();
    PlaceAt(drawPile_, {deck.Centre().x, deck.top - kGap - HalfHeight(drawPile_)});
    PlaceAt(cardsLeft_, {deck.right - 4, deck.top + 10});
    ScreenBox discard = view_->DiscardBox();
    PlaceAt(discardPile_, {discard.Centre().x, discard.top - kGap - HalfHeight(discardPile_)});
}

}  // namespace pelumo
