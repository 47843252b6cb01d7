// The computer's choice of action.
#include "rules/ComputerChoice.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace pelumo::rules {

namespace {

bool Ranked(Whose holder, RankedBridges kind) {
    switch (kind) {
        case RankedBridges::Free:
            return holder == Whose::Nobody;
        case RankedBridges::Opponents:
            return holder == Whose::Opponent;
        case RankedBridges::FreeOrOpponents:
            return holder != Whose::Computer;
    }
    return false;
}

// No card or bridge found yet.
constexpr size_t kNone = static_cast<size_t>(-1);
// The most cards a hand holds: a full hand draws nothing.
constexpr size_t kFullHand = 5;

size_t Skipped(int32_t neglect) {
    return static_cast<size_t>(std::max(neglect, 0));
}

// The average rating of the free bridges at a card's island, summed as whole numbers.
int32_t AverageFreeRating(const ComputerBoard& board, const ComputerPosition& position,
                          std::span<const float> ratings, const SeenCard& card) {
    if (card.island < 0)
        return 0;
    int32_t sum = 0;
    int32_t count = 0;
    for (int32_t k : board.bridgesAt[static_cast<size_t>(card.island)]) {
        if (position.bridges[static_cast<size_t>(k)] != Whose::Nobody)
            continue;
        sum = WholeRating(static_cast<float>(sum) + ratings[static_cast<size_t>(k)]);
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

// Which cards of a list name each island, as bits by the cards' places in the list, so that the
// cards for a bridge are found in one look at its two islands.
class CardsAt {
  public:
    CardsAt(const ComputerBoard& board, const std::vector<SeenCard>& cards)
        : board_(board), cards_(cards) {
        const size_t islands = board.islandNames.size();
        if (cards.size() > kMostCards || islands > kOnStack)
            return;  // looked through card by card instead
        std::fill_n(bits_.data(), islands, uint64_t{0});
        for (size_t c = 0; c < cards.size(); ++c) {
            if (cards[c].island >= 0)
                bits_[static_cast<size_t>(cards[c].island)] |= uint64_t{1} << c;
        }
        byIsland_ = true;
    }
    // Returns the bits of the cards that name either island of bridge `k`.
    uint64_t Naming(size_t k) const {
        if (byIsland_) {
            const std::array<int32_t, 2>& ends = board_.islandsOf[k];
            return bits_[static_cast<size_t>(ends[0])] | bits_[static_cast<size_t>(ends[1])];
        }
        uint64_t naming = 0;
        for (size_t c = 0; c < cards_.size() && c < kMostCards; ++c)
            naming |= static_cast<uint64_t>(CardMatches(board_, cards_[c], k)) << c;
        return naming;
    }

  private:
    static constexpr size_t kMostCards = 64;
    static constexpr size_t kOnStack = 64;
    const ComputerBoard& board_;
    const std::vector<SeenCard>& cards_;
    bool byIsland_ = false;
    std::array<uint64_t, kOnStack> bits_;
};

// Returns the place of the lowest card in `bits` (which holds one).
size_t Lowest(uint64_t bits) {
    return static_cast<size_t>(std::countr_zero(bits));
}

}  // namespace

int32_t WholeRating(double rating) {
    if (std::isnan(rating))
        return 0;
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(rating), kLow, kHigh));
}

namespace {

// Ranks the bridges of a kind into `ranked` (room for every bridge); returns how many.
size_t RankInto(const ComputerPosition& position, std::span<const float> ratings,
                RankedBridges kind, size_t* ranked) {
    // A stable insertion: the board has a few dozen bridges.
    size_t count = 0;
    for (size_t k = 0; k < position.bridges.size(); ++k) {
        if (!Ranked(position.bridges[k], kind))
            continue;
        size_t place = count++;
        for (; place > 0 && ratings[ranked[place - 1]] < ratings[k]; --place)
            ranked[place] = ranked[place - 1];
        ranked[place] = k;
    }
    return count;
}

// The free and opponent's bridges, best rated first: on the stack for boards of the usual size.
class Ranking {
  public:
    Ranking(const ComputerPosition& position, std::span<const float> ratings) {
        size_t* at = stack_.data();
        if (position.bridges.size() > kOnStack) {
            heap_.resize(position.bridges.size());
            at = heap_.data();
        }
        list_ = {at, RankInto(position, ratings, RankedBridges::FreeOrOpponents, at)};
    }
    Ranking(const Ranking&) = delete;
    Ranking& operator=(const Ranking&) = delete;
    // Returns the ranked bridges.
    std::span<const size_t> List() const { return list_; }

  private:
    static constexpr size_t kOnStack = 64;
    std::array<size_t, kOnStack> stack_;
    std::vector<size_t> heap_;
    std::span<const size_t> list_;
};

}  // namespace

