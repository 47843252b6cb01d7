// The player that a campaign character is loaded into.
#pragma once

#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "opponent/RulesAI.h"

namespace pelumo {

// Returns the computer player. The campaign first opens while the scene is still starting,
// before the rules have picked their computer player, so it falls back to the black player,
// which the computer always plays.
inline PlayerAI* ComputerPlayer(const GameAI& game) {
    if (game.Rules && game.Rules->Computer)
        return game.Rules->Computer;
    return game.PlayerOfColor(kBlack);
}

}  // namespace pelumo
