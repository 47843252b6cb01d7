// A bridge between two islands: free ("sleep") or occupied by a player, with its markers.
#pragma once

#include <string>

#include "platform/Component.h"
#include "state/SavedObject.h"

namespace pelumo {

class GameAI;
class GameObject;
class HighlightAI;
class OutlineHighlighter;

// One bridge; its object name is Island1 followed by Island2.
class BridgeAI : public Component, public SavedObject {
  public:
    void Awake() override;
    void Start() override;

    // Occupant: "sleep" (free), "white" or "black".
    std::string State = "sleep";
    std::string Island1;
    std::string Island2;
    // The computer's rating of this bridge for its current move.
    float Relevancy = 0;
    GameObject* StickWhite = nullptr;
    GameObject* StickBlack = nullptr;
    GameAI* Game = nullptr;
    OutlineHighlighter* ho = nullptr;

    // Adds to the computer's rating (a black bridge stays at 0).
    void UpdateRelevancy(float UpdateValue);
    // Frees the bridge without side effects.
    void Reset();
    // Passes a highlight state to the bridge's highlight.
    void Highlight(const std::string& NewState);
    // Occupies the bridge for a colour ("sleep" frees it).
    void ShowStick(const std::string& NewState, bool NotDeserializing);
    // Frees the bridge.
    void HideStick(bool NotDeserializing);
    // Returns the bridge's highlight.
    HighlightAI* GetHighlight() const;

    // Restores the bridge and shows its occupant's stick, leaving the island counters alone.
    bool Deserialize(const PropertyRecord& Props) override;

  private:
    void PlayEffect(const std::string& effect);
    // The highlight among the bridge's children, found when the bridge wakes.
    HighlightAI* highlight_ = nullptr;
};

}  // namespace pelumo
