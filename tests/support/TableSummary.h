// What two tables of one match must agree on, as one text: the round, who is to move, every
// bridge and island, every hand, the open row, the draw pile in its order, the discard pile and
// the round results. Two devices of an online match compare it after every turn.
#pragma once

#include <string>

namespace pelumo {

class GameAI;

namespace test {

// Returns the table's summary.
std::string TableSummary(GameAI& game);

}  // namespace test
}  // namespace pelumo
