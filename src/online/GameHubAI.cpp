// The hub's way back to the title menu.
#include "online/GameHubAI.h"

#include "match/GameAI.h"
#include "platform/Scene.h"
#include "ui/DialogTitleAI.h"

namespace pelumo {

void GameHubAI::BackToMenu() {
    auto* game = GetScene().FindObjectOfType<GameAI>();
    if (!game || !game->DialogTitle)
        return;
    game->DialogTitle->Show();
    game->PlaySound("Theme");
}

}  // namespace pelumo
