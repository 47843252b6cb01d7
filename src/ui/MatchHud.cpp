// Showing the heads-up display while a match is on.
#include "ui/MatchHud.h"

#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pelumo {

void MatchHud::Start() {
    game_ = GetScene().FindObjectOfType<GameAI>();
    hud_ = Object().FindChild("Hud");
}

void MatchHud::Update(float) {
    if (!game_ || !hud_)
        return;
    bool inMatch = game_->Mode != GameMode::None && game_->Mode != GameMode::Unset;
    if (hud_->ActiveSelf() != inMatch)
        hud_->SetActive(inMatch);
}

}  // namespace pelumo
