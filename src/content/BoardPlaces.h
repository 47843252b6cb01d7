// Where the islands' names and the bridges' flags stand. The names are drawn over everything
// lying on the table so that they always read; a flag under a name would be hidden, and with it
// whose bridge it is. So each name may move sideways under its island, and each bridge's flags
// along its planks, to where the names cover the flags the least.
#pragma once

#include "content/BoardData.h"

namespace pelumo {

// A name lies this far before its island's middle (towards the player), in letters this high.
inline constexpr float kNameAhead = 1.05f;
inline constexpr float kNameLetters = 0.34f;
// Half the room that the plate of a four-letter name takes on the table, across and along.
inline constexpr float kNamePlateHalfWidth = 0.72f, kNamePlateHalfLength = 0.25f;
// The side of a flag's picture, lying on the table.
inline constexpr float kFlagSize = 0.75f;
// The marker of an island's holder lies this far right of and beyond the island's middle, and is
// this large.
inline constexpr float kIslandMarkerRight = 0.55f, kIslandMarkerBeyond = 0.45f;
inline constexpr float kIslandMarkerSize = 0.8f;

// Sets every island's nameShift and every bridge's flagShift: a name leaves the middle of its
// island, and a flag the middle of its bridge, only where that uncovers flags.
void PlaceNamesAndFlags(BoardData& board);

// Returns the length of the planks of a bridge between two islands that far apart.
float PlankLength(float distance);

}  // namespace pelumo
