// Small helpers shared by the card containers: a container's cards are its children that carry
// a card.
#pragma once

#include <vector>

namespace pelumo {

class CardAI;
class GameObject;

// Returns the cards among the children of `container`, in member order.
std::vector<CardAI*> CardsOf(const GameObject& container);
// Appends the cards among the children of `container`, in member order, to `cards`.
void CardsOf(const GameObject& container, std::vector<CardAI*>& cards);
// Returns the number of cards among the children of `container`.
int CountCardsOf(const GameObject& container);

}  // namespace pelumo
