// Reading a container's cards out of its children.
#include "cards/CardPiles.h"

#include "cards/CardAI.h"
#include "platform/GameObject.h"

namespace pelumo {

// Collects or counts the cards directly under a container, skipping children without a card and
// not descending further; the returning form delegates to the appending one.
std::vector<CardAI*> CardsOf(const GameObject& container) {
    std::vector<CardAI*> cards;
    CardsOf(container, cards);
    return cards;
}

// Existing entries stay, so several containers can be gathered into one list.
void CardsOf(const GameObject& container, std::vector<CardAI*>& cards) {
    for (GameObject* child : container.Children()) {
        if (auto* card = child->GetComponent<CardAI>())
            cards.push_back(card);
    }
}

int CountCardsOf(const GameObject& container) {
    int n = 0;
    for (GameObject* child : container.Children()) {
        if (child->GetComponent<CardAI>())
            ++n;
    }
    return n;
}

}  // namespace pelumo
