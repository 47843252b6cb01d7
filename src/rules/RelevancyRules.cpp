// The rating rules and their table.
#include "rules/RelevancyRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pelumo::rules {

namespace {

// Whole numbers counted by island or by bridge, from 0: on the stack for boards of the usual
// size.
class Tally {
  public:
    explicit Tally(size_t size) : size_(size) {
        if (size > kOnStack) {
            heap_.assign(size, 0);
            data_ = heap_.data();
        } else {
            data_ = stack_.data();
            std::fill_n(data_, size, 0);
        }
    }
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    int32_t& operator[](size_t i) { return data_[i]; }
    // Returns the counts as a list.
    std::span<const int32_t> Counts() const { return {data_, size_}; }

  private:
    static constexpr size_t kOnStack = 64;
    std::array<int32_t, kOnStack> stack_;
    std::vector<int32_t> heap_;
    int32_t* data_ = nullptr;
    size_t size_;
};

// Adds `weight` to a rating `times` times over, exactly as that many additions one after the
// other would: whole numbers below 2^24 add up exactly in any grouping, so then one addition
// of the product does.
void AddTimes(float& rating, float weight, int32_t times) {
    if (times <= 0)
        return;
    if (times == 1) {
        rating += weight;
        return;
    }
    constexpr float kExact = 16777216.0f;
    const auto whole = [](float x) { return static_cast<float>(static_cast<int32_t>(x)) == x; };
    if (std::fabs(rating) < kExact && std::fabs(weight) < kExact && whole(rating) &&
        whole(weight) &&
        std::fabs(static_cast<double>(rating)) +
                static_cast<double>(times) * std::fabs(static_cast<double>(weight)) <
            static_cast<double>(kExact)) {
        rating += static_cast<float>(times) * weight;
        return;
    }
    for (int32_t t = 0; t < times; ++t)
        rating += weight;
}

// Counts the computer's bridges at every island into `at`.
void CountComputersBridges(const ComputerBoard& board, const ComputerPosition& position,
                           Tally& at) {
    for (size_t b = 0; b < position.bridges.size(); ++b) {
        if (position.bridges[b] != Whose::Computer)
            continue;
        for (int32_t island : board.islandsOf[b])
            ++at[static_cast<size_t>(island)];
    }
}

// The computer's bridges at each island: as the pass counted them, or counted now.
class ComputersBridgesAt {
  public:
    explicit ComputersBridgesAt(const RatingContext& c)
        : own_(c.computersAt.empty() ? c.board.islandNames.size() : 0), counts_(c.computersAt) {
        if (counts_.empty()) {
            CountComputersBridges(c.board, c.position, own_);
            counts_ = own_.Counts();
        }
    }
    int32_t operator[](size_t island) const { return counts_[island]; }

