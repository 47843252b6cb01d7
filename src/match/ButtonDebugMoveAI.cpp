// The debug step button: each press lets the computer make its next move.
#include "match/ButtonDebugMoveAI.h"

#include "match/GameAI.h"
#include "platform/Scene.h"

namespace pelumo {

void ButtonDebugMoveAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Paused = true;
}

void ButtonDebugMoveAI::MakeMove() {
    Paused = false;
}

}  // namespace pelumo
