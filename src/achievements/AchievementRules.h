// What earns each achievement: a counter of the achievements inside a range, or nothing more than
// being asked for at the right moment.
#pragma once

#include <climits>
#include <cstdint>

#include "achievements/AchievementsAI.h"

namespace pelumo {

// The condition of one achievement.
struct AchievementRule {
    // The counter that the condition reads; none for an achievement earned as soon as the game
    // asks for it.
    int32_t AchievementsAI::*counter = nullptr;
    // The range in which the counter must lie, both ends included.
    int32_t low = 0;
    int32_t high = 0;
    // The localisation key of the progress line shown on the achievements screen ("%1 of %2
    // matches"), or none when the counter means nothing outside a match.
    const char* progressKey = nullptr;
};

// An upper end that any counter meets.
inline constexpr int32_t kNoUpperEnd = INT32_MAX;

// Returns the rule of achievement Nr (0 to 26).
const AchievementRule& RuleOf(int32_t Nr);

}  // namespace pelumo
