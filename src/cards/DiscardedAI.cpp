// The discard pile: where the next card lands, its small random turn, and the highlight that
// shows the local player the pile can be touched.
#include "cards/DiscardedAI.h"

#include "cards/CardPiles.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"

namespace pelumo {

void DiscardedAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    HighlightObject = GetScene().Find("HighlightDiscard");
    if (HighlightObject)
        HighlightObject->SetActive(false);
}

int DiscardedAI::NrOfCards() const {
    return CountCardsOf(Object());
}

Vec3 DiscardedAI::GetNewPosition() {
    // Asked before the card joins the pile: an empty pile means the first card.
    if (NrOfCards() == 0)
        PositionY = 0.85f + 0.05f;
    else
        PositionY += 0.05f;
    Vec3 pile = Object().GetTransform().Position();
    return Vec3{pile.x, PositionY, pile.z};
}

float DiscardedAI::GetNewRotation() {
    if (NrOfCards() == 0)
        return 170;
    return 180.0f + static_cast<float>(GetEngine().LooksRandom().Range(-12, 12));
}

void DiscardedAI::Highlight() {
    if (!HighlightObject)
        return;
    PlayerAI* player = Game ? Game->CurrentPlayer : nullptr;
    bool show = player && player->NrSelectedCards >= 1 && player == Game->Me && !Game->Replaying;
    if (show) {
        Vec3 angles = HighlightObject->GetTransform().LocalEulerAngles();
        angles.y = 0;
        HighlightObject->GetTransform().SetLocalEulerAngles(angles);
    }
    HighlightObject->SetActive(show);
}

}  // namespace pelumo
