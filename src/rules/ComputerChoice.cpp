// The computer's choice of action.
#include "rules/ComputerChoice.h"

#include <algorithm>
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

bool AnyMatches(const ComputerBoard& board, const std::vector<SeenCard>& cards, size_t bridge) {
    return std::any_of(cards.begin(), cards.end(),
                       [&](const SeenCard& card) { return CardMatches(board, card, bridge); });
}

}  // namespace

int32_t WholeRating(double rating) {
    if (std::isnan(rating))
        return 0;
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(rating), kLow, kHigh));
}

void RankBridges(const ComputerPosition& position, std::span<const float> ratings,
                 RankedBridges kind, std::vector<size_t>& ranked) {
    // A stable insertion: the board has a few dozen bridges.
    ranked.clear();
    for (size_t k = 0; k < position.bridges.size(); ++k) {
        if (!Ranked(position.bridges[k], kind))
            continue;
        auto place = ranked.end();
        while (place != ranked.begin() && ratings[*(place - 1)] < ratings[k])
            --place;
        ranked.insert(place, k);
    }
}

namespace {

// The searches, over the ranking of every free and opponent's bridge: a kind's own ranking is
// that ranking with the other kind left out, in the same order.
std::optional<OneCardMove> OneCardAmong(const ComputerBoard& board,
                                        const ComputerPosition& position,
                                        std::span<const float> ratings,
                                        const std::vector<size_t>& ranked, int32_t neglect) {
    const std::vector<SeenCard>& hand = position.hand;
    size_t skip = Skipped(neglect);
    size_t first = kNone, second = kNone, target = kNone;
    for (size_t i = 0; i < ranked.size() && target == kNone; ++i) {
        if (position.bridges[ranked[i]] != Whose::Nobody)
            continue;
        // The best free bridges are passed over whether or not a card names them.
        if (skip > 0) {
            --skip;
            continue;
        }
        for (size_t c = 0; c < hand.size(); ++c) {
            if (first == kNone && CardMatches(board, hand[c], ranked[i])) {
                first = c;
                target = ranked[i];
            } else if (target != kNone && second == kNone && c != first &&
                       CardMatches(board, hand[c], target)) {
                second = c;
            }
        }
    }
    if (first == kNone)
        return std::nullopt;
    OneCardMove move{first, target};
    // Of two cards for the same bridge, spend the one whose island has less to offer elsewhere;
    // the other keeps its better bridges for later.
    if (second != kNone && AverageFreeRating(board, position, ratings, hand[second]) <
                               AverageFreeRating(board, position, ratings, hand[first]))
        move.card = second;
    return move;
}

std::optional<TwoCardMove> TwoCardsAmong(const ComputerBoard& board,
                                         const ComputerPosition& position,
                                         const std::vector<size_t>& ranked, int32_t neglect) {
    const std::vector<SeenCard>& hand = position.hand;
    size_t skip = Skipped(neglect);
    for (size_t bridge : ranked) {
        if (position.bridges[bridge] != Whose::Opponent)
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        size_t first = kNone;
        for (size_t c = 0; c < hand.size(); ++c) {
            if (!CardMatches(board, hand[c], bridge))
                continue;
            if (first == kNone) {
                first = c;
                continue;
            }
            // The computer peeks at the opponent's hand: a destroyed bridge that the opponent
            // can rebuild at once is only worth it with a card to spare for the island.
            bool spare = false;
            for (size_t s = 0; s < hand.size() && !spare; ++s)
                spare = s != first && s != c && CardMatches(board, hand[s], bridge);
            if (!AnyMatches(board, position.opponentHand, bridge) || spare)
                return TwoCardMove{first, c, bridge};
            first = kNone;
        }
    }
    return std::nullopt;
}

std::optional<DrawMove> DrawAmong(const ComputerBoard& board, const ComputerPosition& position,
                                  const std::vector<size_t>& ranked) {
    if (position.hand.size() > 4)
        return std::nullopt;
    const std::vector<SeenCard>& row = position.openRow;
    for (size_t bridge : ranked) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (CardMatches(board, row[c], bridge))
                return DrawMove{c, false, bridge};
        }
        // The top of the draw pile comes after the open row.
        if (position.pileTop && CardMatches(board, *position.pileTop, bridge))
            return DrawMove{row.size(), true, bridge};
    }
    return std::nullopt;
}

std::vector<size_t> Ranking(const ComputerPosition& position, std::span<const float> ratings) {
    std::vector<size_t> ranked;
    ranked.reserve(position.bridges.size());
    RankBridges(position, ratings, RankedBridges::FreeOrOpponents, ranked);
    return ranked;
}

}  // namespace

std::optional<OneCardMove> BestOneCard(const ComputerBoard& board, const ComputerPosition& position,
                                       std::span<const float> ratings, int32_t neglect) {
    return OneCardAmong(board, position, ratings, Ranking(position, ratings), neglect);
}

std::optional<TwoCardMove> BestTwoCards(const ComputerBoard& board,
                                        const ComputerPosition& position,
                                        std::span<const float> ratings, int32_t neglect) {
    return TwoCardsAmong(board, position, Ranking(position, ratings), neglect);
}

std::optional<DrawMove> BestCardToDraw(const ComputerBoard& board, const ComputerPosition& position,
                                       std::span<const float> ratings) {
    return DrawAmong(board, position, Ranking(position, ratings));
}

ComputerChoice ChooseAction(const ComputerBoard& board, const ComputerPosition& position,
                            std::span<const float> ratings, const ComputerProfile& profile,
                            bool actionDone) {
    ComputerChoice choice;
    const std::vector<size_t> ranked = Ranking(position, ratings);
    choice.oneCard = OneCardAmong(board, position, ratings, ranked, profile.neglect);
    if (choice.oneCard)
        choice.oneCardRating = WholeRating(ratings[choice.oneCard->bridge]);
    choice.twoCards = TwoCardsAmong(board, position, ranked, profile.neglect);
    if (choice.twoCards)
        choice.twoCardRating = WholeRating(ratings[choice.twoCards->bridge]);
    choice.draw = DrawAmong(board, position, ranked);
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
    return choice;
}

}  // namespace pelumo::rules
