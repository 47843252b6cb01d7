// The names of the places where cards lie: "Your hand", the opponent's name on their hand, the
// open cards, the draw pile with its count and the discard pile, and the number key of each card
// of the player's hand on its corner. Each stands by its place as the card view shows it,
// whatever the size of the screen, and only while a match is on.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pelumo {

class CardView;
class GameAI;
class GameObject;
class Label;

// On the heads-up display's "Hud"; moves the place names every frame.
class TableLabels : public Component {
  public:
    // Only places and names the card places.
    static constexpr bool kOnlyShows = true;

    void Start() override;
    void Update(float dt) override;

  private:
    // Puts an interface object's centre on screen point `at` (origin top left, y down), or as
    // near it as keeps the object whole on the screen.
    void PlaceAt(GameObject* object, Vec2 at) const;
    // Shows or hides every place name.
    void ShowAll(bool show);
    // Puts the number key badges on the corners of the hand's cards, from left to right.
    void PlaceHandKeys(bool inMatch);

    GameAI* game_ = nullptr;
    CardView* view_ = nullptr;
    GameObject* yourHand_ = nullptr;
    GameObject* opponentHand_ = nullptr;
    Label* opponentName_ = nullptr;
    // The text of the name of the local player's hand, and whether it names the player (two
    // players at this device) rather than saying "your hand".
    Label* yourHandName_ = nullptr;
    bool handNamed_ = false;
    GameObject* openCards_ = nullptr;
    GameObject* drawPile_ = nullptr;
    GameObject* discardPile_ = nullptr;
    GameObject* cardsLeft_ = nullptr;
    std::vector<GameObject*> all_;
    // The badges of the number keys 1 to 5.
    std::vector<GameObject*> handKeys_;
    // The shown left edge of the player's hand, which follows the number of cards smoothly.
    float handLeft_ = -1;
};

}  // namespace pelumo
