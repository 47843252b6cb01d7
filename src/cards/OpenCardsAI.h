// The open row: up to three face-up cards that the player to move may take.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace pelumo {

class CardAI;
class GameAI;

// On the object "OpenCards"; its cards are the object's children.
class OpenCardsAI : public Component {
  public:
    // How long a card of the row takes to move to its slot, and how long after it starts it
    // begins to turn face up (taking as long again).
    static constexpr double kRowMoveSeconds = 1.0;
    static constexpr double kRowTurnDelaySeconds = 0.3;
    // How long the row holds the match while its cards move and turn: a little past the turn.
    static constexpr double kRowSettledSeconds = 1.5;

    void Awake() override;

    GameAI* Game = nullptr;
    // Where the open card last taken lay; the refill card goes there.
    Vec3 PreviousSlot;
    // The row's three slots.
    std::array<Vec3, 3> SlotPositions{
        {Vec3{0.3f, 0.8f, -5.92f}, Vec3{2.3f, 1.0f, -5.9f}, Vec3{4.3f, 1.2f, -5.87f}}};

    // Returns the number of cards in the row.
    int NrOpenCards() const;
    // Returns whether the row holds a card.
    bool CardsLeft() const;
    // Deals three cards into an empty row.
    void CreateOpenCards();
    // Refills one card from the deck.
    void DrawCard();
    // Deals into an empty row and lays the row out.
    void RedealOpenCards();
    // Lays the row out.
    Routine Show();
    // Lays the row out; with OneCard only the refill card moves.
    Routine Show(bool OneCard);
    // Returns card `i` of the row, or none.
    CardAI* Card(int i) const;
};

}  // namespace pelumo
