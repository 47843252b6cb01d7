// All bridges: which light up for the current selection, the fall of the loser's bridges after
// a conquest, and the reset.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class BridgeAI;
class CardAI;
class GameAI;
class GameObject;

// The one object whose children are the bridges.
class BridgesControllerAI : public Component {
  public:
    void Awake() override;

    GameAI* Game = nullptr;

    // Frees every bridge.
    void Reset();
    // Shows a bridge falling after a conquest of one of its islands.
    void ShowFall(BridgeAI& bridge);
    // Lights the free bridges at one island for occupying.
    void HighlightOne(const std::string& IslandName);
    // Lights the opponent's bridges between two islands for destroying.
    void HighlightTwo(const std::string& IslandName1, const std::string& IslandName2);
    // Puts every highlight to sleep.
    void HighlightNone();
    // Lights the bridges that fit the mover's selection.
    void HighlightBridges();

    // Returns the bridges in list order.
    const std::vector<BridgeAI*>& Bridges() const;

  private:
    // Returns the two cards that a two-card selection acts with (A last selected, B before it).
    bool SelectedPair(CardAI*& a, CardAI*& b) const;
    // Returns the colour of the player to move ("" before a match).
    std::string MoverColor() const;

    // The bridges among the children, listed again only when the children change.
    mutable std::vector<GameObject*> listedChildren_;
    mutable std::vector<BridgeAI*> bridges_;
    mutable bool listed_ = false;
};

}  // namespace pelumo
