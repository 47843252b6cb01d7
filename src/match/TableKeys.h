// The table by keyboard: the places that the keyboard's focus reaches on the local player's turn
// (the lit bridges, the hand, the discard pile, the open cards and the draw pile), each with
// where it shows on the screen and the touch that Enter makes there.
#pragma once

#include <vector>

#include "platform/KeyboardFocus.h"

namespace pelumo {

class CardAI;
class GameAI;
class PlayerAI;

// Returns the cards of a hand from left to right as the hand shows them (the number keys' order).
std::vector<CardAI*> HandLeftToRight(const PlayerAI& player);

// Returns the places of the table that the local player can touch now, the likeliest first: the
// lit bridges, the cards of the hand, the discard pile while cards are selected, the open cards
// and the draw pile. None while the player may not move.
std::vector<FocusPlace> TablePlaces(GameAI& game);

}  // namespace pelumo
