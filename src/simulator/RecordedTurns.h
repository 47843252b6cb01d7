// Real turns of an online match, for the tests and the load tool of the server, which plays
// every turn on the rules and takes nothing but the game's own turn data: two headless games on
// the recording game services play a match with random players, each turn handed to the other
// device and played back, and the turns' data are kept in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelumo {

// Returns the data of the first `count` turns of the match that the seed `seed` makes (the
// white device's seed; black's is the next). The same seed gives the same turns.
std::vector<std::string> RecordTurns(uint64_t seed, int count);

}  // namespace pelumo
