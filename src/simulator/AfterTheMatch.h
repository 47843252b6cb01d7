// What the simulator checks once a match has ended: nothing of it may still move, open or hold
// the game while the player looks at the campaign (a routine that outlived its match would).
#pragma once

#include <string>
#include <vector>

namespace pelumo {

class HeadlessGame;

// Runs the game on for `seconds` of game time after the end-of-match dialog's button, and
// returns a line for each thing of the finished match that changed or showed meanwhile: a
// dialog that came back, a pause task still held, a card, bridge or island that moved on, a turn
// handed over.
std::vector<std::string> WatchAfterTheMatch(HeadlessGame& game, double seconds);

}  // namespace pelumo
