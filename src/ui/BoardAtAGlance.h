// The state of the board at a glance: each player's count of held islands beside the points in
// the top bar, and, while the pointer rests on an island (a finger touched it, a mouse points
// at it), a note beside the island with who holds it, the bridges each side holds there and how
// many of its bridges take it.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pelumo {

class GameAI;
class IslandAI;
class Label;

// On the heads-up display's "Hud"; its parts are "PlayerwhiteIslands", "PlayerblackIslands"
// and "IslandInfo".
class BoardAtAGlance : public Component {
  public:
    // Only shows the board's state.
    static constexpr bool kOnlyShows = true;

    void Start() override;
    void Update(float dt) override;

    // Returns the island shown at a screen point (origin top left), or none.
    IslandAI* IslandAt(Vec2 screen) const;
    // Returns the note about an island, in the language shown.
    std::string NoteOn(const IslandAI& island) const;

  private:
    // Writes each player's count of held islands.
    void ShowCounts();
    // Shows the note on the island under the pointer, or hides it.
    void ShowNote();
    // Returns the name of the player of `color` as the table shows it.
    std::string NameOf(const std::string& color) const;

    GameAI* game_ = nullptr;
    Label* whiteIslands_ = nullptr;
    Label* blackIslands_ = nullptr;
    Label* note_ = nullptr;
};

}  // namespace pelumo
