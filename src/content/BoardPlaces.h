// Where the islands' names and the bridges' flags stand. The names are drawn over everything
// lying on the table so that they always read; a flag under a name would be hidden, and with it
// whose bridge it is. So each name may move sideways under its island, and each flag along the
// planks of its bridge, to where the flags lie under the names the least.
#pragma once

#include <vector>

#include "content/BoardData.h"

namespace pelumo {

// A name lies this far before its island's middle (towards the player), in letters this high.
inline constexpr float kNameAhead = 1.05f;
inline constexpr float kNameLetters = 0.34f;
// Half the room that the plate of a four-letter name takes on the table, across and along.
inline constexpr float kNamePlateHalfWidth = 0.72f, kNamePlateHalfLength = 0.25f;
// The side of a flag's picture, lying on the table.
inline constexpr float kFlagSize = 0.75f;

// How far each name moves across from under its island's middle (in the order of the island
// table), and each bridge's flags along the bridge from its middle towards its second island
// (in the order of the bridge table), in table units.
struct BoardPlaces {
    std::vector<float> nameShifts;
    std::vector<float> flagShifts;
};

// Returns the places of the names and flags of a board.
BoardPlaces PlaceNamesAndFlags(const BoardData& board);

// Returns the length of the planks of a bridge between two islands that far apart.
float PlankLength(float distance);

}  // namespace pelumo
