// An island: the holder it shows with its marker stones, and its counts read from the rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "rules/MatchState.h"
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
    // The holder the island shows: "neutral", "white" or "black". It turns as the table shows a
    // play's conquests and losses, and whenever the match is at rest it is the rules' holder.
    std::string State = "neutral";
    // The island's bridges as the rules' state of the match has them: all of them, each side's,
    // the free ones and the occupied ones (all free before the match has a state).
    int32_t NrTotalBridges() const;
    int32_t NrBridgesWhite() const;
    int32_t NrBridgesBlack() const;
    int32_t NrFreeBridges() const;
    int32_t NrOccupiedBridges() const;
    // Cards of this island not yet discarded in the current round, as the rules' state has them.
    int32_t CardsInPlayForIsland() const;

    // The counts that the island's record in the last loaded save wrote, which the check of a
    // restored game compares with its bridges and discard pile (state/RestoredStateCheck.h).
    struct SavedCounts {
        int32_t total = 0, white = 0, black = 0, free = 0, occupied = 0, cardsInPlay = 0;
    };
    std::optional<SavedCounts> Loaded;
    GameObject* StoneWhite = nullptr;
    GameObject* StoneBlack = nullptr;
    GameAI* Game = nullptr;
    OutlineHighlighter* ho = nullptr;

    // Makes the island neutral, its stones hidden.
    void Reset();
    // Sets the holder and shows it (with effect and sound unless restoring a saved match).
    void Highlight(const std::string& NewState, bool NotDeserializing);

    // Restores the island and shows its holder's stone without effect or sound.
    bool Deserialize(const PropertyRecord& Props) override;

  private:
    // The island's bridges in the rules' state (all free before the match has a state).
    rules::IslandCounts Counts() const;
    void PlayEffect(const std::string& effect);
    void HalfTurn();
    // The angle about y that the island turns back to after a change of holder.
    float restAngleY_ = 0;
};

}  // namespace pelumo
