// A restored game checked against itself: the counts that a saved text carries besides the
// things they count.
#include "state/RestoredStateCheck.h"

#include <vector>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/PlayerAI.h"
#include "match/GameTypes.h"
#include "platform/Scene.h"
#include "state/PropertyRecord.h"
#include "state/RecordError.h"

namespace pelumo {

namespace {

// What the bridges of the board say about one island.
struct BridgeCount {
    // Bridges of neither colour count in the total alone, so total minus white minus black is the
    // number of free ones.
    int32_t total = 0;
    int32_t white = 0;
    int32_t black = 0;
};

// A bridge counts for the island at either of its ends. With three bridges at an island, one
// white, one black and one neither, the result is 3, 1 and 1, which makes 2 occupied and 1 free.
BridgeCount CountBridges(const std::vector<BridgeAI*>& bridges, const std::string& island) {
    BridgeCount count;
    for (const BridgeAI* bridge : bridges) {
        if (bridge->Island1 != island && bridge->Island2 != island)
            continue;
        ++count.total;
        count.white += bridge->State == kWhite;
        count.black += bridge->State == kBlack;
    }
    return count;
}

std::string Counter(const std::string& island, const char* name, int32_t saved, int32_t real) {
    return "island " + island + ": " + name + " is " + std::to_string(saved) +
           ", the bridges say " + std::to_string(real);
}

// Returns the first disagreement as a message, or "" when every island agrees. The bridges are
// gathered once, since each island goes through all of them.
std::string IslandDisagreement(Scene& scene) {
    std::vector<BridgeAI*> bridges;
    for (GameObject* object : scene.FindAllWithTag("Bridge")) {
        if (auto* bridge = object->GetComponent<BridgeAI>())
            bridges.push_back(bridge);
    }
    for (GameObject* object : scene.FindAllWithTag("Island")) {
        const auto* island = object->GetComponent<IslandAI>();
        // Only an island that carries counts from a saved text has something to compare.
        if (!island || !island->Loaded)
            continue;
        const IslandAI::SavedCounts& saved = *island->Loaded;
        const std::string& name = object->Name();
        const BridgeCount real = CountBridges(bridges, name);
        if (saved.total != real.total)
            return Counter(name, "NrTotalBridges", saved.total, real.total);
        if (saved.white != real.white)
            return Counter(name, "NrBridgesWhite", saved.white, real.white);
        if (saved.black != real.black)
            return Counter(name, "NrBridgesBlack", saved.black, real.black);
        // The colours have already matched by now, so a difference here or in the free count means
        // that the saved counts do not fit one another.
        if (saved.occupied != real.white + real.black)
            return Counter(name, "NrOccupiedBridges", saved.occupied, real.white + real.black);
        if (saved.free != real.total - real.white - real.black)
            return Counter(name, "NrFreeBridges", saved.free, real.total - real.white - real.black);
        int32_t cardsOfIsland = 0, discarded = 0;
        for (GameObject* card : scene.FindAllWithTag("Card")) {
            // A card belongs to the island whose object name equals its CardName.
            if (const auto* c = card->GetComponent<CardAI>(); c && c->CardName == name) {
                ++cardsOfIsland;
                discarded += c->CardStatus == kStatusDiscarded;
            }
        }
        // A count outside 0 to the number of the island's cards gets its own message. With 6 cards
        // of which 2 are discarded, 7 is reported here, 5 by the next check, and only 4 passes.
        if (saved.cardsInPlay < 0 || saved.cardsInPlay > cardsOfIsland)
            return "island " + name + ": CardsInPlayForIsland is " +
                   std::to_string(saved.cardsInPlay) + ", of " + std::to_string(cardsOfIsland) +
                   " cards";
        if (saved.cardsInPlay != cardsOfIsland - discarded)
            return "island " + name + ": CardsInPlayForIsland is " +
                   std::to_string(saved.cardsInPlay) + ", the discard pile leaves " +
                   std::to_string(cardsOfIsland - discarded);
    }
    return "";
}

// Checks each player's hand against the limit first and then against the saved number of selected
// cards, returning the first disagreement or "".
std::string HandDisagreement(Scene& scene) {
    for (GameObject* object : scene.FindAllWithTag("Player")) {
        const auto* player = object->GetComponent<PlayerAI>();
        if (!player)
            continue;
        const std::vector<CardAI*> hand = CardsOf(*object);
        if (static_cast<int32_t>(hand.size()) > PlayerAI::kMostCardsInHand)
            return "player " + object->Name() + " holds " + std::to_string(hand.size()) +
                   " cards, more than a hand holds";
        int32_t selected = 0;
        for (const CardAI* card : hand)
            selected += card->Selected;
        // PlayerAI::Deserialize takes NrSelectedCards from the player's own record, while the
        // selection is held by the cards themselves, so the two can differ.
        if (player->NrSelectedCards != selected)
            return "player " + object->Name() + ": NrSelectedCards is " +
                   std::to_string(player->NrSelectedCards) + ", the hand holds " +
                   std::to_string(selected) + " selected";
    }
    return "";
}

// Without a deck record or a deck in the scene there is nothing to compare, and that counts as
// agreement.
std::string DeckDisagreement(Scene& scene, const PropertyRecord* deckRecord) {
    if (!deckRecord)
        return "";
    const auto* deck = scene.FindObjectOfType<DeckAI>();
    if (!deck)
        return "";
    int32_t saved = 0;
    try {
        // Int throws when CardsLeft is missing or is no number. The error is turned into a
        // returned message, so that the caller learns of it in the same way as of a wrong count.
        saved = deckRecord->Int("CardsLeft");
    } catch (const RecordError& error) {
        return std::string("the draw pile: ") + error.what();
    }
    if (saved != deck->NrOfCards())
        return "the draw pile: CardsLeft is " + std::to_string(saved) + ", the pile holds " +
               std::to_string(deck->NrOfCards());
    return "";
}

}  // namespace

// Needs bridges, cards, players and deck to be restored already, because the real counts are taken
// from them. The checks run in the order islands, hands, deck, and a later one runs only while
// nothing is found, so the message names one disagreement even if there are several. An empty text
// means that all agree.
std::string DisagreementAfterRestore(Scene& scene, const PropertyRecord* deckRecord) {
    std::string found = IslandDisagreement(scene);
    if (found.empty())
        found = HandDisagreement(scene);
    if (found.empty())
        found = DeckDisagreement(scene, deckRecord);
    return found;
}

}  // namespace pelumo
