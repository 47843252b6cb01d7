// The simulator's board and card checks.
#include "simulator/MatchInvariants.h"

#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/SceneMatchState.h"
#include "platform/Scene.h"

namespace pelumo {

namespace {
// Returns the status a card in the container must have, or none for a container of no cards.
const std::string* ExpectedStatus(const GameObject* container, const GameAI& game) {
    if (!container)
        return nullptr;
    const std::string& name = container->Name();
    if (name == "Deck")
        return &kStatusDeck;
    if (name == "OpenCards")
        return &kStatusOpenCard;
    if (name == "Discarded")
        return &kStatusDiscarded;
    // A hand is known by its parent, not its name, so a direct child of Players passes whatever it
    // is called, unless one of the three names above matched first.
    if (container->Parent() == game.Players)
        return &kStatusPlayerCard;
    return nullptr;
}

// The container decides and the card's stored status must follow it. A wrong count does not end
// the check: with 23 cards, one line reports the count and each card is still examined.
void CheckCards(GameAI& game, std::vector<std::string>& breaches) {
    auto cards = game.GetScene().FindAllWithTag("Card");
    if (cards.size() != 24)
        breaches.push_back("the set holds " + std::to_string(cards.size()) + " cards");
    for (GameObject* o : cards) {
        auto* card = o->GetComponent<CardAI>();
        const std::string* expected = ExpectedStatus(o->Parent(), game);
        // This test comes first because a card without a parent also ends here, which keeps the
        // Parent() call in the other branch from meeting null.
        if (!expected) {
            breaches.push_back("card " + o->Name() + " lies in no container");
        } else if (card->CardStatus != *expected) {
            breaches.push_back("card " + o->Name() + " in " + o->Parent()->Name() + " has status " +
                               card->CardStatus);
        }
    }
}

}  // namespace

std::vector<std::string> MatchInvariants::Check(GameAI& game, bool settled) {
    std::vector<std::string> breaches;
    CheckCards(game, breaches);
    if (!game.Board) {
        breaches.push_back("the scene has no board for the rules");
        return breaches;
    }
    // The comparisons below need a state read in full, so a failed read ends the check with the
    // breaches gathered so far.
    if (!ReadMatchState(game, *game.Board, state_, breaches))
        return breaches;
    for (std::string& line : CompareWithScene(game, *game.Board, state_, settled))
        breaches.push_back(std::move(line));
    // Once the match is at rest, the table shows the match that the rules hold.
    if (settled && !(game.State == state_)) {
        for (std::string& line : rules::DescribeDifferences(*game.Board, game.State, state_))
            breaches.push_back("the rules and the table differ: " + line);
    }
    return breaches;
}

// The checker is a temporary, so the state it read is lost; a caller that needs State() must keep
// its own MatchInvariants.
std::vector<std::string> CheckMatchInvariants(GameAI& game, bool settled) {
    return MatchInvariants().Check(game, settled);
}

}  // namespace pelumo
