// An island: its holder, its bridge counters and the marker stones that show the holder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "state/SavedObject.h"

namespace pelumo {

class GameAI;
class GameObject;
class OutlineHighlighter;

// One island of the board; its object name is its four-character island name.
class IslandAI : public Component, public SavedObject {
  public:
    void Awake() override;
    void Start() override;

    std::string Name;
    // Holder: "neutral", "white" or "black".
    std::string State = "neutral";
    int32_t NrTotalBridges = 0;
    int32_t NrBridgesWhite = 0;
    int32_t NrBridgesBlack = 0;
    int32_t NrFreeBridges = 0;
    int32_t NrOccupiedBridges = 0;
    // Cards of this island not yet discarded in the current round.
    int32_t CardsInPlayForIsland = 2;
    GameObject* StoneWhite = nullptr;
    GameObject* StoneBlack = nullptr;
    GameAI* Game = nullptr;
    OutlineHighlighter* ho = nullptr;

    // Makes the island neutral with empty counters.
    void Reset();
    // Sets the holder and shows it (with effect and sound unless restoring a saved match).
    void Highlight(const std::string& NewState, bool NotDeserializing);

    // Restores the island and shows its holder's stone without effect or sound.
    bool Deserialize(const PropertyRecord& Props) override;

  private:
    void PlayEffect(const std::string& effect);
    void HalfTurn();
    // The angle about y that the island turns back to after a change of holder.
    float restAngleY_ = 0;
};

}  // namespace pelumo