void RankBridges(const ComputerPosition& position, std::span<const float> ratings,
                 RankedBridges kind, std::vector<size_t>& ranked) {
    ranked.resize(position.bridges.size());
    ranked.resize(RankInto(position, ratings, kind, ranked.data()));
}

namespace {

// Finds the first bridge of a kind, in the order of the ranking, for which `evaluate` gives a
// move, after passing over the `neglect` best bridges of the kind whether or not it would; and
// returns that move. Without bridges to pass over the first in ranking order is the best rated
// of those with a move (the earliest in the list among equals), found in one look at each.
template <class Evaluate>
auto FirstInRankOrder(const ComputerPosition& position, std::span<const float> ratings,
                      RankedBridges kind, int32_t neglect, Evaluate evaluate)
    -> decltype(evaluate(size_t{})) {
    decltype(evaluate(size_t{})) found;
    if (neglect <= 0) {
        float best = 0;
        for (size_t k = 0; k < position.bridges.size(); ++k) {
            if (!Ranked(position.bridges[k], kind) || (found && !(ratings[k] > best)))
                continue;
            if (auto move = evaluate(k)) {
                found = move;
                best = ratings[k];
            }
        }
        return found;
    }
    const Ranking ranking(position, ratings);
    size_t skip = Skipped(neglect);
    for (size_t k : ranking.List()) {
        if (!Ranked(position.bridges[k], kind))
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        found = evaluate(k);
        if (found)
            return found;
    }
    return found;
}

}  // namespace

std::optional<OneCardMove> BestOneCard(const ComputerBoard& board, const ComputerPosition& position,
                                       std::span<const float> ratings, int32_t neglect) {
    // The first card that names the bridge, and a later one that names it too.
    struct Pair {
        size_t first, second, bridge;
    };
    const CardsAt hand(board, position.hand);
    const std::optional<Pair> pair = FirstInRankOrder(
        position, ratings, RankedBridges::Free, neglect, [&](size_t k) -> std::optional<Pair> {
            uint64_t cards = hand.Naming(k);
            if (cards == 0)
                return std::nullopt;
            const size_t first = Lowest(cards);
            cards &= cards - 1;
            return Pair{first, cards == 0 ? kNone : Lowest(cards), k};
        });
    if (!pair)
        return std::nullopt;
    OneCardMove move{pair->first, pair->bridge};
    // Of two cards for the same bridge, spend the one whose island has less to offer elsewhere;
    // the other keeps its better bridges for later.
    const std::vector<SeenCard>& cards = position.hand;
    if (pair->second != kNone &&
        AverageFreeRating(board, position, ratings, cards[pair->second]) <
            AverageFreeRating(board, position, ratings, cards[pair->first]))
        move.card = pair->second;
    return move;
}

std::optional<TwoCardMove> BestTwoCards(const ComputerBoard& board,
                                        const ComputerPosition& position,
                                        std::span<const float> ratings, int32_t neglect) {
    const CardsAt hand(board, position.hand);
    const CardsAt opponents(board, position.opponentHand);
    return FirstInRankOrder(
        position, ratings, RankedBridges::Opponents, neglect,
        [&](size_t bridge) -> std::optional<TwoCardMove> {
            const uint64_t cards = hand.Naming(bridge);
            if (std::popcount(cards) < 2)
                return std::nullopt;
            // The computer peeks at the opponent's hand: a destroyed bridge that the opponent
            // can rebuild at once is only worth it with a third card to spare for the island.
            if (opponents.Naming(bridge) != 0 && std::popcount(cards) < 3)
                return std::nullopt;
            return TwoCardMove{Lowest(cards), Lowest(cards & (cards - 1)), bridge};
        });
}

std::optional<DrawMove> BestCardToDraw(const ComputerBoard& board, const ComputerPosition& position,
                                       std::span<const float> ratings) {
    if (position.hand.size() > 4)
        return std::nullopt;
    const CardsAt row(board, position.openRow);
    return FirstInRankOrder(
        position, ratings, RankedBridges::FreeOrOpponents, 0,
        [&](size_t bridge) -> std::optional<DrawMove> {
            if (const uint64_t cards = row.Naming(bridge))
                return DrawMove{Lowest(cards), false, bridge};
            // The top of the draw pile comes after the open row.
            if (position.pileTop && CardMatches(board, *position.pileTop, bridge))
                return DrawMove{position.openRow.size(), true, bridge};
            return std::nullopt;
        });
}