  private:
    Tally own_;
    std::span<const int32_t> counts_;
};

// The bridges a rule may add to.
enum class Pick { Free, Opponents, FreeOrOpponents };

template <Pick pick>
bool Picked(Whose holder) {
    if constexpr (pick == Pick::Free)
        return holder == Whose::Nobody;
    else if constexpr (pick == Pick::Opponents)
        return holder == Whose::Opponent;
    else
        return holder != Whose::Computer;
}

// Adds `weight` to a rating when `picked`, else 0, which changes no rating: a rating is never
// -0 (it starts at +0, and +0 + -0 is +0), and adding +0 to anything else leaves it as it is.
// Adding either way spares the guesses of a branch on whose bridge it is.
void AddIf(bool picked, float& rating, float weight) {
    rating += picked ? weight : 0.0f;
}

// Adds to a bridge's rating; the computer's own bridges stay at 0.
void Add(const ComputerPosition& position, size_t k, float weight, std::span<float> ratings) {
    AddIf(position.bridges[k] != Whose::Computer, ratings[k], weight);
}

// Adds `weight` to the picked bridges at an island.
template <Pick pick>
void RateAt(const RatingContext& c, size_t island, float weight, std::span<float> ratings) {
    const std::vector<Whose>& holders = c.position.bridges;
    for (int32_t k : c.board.bridgesAt[island])
        AddIf(Picked<pick>(holders[static_cast<size_t>(k)]), ratings[static_cast<size_t>(k)],
              weight);
}

// Adds `weight` to the picked bridges of every listed island that passes `test`.
template <Pick pick, class Test>
void RateIslands(const RatingContext& c, float weight, std::span<float> ratings, Test test) {
    for (size_t i = 0; i < c.position.islands.size(); ++i) {
        if (test(c.position.islands[i]))
            RateAt<pick>(c, i, weight, ratings);
    }
}

// The computer is one bridge short of holding the island, or closer.
bool NearlyComputers(const SeenIsland& island) {
    return island.holder == Whose::Nobody && island.computer + 1 >= island.free;
}

// Free bridges at the ends of the computer's bridges, once per end.
void Neighbor(const RatingContext& c, float weight, std::span<float> ratings) {
    const ComputersBridgesAt computers(c);
    for (size_t k = 0; k < c.position.bridges.size(); ++k) {
        if (c.position.bridges[k] != Whose::Nobody)
            continue;
        const std::array<int32_t, 2>& ends = c.board.islandsOf[k];
        int32_t times = computers[static_cast<size_t>(ends[0])];
        if (ends[1] != ends[0])
            times += computers[static_cast<size_t>(ends[1])];
        AddTimes(ratings[k], weight, times);
    }
}

// Free and opponent's bridges one and two steps from the computer's bridges: every free or
// opponent's bridge next to a computer's one spreads the weight over all free and opponent's
// bridges at its two islands, itself included (so it gets the weight twice over itself).
void Radiation(const RatingContext& c, float weight, std::span<float> ratings) {
    const ComputerBoard& board = c.board;
    const std::vector<Whose>& holders = c.position.bridges;
    const ComputersBridgesAt computers(c);
    // How often each bridge spreads the weight: once for every computer's bridge at either of
    // its islands.
    Tally spreads(board.BridgeCount());
    for (size_t k = 0; k < board.BridgeCount(); ++k) {
        if (holders[k] == Whose::Computer)
            continue;
        const std::array<int32_t, 2>& ends = board.islandsOf[k];
        spreads[k] = computers[static_cast<size_t>(ends[0])];
        if (ends[1] != ends[0])
            spreads[k] += computers[static_cast<size_t>(ends[1])];
    }
    // What each island receives: the spreads of its bridges.
    Tally received(board.islandNames.size());
    for (size_t island = 0; island < board.bridgesAt.size(); ++island) {
        for (int32_t k : board.bridgesAt[island])
            received[island] += spreads[static_cast<size_t>(k)];
    }
    for (size_t k = 0; k < board.BridgeCount(); ++k) {
        if (holders[k] == Whose::Computer)
            continue;
        const std::array<int32_t, 2>& ends = board.islandsOf[k];
        int32_t times = received[static_cast<size_t>(ends[0])];
        if (ends[1] != ends[0])
            times += received[static_cast<size_t>(ends[1])];
        AddTimes(ratings[k], weight, times);
    }
}

// Free bridges of neutral islands that the computer is close to conquering.
void Victory(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands<Pick::Free>(c, weight, ratings, NearlyComputers);
}

// Free bridges of neutral islands that the opponent is close to conquering.
void Prevent(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands<Pick::Free>(c, weight, ratings, [](const SeenIsland& island) {
        return island.holder == Whose::Nobody && island.opponent + 1 >= island.free;
    });
}

// The opponent's bridges of the opponent's islands that one bridge less would lose it.
void Steal(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands<Pick::Opponents>(c, weight, ratings, [](const SeenIsland& island) {
        return island.holder == Whose::Opponent && island.opponent - 1 <= island.total / 2;
    });
}

// Free bridges of neutral islands that the computer is close to conquering and where the
// opponent has a bridge to destroy.
void Destroy(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands<Pick::Free>(c, weight, ratings, [](const SeenIsland& island) {
        return NearlyComputers(island) && island.opponent >= 1;
    });
}

// Free bridges of the computer's islands.
void Consolidate(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands<Pick::Free>(c, weight, ratings, [](const SeenIsland& island) {
        return island.holder == Whose::Computer;
    });
}

// Free and opponent's bridges, weighed by the cards of their islands still in play.
void CardsInPlayForIsland(const RatingContext& c, float weight, std::span<float> ratings) {
    // A bridge gets its two islands' shares in island-list order.
    for (size_t i = 0; i < c.position.islands.size(); ++i) {
        const float share = static_cast<float>(c.position.islands[i].cardsInPlay) * weight;
        RateAt<Pick::FreeOrOpponents>(c, i, share, ratings);
    }
}

// Free and opponent's bridges of islands with exactly three bridges.
void CheapVictory(const RatingContext& c, float weight, std::span<float> ratings) {
    RateIslands<Pick::FreeOrOpponents>(c, weight, ratings,
                                       [](const SeenIsland& island) { return island.total == 3; });
}

// Bridges whose two islands are both named by cards of the computer's hand or the open row.
void NeighborCards(const RatingContext& c, float weight, std::span<float> ratings) {
    const ComputerBoard& board = c.board;
    Tally reachable(board.islandNames.size());
    for (const std::vector<SeenCard>* cards : {&c.position.hand, &c.position.openRow}) {
        for (const SeenCard& card : *cards) {
            if (card.island >= 0)
                reachable[static_cast<size_t>(card.island)] = 1;
        }
    }
    for (size_t k = 0; k < board.BridgeCount(); ++k) {
        const std::array<int32_t, 2>& islands = board.islandsOf[k];
        const bool both = (reachable[static_cast<size_t>(islands[0])] &
                           reachable[static_cast<size_t>(islands[1])]) != 0;
        AddIf(both && c.position.bridges[k] != Whose::Computer, ratings[k], weight);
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
    for (const std::vector<SeenCard>* held : {&c.position.hand, &c.position.openRow}) {
        for (const SeenCard& card : *held) {
            if (card.island >= 0)
                RateAt<Pick::FreeOrOpponents>(c, static_cast<size_t>(card.island), weight, ratings);
        }
    }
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
    RateBridges(board, position, profile, board.IslandNamed(profile.favouriteIsland), ratings);
}

void RateBridges(const ComputerBoard& board, const ComputerPosition& position,
                 const ComputerProfile& profile, int32_t favouriteIsland,
                 std::vector<float>& ratings) {
    ratings.assign(board.BridgeCount(), 0.0f);
    Tally computersAt(board.islandNames.size());
    CountComputersBridges(board, position, computersAt);
    const RatingContext context{board, position, favouriteIsland, computersAt.Counts()};
    // A graded character counts the weights it was given at a scale; the fixed weight of the
    // last rule stays, so that a small scale leaves mostly the cards in hand and on the table.
    const bool scaled = profile.weightScale != 100;
    const float scale = static_cast<float>(profile.weightScale) / 100.0f;
    for (size_t r = 0; r < kRelevancyRules.size(); ++r) {
        const float weight =
            scaled && r < kWeightedRelevancyRules ? profile.weights[r] * scale : profile.weights[r];
        // A rule of weight 0 would add 0 to every bridge it selects, which changes no rating.
        if (weight != 0.0f)
            kRelevancyRules[r].rate(context, weight, ratings);
    }
}

void RateRadiationRing(const RatingContext& c, size_t near, size_t from, float weight,
                       std::span<float> ratings) {
    // The near bridge is met again at both of its own islands, which is why the bridges next
    // to the computer's weigh twice as much as the ring beyond them.
    for (int32_t island : c.board.islandsOf[near]) {
        for (int32_t k : c.board.bridgesAt[static_cast<size_t>(island)]) {
            if (static_cast<size_t>(k) != from &&
                Picked<Pick::FreeOrOpponents>(c.position.bridges[static_cast<size_t>(k)]))
                ratings[static_cast<size_t>(k)] += weight;
        }
    }
}

}  // namespace pelumo::rules
