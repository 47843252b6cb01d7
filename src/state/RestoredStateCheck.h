// The checks of a restored game against itself: what a saved text says twice (an island's
// counters and its bridges, a player's count of selected cards and its hand, the draw pile's
// count and its cards) must agree, or the text is damaged.
#pragma once

#include <string>

namespace pelumo {

class PropertyRecord;
class Scene;

// Returns the first disagreement in the restored scene, or "" when everything agrees.
// `deckRecord` is the draw pile's record of the text, when it holds one.
std::string DisagreementAfterRestore(Scene& scene, const PropertyRecord* deckRecord);

}  // namespace pelumo
