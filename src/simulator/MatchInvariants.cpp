// The simulator's board and card checks.
#include "simulator/MatchInvariants.h"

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
// Returns the status a card in the container must have, or none for a container of no cards.
const std::string* ExpectedStatus(const GameObject* container, const GameAI& game) {
    // A card with no parent gets the same answer as one under an unknown object, so the caller
    // reports both as lying in no container.
    if (!container)
        return nullptr;
    const std::string& name = container->Name();
    if (name == "Deck")
        return &kStatusDeck;
    if (name == "OpenCards")
        return &kStatusOpenCard;
    if (name == "Discarded")
        return &kStatusDiscarded;
    // A hand is recognised by its place directly under the Players object, not by its name; a card
    // nested deeper in a hand would match nothing here.
    if (container->Parent() == game.Players)
        return &kStatusPlayerCard;
    return nullptr;
}

void CheckCards(GameAI& game, std::vector<std::string>& breaches) {
    auto cards = game.GetScene().FindAllWithTag("Card");
    // A wrong count is reported but does not end the check, so the cards that are there are still
    // examined.
    if (cards.size() != 24)
        breaches.push_back("the set holds " + std::to_string(cards.size()) + " cards");
    for (GameObject* o : cards) {
        auto* card = o->GetComponent<CardAI>();
        const std::string* expected = ExpectedStatus(o->Parent(), game);
        // This test has to come first: a null `expected` must not be dereferenced below, and a
        // non-null one proves that the card has a parent whose name can be read.
        if (!expected) {
            breaches.push_back("card " + o->Name() + " lies in no container");
        } else if (card->CardStatus != *expected) {
            breaches.push_back("card " + o->Name() + " in " + o->Parent()->Name() + " has status " +
                               card->CardStatus);
        }
    }
    for (GameObject* p : game.Players->Children()) {
        auto* player = p->GetComponent<PlayerAI>();
        // Five cards are allowed; a sixth is the first that breaks the rule.
        if (player->NrOfCards() > 5) {
            breaches.push_back(player->Color + " holds " + std::to_string(player->NrOfCards()) +
                               " cards");
        }
    }
}

}  // namespace

void MatchInvariants::FindEnds(const std::vector<BridgeAI*>& bridges,
                               const std::vector<IslandAI*>& islands) {
    // The lists are compared pointer by pointer, in order. The stored ends therefore stay right
    // only while the same bridges keep their Island1 and Island2 and the same islands keep their
    // names; a change of those alone is not noticed here.
    if (bridges == bridges_ && islands == islands_)
        return;
    bridges_ = bridges;
    islands_ = islands;
    ends_.clear();
    // Gives the index of the first island with that name, or -1. It is a linear search run twice
    // per bridge, which is the work that keeping `ends_` saves on later calls.
    auto place = [&islands](const std::string& name) {
        for (size_t i = 0; i < islands.size(); ++i) {
            if (islands[i]->Name == name)
                return static_cast<int>(i);
        }
        return -1;
    };
    // Entries are added in bridge order, so `ends_[b]` belongs to `bridges[b]`; CheckIslands
    // relies on that.
    for (const BridgeAI* bridge : bridges)
        ends_.push_back({place(bridge->Island1), place(bridge->Island2)});
}

void MatchInvariants::CheckIslands(GameAI& game, bool settled, std::vector<std::string>& breaches) {
    // Each island's bridges by holder, counted from the bridges themselves: every end of a
    // bridge counts for the island it names.
    const std::vector<IslandAI*>& islands = game.IslandsController->IslandsAI;
    const std::vector<BridgeAI*>& bridges = game.BridgesController->Bridges();
    // Must come before `ends_` is read below, so that its indexes fit the two lists just fetched.
    FindEnds(bridges, islands);
    struct Count {
        int white = 0, black = 0, free = 0;
    };
    std::vector<Count> counts(islands.size());
    for (size_t b = 0; b < bridges.size(); ++b) {
        const std::string& state = bridges[b]->State;
        // Picks which counter of Count this bridge raises, as a pointer to member. A state other
        // than the three named gives null and the bridge is counted nowhere. For example, a white
        // bridge with ends {0, 3} adds one to `white` of islands 0 and 3.
        int Count::*holder = state == kWhite   ? &Count::white
                             : state == kBlack ? &Count::black
                             : state == kSleep ? &Count::free
                                               : nullptr;
        for (int at : ends_[b]) {
            // The -1 of an end without an island has to be dropped before the cast, which would
            // turn it into a huge index.
            if (at >= 0 && holder)
                ++(counts[static_cast<size_t>(at)].*holder);
        }
    }
    for (size_t i = 0; i < islands.size(); ++i) {
        IslandAI* island = islands[i];
        const auto [white, black, free] = counts[i];
        // The stored counters must match the recount and also add up among themselves. With 2
        // white, 1 black and 2 free bridges, NrOccupiedBridges must be 3 and NrTotalBridges 5.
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
        // Right after a random player's move MatchDriver passes false, because the holder may not
        // have followed the new majority yet. The counters above are compared in either case.
        if (!settled)
            continue;
        bool whiteMajority = IslandsControllerAI::HoldsMajority(*island, kWhite);
        bool blackMajority = IslandsControllerAI::HoldsMajority(*island, kBlack);
        // With a majority for neither colour the island is due to be neutral, so one still held by
        // a colour is a breach.
        const std::string& due = whiteMajority ? kWhite : blackMajority ? kBlack : kNeutral;
        if (island->State != due) {
            breaches.push_back("island " + island->Name + " is held by " + island->State +
                               " but the majority gives " + due);
        }
    }
}

// Cards are checked before islands, so a card breach is the one MatchDriver keeps when both kinds
// occur at once. An empty list means that every rule checked held.
std::vector<std::string> MatchInvariants::Check(GameAI& game, bool settled) {
    std::vector<std::string> breaches;
    CheckCards(game, breaches);
    CheckIslands(game, settled, breaches);
    return breaches;
}

// The temporary object starts with empty lists, so nothing carries over between calls. Repeated
// checks of one board are cheaper on a kept MatchInvariants, as MatchDriver does.
std::vector<std::string> CheckMatchInvariants(GameAI& game, bool settled) {
    return MatchInvariants().Check(game, settled);
}

}  // namespace pelumo
