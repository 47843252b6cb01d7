// The draw pile: lays its cards out, names the next card to draw, shuffles and deals.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "state/SavedObject.h"

namespace pelumo {

class CardAI;
class GameAI;
class GameObject;
class Label;

// On the object "Deck"; its cards are the deck object's children.
class DeckAI : public Component, public SavedObject {
  public:
    // How long the pile to shuffle takes to gather in the middle of the table.
    static constexpr double kGatherSeconds = 0.75;
    // How long the shuffled stack takes to slide to its place, and how long the deal holds the
    // match for it (the stack's cards start one after another).
    static constexpr double kSlideSeconds = 1.0;
    static constexpr double kSlideSettledSeconds = 2.0;

    DeckAI();
    void Awake() override;

    GameObject* MessageMain = nullptr;
    GameObject* MessageShadow = nullptr;
    GameAI* Game = nullptr;
    // The names of the cards of the set, in card-name form.
    std::vector<std::string> CardSet;
    // Where each card's face sits in the face atlas.
    std::vector<Vec2> CardOffsets;
    // The label that shows the number of cards in the deck.
    Label* CardsLeftLabel = nullptr;

    // Lays out the deck's cards.
    void CreateDeck();
    // Returns the card that would be drawn next (it stays in the deck), or none.
    CardAI* DrawCard() const;
    // Returns whether the deck holds a card.
    bool CardsLeft() const;
    // Returns the number of cards in the deck.
    int NrOfCards() const;
    // Restacks the deck's cards in draw order.
    void CorrectPosition();
    // Refreshes the count label and restacks; hides the count when Hide.
    void ShowCardsInDeck(bool Hide = false);
    // Shuffles the discard pile into the deck and starts a new round.
    Routine Reshuffle();
    // Shuffles (the deck itself when !FromDiscardPile: and deals a new match).
    Routine Reshuffle(bool FromDiscardPile);
    // Returns a random whole number from 0 to i - 1.
    float GetRandomNumber(float i);
    // Permutes CardSet and CardOffsets together.
    void Shuffle();
    // Returns the deck's cards in draw order.
    std::vector<CardAI*> SortedCards() const;

    // Restores the deck's place and restacks the cards that came back into it.
    bool Deserialize(const PropertyRecord& Props) override;

  private:
    Routine ExchangeAnimation(GameObject* a, GameObject* b);
};

}  // namespace pelumo
