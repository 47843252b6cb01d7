// The master's look-ahead: what it may see, the worlds it imagines, its candidate actions and
// the matches it plays out to weigh them.
#include "rules/Master.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "rules/Apply.h"
#include "rules/ComputerTurn.h"
#include "rules/Queries.h"
#include "rules/Scoring.h"

namespace pelumo::rules {

namespace {

// A fixed place of the random stream for every observation.
constexpr uint64_t kObservedStream = 0x6d6173746572ULL;
// More actions than any imagined match takes: one that needs them is cut short.
constexpr int kMostActions = 4000;

// Returns the hand itself, not a copy, so that Deal can overwrite it in place.
std::vector<CardId>& HandOf(MatchState& state, Side side) {
    return state.Player(side).hand;
}

// Shuffles a list in place with the master's own numbers (Fisher-Yates).
template <class T>
void Shuffle(std::vector<T>& items, Random& random) {
    // Walks from the end: each step swaps a random item of the first i into place i - 1, which is
    // then final. The index j must lie in 0 to i - 1, and i stops at 2 because a single item has
    // nowhere to go. Lists of none or one draw no random number.
    for (size_t i = items.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(random.Range(0, static_cast<int32_t>(i)));
        std::swap(items[i - 1], items[j]);
    }
}

// The cards hidden from `viewer`: the opponent's hand, then the draw pile.
std::vector<CardId> HiddenCards(const MatchState& state, Side viewer) {
    // Builds a new list, so a caller may overwrite the hand and the pile while dealing from it.
    std::vector<CardId> hidden = state.Player(Opponent(viewer)).hand;
    hidden.insert(hidden.end(), state.drawPile.begin(), state.drawPile.end());
    return hidden;
}

// Deals `cards` in their order: the first `inHand` to the opponent's hand, the rest to the pile;
// the hidden cards' order numbers go out in the order of `numbers`.
void Deal(MatchState& state, Side viewer, const std::vector<CardId>& cards, size_t inHand,
          const std::vector<uint8_t>& numbers) {
    // Needs inHand to be at most the number of cards, and one number for each card, because cards
    // and numbers are paired by place.
    std::vector<CardId>& hand = HandOf(state, Opponent(viewer));
    hand.assign(cards.begin(), cards.begin() + static_cast<long>(inHand));
    state.drawPile.assign(cards.begin() + static_cast<long>(inHand), cards.end());
    for (size_t i = 0; i < cards.size(); ++i) {
        state.cardOrder[Index(cards[i])] = numbers[i];
        // Which cards the opponent has selected is hidden too, so the mark is cleared on each card
        // dealt.
        state.selected[Index(cards[i])] = 0;
    }
}

void Mix(uint64_t& hash, uint64_t value) {
    // FNV-1a over the value's eight bytes.
    for (int byte = 0; byte < 8; ++byte) {
        // Takes the lowest byte first by shifting, so the hash does not depend on the machine's
        // byte order.
        hash ^= (value >> (8 * byte)) & 0xff;
        hash *= 0x100000001b3ULL;
    }
}

template <class List>
void MixAll(uint64_t& hash, const List& list) {
    // The length goes in first so that neighbouring lists cannot run together: {1}, {2} and {1,
    // 2}, {} would otherwise feed in the same items.
    Mix(hash, list.size());
    for (const auto& item : list)
        Mix(hash, static_cast<uint64_t>(item));
}

// One imagined match from the candidate's state on: both sides play as the rollout profile has
// them. Returns the score for `side`: 1 a win, one half a draw, 0 a loss, nudged by the points.
double PlayOut(const BoardLayout& layout, MatchState& world, Side side,
               std::array<ComputerTurn, 2>& turns, Events& events) {
    std::optional<Side> moving;
    for (int steps = 0; world.ended == MatchEnd::None && steps < kMostActions; ++steps) {
        const Side mover = world.toMove;
        ComputerTurn& turn = turns[Index(mover)];
        // The two turn objects are reused from match to match, so each must begin anew when the
        // mover changes. At the first step `moving` is empty and differs from either side, which
        // starts the first mover's turn as well.
        if (moving != mover)
            turn.Begin();
        moving = mover;
        const Action action = turn.Next(world);
        if (action.Empty())
            break;
        for (const Move& move : action) {
            events.clear();
            Apply(layout, world, move, events);
        }
    }
    const RoundResult& last = LastResult(world);
    const double margin = last.totals[Index(side)] - last.totals[Index(Opponent(side))];
    const std::optional<Side> winner = MatchWinner(world);
    const double result = !winner ? 0.5 : *winner == side ? 1.0 : 0.0;
    // The points decide between two wins or two losses, never against the result.
    return result + 0.01 * std::tanh(margin / 6.0);
}

// Applies an action's moves; false when the rules refuse one.
bool ApplyAll(const BoardLayout& layout, MatchState& state, const Action& action, Events& events) {
    for (const Move& move : action) {
        events.clear();
        Apply(layout, state, move, events);
        // Moves applied before the refused one stay applied, so after false the state is half
        // changed and the caller has to drop it.
        if (!events.empty() && events.back().kind == EventKind::MoveRefused)
            return false;
    }
    return true;
}

}  // namespace

MatchState Observed(const BoardLayout& layout, const MatchState& state, Side viewer) {
    (void)layout;
    MatchState seen = state;
    std::vector<CardId> hidden = HiddenCards(state, viewer);
    std::vector<uint8_t> numbers;
    numbers.reserve(hidden.size());
    for (CardId card : hidden)
        numbers.push_back(state.cardOrder[Index(card)]);
    // Cards and numbers are sorted apart, which cuts the tie between a hidden card and its real
    // number. With 7 and 3 in the hand, 9 in the pile and numbers 20, 5, 11, the result is 3 and 7
    // in the hand, 9 in the pile, numbered 5, 11, 20.
    std::sort(hidden.begin(), hidden.end());
    std::sort(numbers.begin(), numbers.end());
    Deal(seen, viewer, hidden, state.Player(Opponent(viewer)).hand.size(), numbers);
    seen.random.Seed(kObservedStream);
    return seen;
}

MatchState ImaginedWorld(const MatchState& observed, Side viewer, Random& random) {
    MatchState world = observed;
    std::vector<CardId> hidden = HiddenCards(observed, viewer);
    std::vector<uint8_t> numbers;
    numbers.reserve(hidden.size());
    for (CardId card : hidden)
        numbers.push_back(observed.cardOrder[Index(card)]);
    // Two separate shuffles: which card lies where and which number it carries are both unknown to
    // the viewer. The hand keeps its size, since that can be seen.
    Shuffle(hidden, random);
    Shuffle(numbers, random);
    Deal(world, viewer, hidden, observed.Player(Opponent(viewer)).hand.size(), numbers);
    world.random.Seed(random.Next());
    return world;
}

// The fields are mixed in a fixed order, and the random stream is left out. Pass an observation
// rather than the real match, as the opponent's hand and the pile go into the hash. Two different
// positions may share a hash; they would then merely share a seed.
uint64_t ObservationHash(const MatchState& s) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    Mix(hash, static_cast<uint64_t>(s.round));
    Mix(hash, static_cast<uint64_t>(s.toMove));
    MixAll(hash, s.bridges);
    MixAll(hash, s.cardOrder);
    MixAll(hash, s.selected);
    MixAll(hash, s.drawPile);
    MixAll(hash, s.openRow);
    MixAll(hash, s.discardPile);
    for (const PlayerState& p : s.players) {
        MixAll(hash, p.hand);
        // Packs three flags into separate bits: a card played and the final move made give 1 + 4 =
        // 5.
        Mix(hash, (p.cardPlayedInTurn ? 1u : 0u) | (p.cardDiscardedInTurn ? 2u : 0u) |
                      (p.madeFinalMove ? 4u : 0u));
    }
    Mix(hash, static_cast<uint64_t>(s.turnsPassed));
    for (const RoundResult& r : s.results) {
        Mix(hash, static_cast<uint64_t>(r.round));
        Mix(hash, static_cast<uint64_t>(r.totals[0]));
        Mix(hash, static_cast<uint64_t>(r.totals[1]));
    }
    return hash;
}

