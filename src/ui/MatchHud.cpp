// Showing the heads-up display while a match is on.
#include "ui/MatchHud.h"

#include "campaign/DialogCampaignAI.h"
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
    // The campaign that opens when a match has ended covers a match that is over: the top bar
    // of that match (who is thinking, the points) would stand above it on a wider screen.
    const bool campaign = game_->DialogCampaign && game_->DialogCampaign->IsOpen();
    bool inMatch = game_->Mode != GameMode::None && game_->Mode != GameMode::Unset && !campaign;
    if (hud_->ActiveSelf() != inMatch)
        hud_->SetActive(inMatch);
}

}  // namespace pelumo
