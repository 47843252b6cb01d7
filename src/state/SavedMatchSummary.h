// What a saved match is about, read from its text without laying it out: whom the player plays
// against and in which round, so that the question whether to resume it can say so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelumo {

// The opponent and the round of a saved match.
struct SavedMatchSummary {
    // The black player's name as the match showed it ("MAKO"), and its campaign character's
    // number (0 to 11; -1 when it plays no character).
    std::string opponentName;
    int32_t opponentNumber = -1;
    // The opponent's picture in the atlas ("" when none).
    std::string opponentPicture;
    // The round the match stands in (1 to 3).
    int32_t round = 0;
};

// Reads the summary of a saved-state text; none when the text is damaged or lacks the match
// controller's or the black player's record.
std::optional<SavedMatchSummary> SummariseSavedMatch(std::string_view text);

}  // namespace pelumo
