// The shuffle: a Fisher-Yates pass over a pile's cards in the order they lie, exchanging their
// order numbers (the draw order lives in the numbers, not in the pile's order), drawn from the
// match's random stream.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Events.h"
#include "rules/MatchState.h"
#include "rules/Random.h"

namespace pelumo::rules {

// Draws a whole number from 0 to `range` - 1 as the shuffle does: a value from [0, 1] times the
// range, rounded down, drawn again when it gives the range itself.
int32_t ShuffleDraw(Random& random, int32_t range);
// Exchanges the order numbers of `pile`'s cards (a Fisher-Yates pass from the last card down),
// each exchange told as a CardsExchanged event; the pile's own order stays.
void ShuffleOrderNumbers(MatchState& state, const std::vector<CardId>& pile, Events& events);

}  // namespace pelumo::rules