// The order of the list matters: ChooseMasterAction gives untried candidates their first match in
// this order, and on equal means the earlier one wins.
std::vector<Action> MasterCandidates(const BoardLayout& layout, const MatchState& state,
                                     Side side) {
    std::vector<Action> candidates;
    if (state.ended != MatchEnd::None || state.toMove != side)
        return candidates;
    const PlayerState& me = state.Player(side);
    const std::vector<CardId>& hand = me.hand;
    // Every action starts from nothing selected.
    Action clear;
    for (CardId card : hand) {
        if (state.IsSelected(card))
            clear.Add(Move::Deselect(card));
    }
    auto begin = [&clear] { return clear; };
    std::vector<std::pair<IslandId, BridgeId>> occupies;
    std::vector<std::pair<std::pair<IslandId, IslandId>, BridgeId>> destroys;
    if (!me.cardDiscardedInTurn) {
        for (CardId card : hand) {
            const IslandId island = layout.IslandOfCard(card);
            for (BridgeId bridge : layout.IslandOf(island).bridges) {
                if (state.BridgeHolder(bridge) != Holder::None)
                    continue;
                // Two cards naming the same island make the same play on a bridge, so only the
                // first in hand order is offered. Doubles would split the playouts between equal
                // actions.
                if (std::find(occupies.begin(), occupies.end(), std::pair{island, bridge}) !=
                    occupies.end())
                    continue;
                occupies.emplace_back(island, bridge);
                Action a = begin();
                a.Add(Move::Select(card));
                a.Add(Move::Occupy(bridge));
                candidates.push_back(a);
            }
        }
        for (size_t i = 0; i < hand.size(); ++i) {
            for (size_t j = i + 1; j < hand.size(); ++j) {
                IslandId a = layout.IslandOfCard(hand[i]);
                IslandId b = layout.IslandOfCard(hand[j]);
                // Puts the pair in one order, so cards for islands 5 and 2 and cards for islands 2
                // and 5 give the same key, (2, 5).
                if (b < a)
                    std::swap(a, b);
                for (BridgeId bridge : layout.IslandOf(a).bridges) {
                    if (!DestroysWith(layout, state, bridge, a, b))
                        continue;
                    const auto key = std::pair{std::pair{a, b}, bridge};
                    if (std::find(destroys.begin(), destroys.end(), key) != destroys.end())
                        continue;
                    destroys.push_back(key);
                    Action act = begin();
                    act.Add(Move::Select(hand[i]));
                    act.Add(Move::Select(hand[j]));
                    act.Add(Move::Destroy(bridge));
                    candidates.push_back(act);
                }
            }
        }
    }
    const bool full = hand.size() >= kMostCardsInHand;
    if (full && !me.cardPlayedInTurn) {
        for (CardId card : hand) {
            Action a = begin();
            a.Add(Move::Select(card));
            a.Add(Move::Discard());
            candidates.push_back(a);
        }
    }
    // Draws need room and discards need a full hand, so the two kinds do not appear in one list.
    if (!full) {
        for (CardId card : state.openRow) {
            Action a = begin();
            a.Add(Move::DrawOpenCard(card));
            candidates.push_back(a);
        }
        if (!state.drawPile.empty()) {
            Action a = begin();
            // Names no card, because the pile's order in an observation is made up. Each imagined
            // world then draws its own top card.
            a.Add(Move::DrawFromPile());
            candidates.push_back(a);
        }
    }
    if (!EndTurnRefused(layout, state)) {
        Action a = begin();
        a.Add(Move::EndTurn());
        candidates.push_back(a);
    }
    return candidates;
}

