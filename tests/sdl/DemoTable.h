// A small table for the drawing tests, without the game: sea, islands, bridges, cards in a
// hand, an outline, an effect, a button and a banner.
#pragma once

namespace pelumo {

class Engine;
class GameObject;

// Builds the demonstration scene into `engine`'s empty scene; returns the first card of the hand.
GameObject& BuildDemoTable(Engine& engine);

}  // namespace pelumo
