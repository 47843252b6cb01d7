// One card: the island it names, where it lies, whether it is selected.
#pragma once

#include <string>

#include "platform/Component.h"
#include "state/SavedObject.h"

namespace pelumo {

class GameAI;
class GameObject;
class OutlineHighlighter;

// The size of a card on the table.
inline constexpr float kCardWidth = 1.2f, kCardLength = 1.68f;

// A card of the set. Its object name is its two-digit order number followed by `CardName`.
class CardAI : public Component, public SavedObject {
  public:
    void Awake() override;
    void Start() override;

    // The flashing outline, switched on only by the tutorial tips.
    OutlineHighlighter* ho = nullptr;
    // The island the card names.
    std::string CardName;
    // Where the card lies: "Deck", "OpenCard", "PlayerCard" or "Discarded".
    std::string CardStatus;
    GameAI* Game = nullptr;
    // The shade laid over the card while it may not be played.
    GameObject* Mask = nullptr;
    // Selected in its owner's hand.
    bool Selected = false;
    // The name as last given by a shuffle.
    std::string ShuffledName;
    // A name no other card bears; never changes.
    std::string UniqueCardName;

    // Returns the two-digit order number at the start of the object name (-1 if none).
    int OrderNumber() const;
    // Returns the face the touch handlers take ("Front").
    GameObject* Front() const;

    // Restores the card from its record: status, place, holder, face, names, selection, shade.
    bool Deserialize(const PropertyRecord& Props) override;

  private:
    // The face, found when the card wakes.
    GameObject* front_ = nullptr;
};

}  // namespace pelumo