ComputerChoice ChooseAction(const ComputerBoard& board, const ComputerPosition& position,
                            std::span<const float> ratings, const ComputerProfile& profile,
                            bool actionDone) {
    ComputerChoice choice;
    choice.oneCard = BestOneCard(board, position, ratings, profile.neglect);
    if (choice.oneCard)
        choice.oneCardRating = WholeRating(ratings[choice.oneCard->bridge]);
    choice.twoCards = BestTwoCards(board, position, ratings, profile.neglect);
    if (choice.twoCards)
        choice.twoCardRating = WholeRating(ratings[choice.twoCards->bridge]);
    choice.draw = BestCardToDraw(board, position, ratings);
    if (choice.draw)
        choice.drawRating = WholeRating(ratings[choice.draw->bridge]);

    const int32_t r1 = choice.oneCardRating;
    const int32_t r2 = choice.twoCardRating;
    int32_t& r3 = choice.drawRating;
    const auto n = static_cast<int32_t>(position.hand.size());
    // A small hand makes drawing more attractive, but never enough to beat a better move by more
    // than a factor just under two.
    if (r3 != 0 && n < profile.patience && r3 < r1 && r3 < r2 && !actionDone) {
        const float c = 2.0f - static_cast<float>(n + 1) / static_cast<float>(profile.patience);
        if (c > 1.0f) {
            choice.drawBonus = true;
            r3 = WholeRating(static_cast<float>(r3) * c);
        }
    }

    const int32_t best = std::max({r1, r2, r3});
    if (best <= 0) {
        choice.action = ActionType::DrawOpenCard;
    } else if (r1 == best) {
        choice.action = ActionType::PlayOneCard;
    } else if (r2 == best) {
        choice.action = ActionType::PlayTwoCards;
    } else {
        choice.action =
            choice.draw->fromPile ? ActionType::DrawCardFromDeck : ActionType::DrawOpenCard;
    }
    // A draw ends the turn: a card that takes an island now is worth more than any card to come.
    const bool draws =
        choice.action == ActionType::DrawOpenCard || choice.action == ActionType::DrawCardFromDeck;
    if (draws && profile.conquerFirst) {
        if (std::optional<OneCardMove> conquest = ConqueringCard(board, position, ratings)) {
            choice.action = ActionType::PlayOneCard;
            choice.oneCard = conquest;
            choice.oneCardRating = WholeRating(ratings[conquest->bridge]);
        }
    }
    return choice;
}

std::optional<OneCardMove> ConqueringCard(const ComputerBoard& board,
                                          const ComputerPosition& position,
                                          std::span<const float> ratings) {
    auto conquers = [&](size_t bridge) {
        for (int32_t island : board.islandsOf[bridge]) {
            if (island < 0 || static_cast<size_t>(island) >= position.islands.size())
                continue;
            const SeenIsland& seen = position.islands[static_cast<size_t>(island)];
            if (seen.holder != Whose::Computer && 2 * (seen.computer + 1) > seen.total)
                return true;
        }
        return false;
    };
    std::vector<size_t> ranked;
    RankBridges(position, ratings, RankedBridges::Free, ranked);
    for (size_t bridge : ranked) {
        if (!conquers(bridge))
            continue;
        for (size_t c = 0; c < position.hand.size(); ++c) {
            if (CardMatches(board, position.hand[c], bridge))
                return OneCardMove{c, bridge};
        }
    }
    return std::nullopt;
}

std::vector<ComputerChoice> EveryAction(const ComputerBoard& board,
                                        const ComputerPosition& position, bool pileHasCards) {
    std::vector<ComputerChoice> actions;
    const std::vector<SeenCard>& hand = position.hand;
    for (size_t c = 0; c < hand.size(); ++c) {
        for (size_t k = 0; k < position.bridges.size(); ++k) {
            if (position.bridges[k] == Whose::Nobody && CardMatches(board, hand[c], k)) {
                ComputerChoice& a = actions.emplace_back();
                a.action = ActionType::PlayOneCard;
                a.oneCard = OneCardMove{c, k};
            }
        }
    }
    for (size_t first = 0; first < hand.size(); ++first) {
        for (size_t second = first + 1; second < hand.size(); ++second) {
            for (size_t k = 0; k < position.bridges.size(); ++k) {
                if (position.bridges[k] == Whose::Opponent && CardMatches(board, hand[first], k) &&
                    CardMatches(board, hand[second], k)) {
                    ComputerChoice& a = actions.emplace_back();
                    a.action = ActionType::PlayTwoCards;
                    a.twoCards = TwoCardMove{first, second, k};
                }
            }
        }
    }
    if (hand.size() < kFullHand) {
        for (size_t c = 0; c < position.openRow.size(); ++c) {
            ComputerChoice& a = actions.emplace_back();
            a.action = ActionType::DrawOpenCard;
            a.draw = DrawMove{c, false, 0};
        }
        if (pileHasCards) {
            ComputerChoice& a = actions.emplace_back();
            a.action = ActionType::DrawCardFromDeck;
            a.draw = DrawMove{position.openRow.size(), true, 0};
        }
    }
    return actions;
}

}  // namespace pelumo::rules
