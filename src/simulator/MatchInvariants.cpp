// The simulator's board and card checks.
#include "simulator/MatchInvariants.h"

#include <optional>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Scene.h"

namespace pelumo {

namespace {
std::string ExpectedStatus(const GameObject* container, const GameAI& game) {
    if (!container)
        return "";
    const std::string& name = container->Name();
    if (name == "Deck")
        return kStatusDeck;
    if (name == "OpenCards")
        return kStatusOpenCard;
    if (name == "Discarded")
        return kStatusDiscarded;
    if (container->Parent() == game.Players)
        return kStatusPlayerCard;
    return "";
}

void CheckCards(GameAI& game, std::vector<std::string>& breaches) {
    auto cards = game.GetScene().FindAllWithTag("Card");
    if (cards.size() != 24)
        breaches.push_back("the set holds " + std::to_string(cards.size()) + " cards");
    for (GameObject* o : cards) {
        auto* card = o->GetComponent<CardAI>();
        std::string expected = ExpectedStatus(o->Parent(), game);
        if (expected.empty()) {
            breaches.push_back("card " + o->Name() + " lies in no container");
        } else if (card->CardStatus != expected) {
            breaches.push_back("card " + o->Name() + " in " + o->Parent()->Name() + " has status " +
                               card->CardStatus);
        }
    }
    for (GameObject* p : game.Players->Children()) {
        auto* player = p->GetComponent<PlayerAI>();
        if (player->NrOfCards() > 5) {
            breaches.push_back(player->Color + " holds " + std::to_string(player->NrOfCards()) +
                               " cards");
        }
    }
}

// Returns the place of the island of that name in the list, or none.
std::optional<size_t> IslandNamed(const std::vector<IslandAI*>& islands, const std::string& name) {
    for (size_t i = 0; i < islands.size(); ++i) {
        if (islands[i]->Name == name)
            return i;
    }
    return std::nullopt;
}

void CheckIslands(GameAI& game, bool settled, std::vector<std::string>& breaches) {
    // Each island's bridges by holder, counted from the bridges themselves: every end of a
    // bridge counts for the island it names.
    const std::vector<IslandAI*>& islands = game.IslandsController->IslandsAI;
    struct Count {
        int white = 0, black = 0, free = 0;
    };
    std::vector<Count> counts(islands.size());
    for (const BridgeAI* bridge : game.BridgesController->Bridges()) {
        for (const std::string* end : {&bridge->Island1, &bridge->Island2}) {
            std::optional<size_t> at = IslandNamed(islands, *end);
            if (!at)
                continue;
            Count& count = counts[*at];
            if (bridge->State == kWhite) {
                ++count.white;
            } else if (bridge->State == kBlack) {
                ++count.black;
            } else if (bridge->State == kSleep) {
                ++count.free;
            }
        }
    }
    for (size_t i = 0; i < islands.size(); ++i) {
        IslandAI* island = islands[i];
        const auto [white, black, free] = counts[i];
        bool agree = island->NrBridgesWhite == white && island->NrBridgesBlack == black &&
                     island->NrFreeBridges == free && island->NrOccupiedBridges == white + black &&
                     island->NrFreeBridges + island->NrOccupiedBridges == island->NrTotalBridges;
        if (!agree) {
            breaches.push_back(
                "island " + island->Name + " counters " + std::to_string(island->NrBridgesWhite) +
                "/" + std::to_string(island->NrBridgesBlack) + "/" +
                std::to_string(island->NrFreeBridges) + " but bridges " + std::to_string(white) +
                "/" + std::to_string(black) + "/" + std::to_string(free));
        }
        if (!settled)
            continue;
        bool whiteMajority = IslandsControllerAI::HoldsMajority(*island, kWhite);
        bool blackMajority = IslandsControllerAI::HoldsMajority(*island, kBlack);
        std::string due = whiteMajority ? kWhite : blackMajority ? kBlack : kNeutral;
        if (island->State != due) {
            breaches.push_back("island " + island->Name + " is held by " + island->State +
                               " but the majority gives " + due);
        }
    }
}
}  // namespace

std::vector<std::string> CheckMatchInvariants(GameAI& game, bool settled) {
    std::vector<std::string> breaches;
    CheckCards(game, breaches);
    CheckIslands(game, settled, breaches);
    return breaches;
}

}  // namespace pelumo
