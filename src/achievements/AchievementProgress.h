// What the achievements count during a match, kept with each undo point so that an undone move
// takes back what it counted.
#pragma once

#include <cstdint>

namespace pelumo {

// The counts of the local player's moves that an undo puts back as they stood.
struct AchievementProgress {
    // Bridges destroyed since the program started.
    int32_t bridgesDestroyed = 0;
    // Cards played in the current turn.
    int32_t cardsPlayedInTurn = 0;
    // Islands conquered in the match, less those lost.
    int32_t islandsConquered = 0;
};

}  // namespace pelumo