// Lists the candidates once from the observation; they fit each imagined world, because the
// player's own hand, the open row and the bridges are the same in all of them. Each playout then
// picks a candidate, imagines a new world, applies the action, plays the match out and adds the
// score. The best mean wins.
MasterChoice ChooseMasterAction(const BoardLayout& layout, const MatchState& state, Side side,
                                const MasterSettings& settings) {
    MasterChoice choice;
    const MatchState observed = Observed(layout, state, side);
    std::vector<Action> candidates = MasterCandidates(layout, observed, side);
    choice.candidates = static_cast<int32_t>(candidates.size());
    if (candidates.empty())
        return choice;
    // With a single candidate there is nothing to weigh, so it is returned without a playout and
    // the value stays 0.
    if (candidates.size() == 1) {
        choice.action = candidates.front();
        return choice;
    }
    Random random(ObservationHash(observed));
    // The order must match Index(Side), white then black, because PlayOut looks the mover's turn
    // up by it.
    std::array<ComputerTurn, 2> turns{ComputerTurn(layout, Side::White, settings.rollout),
                                      ComputerTurn(layout, Side::Black, settings.rollout)};
    Events events;
    const size_t n = candidates.size();
    std::vector<double> total(n, 0.0);
    std::vector<int32_t> tried(n, 0);
    std::vector<char> refused(n, 0);
    auto next = [&](int32_t played) {
        // Each candidate once, then the one with the best upper bound (UCB1).
        size_t best = n;
        double bound = -1;
        for (size_t c = 0; c < n; ++c) {
            if (refused[c])
                continue;
            // Trying each candidate first also keeps the divisions by tried[c] below from dividing
            // by zero.
            if (tried[c] == 0)
                return c;
            const double mean = total[c] / tried[c];
            // With exploration 0.6 after 100 playouts, a mean of 0.5 over 10 tries gives about 0.5
            // + 0.41 = 0.91, and a mean of 0.6 over 50 tries about 0.6 + 0.18 = 0.78, so the less
            // tried one goes next.
            const double b =
                mean + settings.exploration * std::sqrt(std::log(double(played)) / tried[c]);
            if (b > bound) {
                bound = b;
                best = c;
            }
        }
        return best;
    };
    int32_t played = 0;
    for (; played < settings.playouts; ++played) {
        const size_t c = next(played);
        // The index n stands for no candidate: all of them have been refused.
        if (c == n)
            break;
        MatchState world = ImaginedWorld(observed, side, random);
        if (!ApplyAll(layout, world, candidates[c], events)) {
            // One refusal rules the candidate out for the rest of this call. The try still uses up
            // one of the playouts, as the loop counts it.
            refused[c] = 1;
            continue;
        }
        total[c] += PlayOut(layout, world, side, turns, events);
        ++tried[c];
    }
    size_t best = n;
    // Lies below the lowest possible mean, about -0.01, so a candidate that lost all its matches
    // can still be chosen.
    double bestMean = -1;
    for (size_t c = 0; c < n; ++c) {
        if (tried[c] == 0)
            continue;
        const double mean = total[c] / tried[c];
        if (mean > bestMean) {
            bestMean = mean;
            best = c;
        }
    }
    choice.playouts = played;
    // Without a single scored match, as with zero playouts, the action stays empty and the caller
    // must expect that.
    if (best == n)
        return choice;
    choice.action = candidates[best];
    choice.value = bestMean;
    return choice;
}

}  // namespace pelumo::rules
