// The rating rules and their table.
#include "rules/RelevancyRules.h"

#include <vector>

namespace pelumo::rules {

namespace {

// The bridges a rule may add to.
enum class Pick { Free, Opponents, FreeOrOpponents };

bool Picked(const ComputerPosition& position, size_t k, Pick pick) {
    const Whose holder = position.bridges[k];
    switch (pick) {
        case Pick::Free:
            return holder == Whose::Nobody;
        case Pick::Opponents:
            return holder == Whose::Opponent;
        case Pick::FreeOrOpponents:
            return holder != Whose::Computer;
    }
    return false;
}

// Adds to a bridge's rating; the computer's own bridges stay at 0.
void Add(const ComputerPosition& position, size_t k, float weight, std::span<float> ratings) {
    if (position.bridges[k] != Whose::Computer)
        ratings[k] += weight;
}

// Adds `weight` to the picked bridges at an island.
void RateAt(const RatingContext& c, int32_t island, Pick pick, float weight,
            std::span<float> ratings) {
    if (island < 0)
        return;
    for (int32_t k : c.board.bridgesAt[static_cast<size_t>(island)]) {
        if (Picked(c.position, static_cast<size_t>(k), pick))
            Add(c.position, static_cast<size_t>(k), weight, ratings);
    }
}

// Adds `weight` to the picked bridges of every listed island that passes `test`.
template <class Test>
void RateIslands(const RatingContext& c, Pick pick, float weight, std::span<float> ratings,
                 Test test) {
    for (size_t i = 0; i < c.position.islands.size(); ++i) {
        if (test(c.position.islands[i]))
            RateAt(c, static_cast<int32_t>(i), pick, weight, ratings);
    }
}

// The computer is one bridge short of holding the island, or closer.
bool NearlyComputers(const SeenIsland& island) {
    return island.holder == Whose::Nobody && island.computer + 1 >= island.free;
}

// Free bridges at the ends of the computer's bridges, once per end.
void Neighbor(const RatingContext& c, float weight, std::span<float> ratings) {
    for (size_t b = 0; b < c.position.bridges.size(); ++b) {
        if (c.position.bridges[b] != Whose::Computer)
            continue;
        for (int32_t island : c.board.islandsOf[b])
            RateAt(c, island, Pick::Free, weight, ratings);
    }
}

// Free and opponent's bridges one and two steps from the computer's bridges.
void Radiation(const RatingContext& c, float weight, std::span<float> ratings) {
    for (size_t from = 0; from < c.position.bridges.size(); ++from) {
        if (c.position.bridges[from] != Whose::Computer)
            continue;
        for (int32_t island : c.board.islandsOf[from]) {
            for (int32_t near : c.board.bridgesAt[static_cast<size_t>(island)]) {
                if (Picked(c.position, static_cast<size_t>(near), Pick::FreeOrOpponents))
                    RateRadiationRing(c, static_cast<size_t>(near), from, weight, ratings);
            }
        }
    }
}

// Free bridges of neutral islands that the computer is close to conquering.
void Victory(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands(c, Pick::Free, weight, ratings, NearlyComputers);
}

// Free bridges of neutral islands that the opponent is close to conquering.
void Prevent(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands(c, Pick::Free, weight, ratings, [](const SeenIsland& island) {
        return island.holder == Whose::Nobody && island.opponent + 1 >= island.free;
    });
}

// The opponent's bridges of the opponent's islands that one bridge less would lose it.
void Steal(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands(c, Pick::Opponents, weight, ratings, [](const SeenIsland& island) {
        return island.holder == Whose::Opponent && island.opponent - 1 <= island.total / 2;
    });
}

// Free bridges of neutral islands that the computer is close to conquering and where the
// opponent has a bridge to destroy.
void Destroy(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands(c, Pick::Free, weight, ratings, [](const SeenIsland& island) {
        return NearlyComputers(island) && island.opponent >= 1;
    });
}

// Free bridges of the computer's islands.
void Consolidate(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands(c, Pick::Free, weight, ratings,
                [](const SeenIsland& island) { return island.holder == Whose::Computer; });
}

// Free and opponent's bridges, weighed by the cards of their islands still in play.
void CardsInPlayForIsland(const RatingContext& c, float weight, std::span<float> ratings) {
    // A bridge gets its two islands' shares in island-list order.
    for (size_t i = 0; i < c.position.islands.size(); ++i) {
        const float share = static_cast<float>(c.position.islands[i].cardsInPlay) * weight;
        RateAt(c, static_cast<int32_t>(i), Pick::FreeOrOpponents, share, ratings);
    }
}

// Free and opponent's bridges of islands with exactly three bridges.
void CheapVictory(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands(c, Pick::FreeOrOpponents, weight, ratings,
                [](const SeenIsland& island) { return island.total == 3; });
}

// Bridges whose two islands are both named by cards of the computer's hand or the open row.
void NeighborCards(const RatingContext& c, float weight, std::span<float> ratings) {
    const ComputerBoard& board = c.board;
    std::vector<char> reachable(board.islandNames.size(), 0);
    for (const std::vector<SeenCard>* cards : {&c.position.hand, &c.position.openRow}) {
        for (const SeenCard& card : *cards) {
            if (card.island >= 0)
                reachable[static_cast<size_t>(card.island)] = 1;
        }
    }
    for (size_t k = 0; k < board.BridgeCount(); ++k) {
        const std::array<int32_t, 2>& islands = board.islandsOf[k];
        if (reachable[static_cast<size_t>(islands[0])] &&
            reachable[static_cast<size_t>(islands[1])])
            Add(c.position, k, weight, ratings);
    }
}

// Bridges at the character's favourite island.
void IslandPreference(const RatingContext& c, float weight, std::span<float> ratings) {
    if (c.favouriteIsland < 0)
        return;
    for (size_t k = 0; k < c.board.BridgeCount(); ++k) {
        const std::array<int32_t, 2>& islands = c.board.islandsOf[k];
        if (islands[0] == c.favouriteIsland || islands[1] == c.favouriteIsland)
            Add(c.position, k, weight, ratings);
    }
}

// Free and opponent's bridges at the island of each card in hand and in the open row, once per
// card.
void CardsOnHandOrTable(const RatingContext& c, float weight, std::span<float> ratings) {
    for (const SeenCard& card : c.position.hand)
        RateAt(c, card.island, Pick::FreeOrOpponents, weight, ratings);
    for (const SeenCard& card : c.position.openRow)
        RateAt(c, card.island, Pick::FreeOrOpponents, weight, ratings);
}

}  // namespace

const std::array<RelevancyRule, kRelevancyRuleCount> kRelevancyRules{{
    {"Neighbor", "free bridges that share an island with a computer's bridge", Neighbor},
    {"Radiation", "free and opponent's bridges one and two steps from a computer's bridge",
     Radiation},
    {"Victory", "free bridges of neutral islands the computer is close to conquering", Victory},
    {"Prevent", "free bridges of neutral islands the opponent is close to conquering", Prevent},
    {"Steal", "opponent's bridges of islands the opponent would lose with one bridge less", Steal},
    {"Destroy", "free bridges of neutral islands the computer is close to, with an opponent's",
     Destroy},
    {"Consolidate", "free bridges of the computer's islands", Consolidate},
    {"CardsInPlayForIsland", "free and opponent's bridges, by their islands' cards in play",
     CardsInPlayForIsland},
    {"CheapVictory", "free and opponent's bridges of islands with three bridges", CheapVictory},
    {"NeighborCards", "bridges whose islands both have a card in hand or in the open row",
     NeighborCards},
    {"IslandPreference", "bridges at the character's favourite island", IslandPreference},
    {"CardsOnHandOrTable", "free and opponent's bridges at the islands of the cards in reach",
     CardsOnHandOrTable},
}};

const RelevancyRule* FindRelevancyRule(std::string_view name) {
    for (const RelevancyRule& rule : kRelevancyRules) {
        if (rule.name == name)
            return &rule;
    }
    return nullptr;
}

void RateBridges(const ComputerBoard& board, const ComputerPosition& position,
                 const ComputerProfile& profile, std::vector<float>& ratings) {
    ratings.assign(board.BridgeCount(), 0.0f);
    const RatingContext context{board, position, board.IslandNamed(profile.favouriteIsland)};
    for (size_t r = 0; r < kRelevancyRules.size(); ++r)
        kRelevancyRules[r].rate(context, profile.weights[r], ratings);
}

void RateRadiationRing(const RatingContext& c, size_t near, size_t from, float weight,
                       std::span<float> ratings) {
    // The near bridge is met again at both of its own islands, which is why the bridges next
    // to the computer's weigh twice as much as the ring beyond them.
    for (int32_t island : c.board.islandsOf[near]) {
        for (int32_t k : c.board.bridgesAt[static_cast<size_t>(island)]) {
            if (static_cast<size_t>(k) != from &&
                Picked(c.position, static_cast<size_t>(k), Pick::FreeOrOpponents))
                Add(c.position, static_cast<size_t>(k), weight, ratings);
        }
    }
}

}  // namespace pelumo::rules
