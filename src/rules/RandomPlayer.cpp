// The random player: which kinds of move it tries, in which order, and how it draws among them.
#include "rules/RandomPlayer.h"

#include <algorithm>
#include <utility>

#include "rules/Queries.h"

namespace pelumo::rules {

namespace {
// How often the player tries a play first, and a discard before drawing.
constexpr float kPlayFirst = 0.75f;
constexpr float kDiscardFirst = 0.12f;
// How often a hand that can both occupy and destroy destroys.
constexpr float kDestroyRather = 0.5f;

// Picks one of `n` things.
size_t Pick(Random& random, size_t n) {
    return static_cast<size_t>(random.Range(0, static_cast<int32_t>(n)));
}

// The player's view while it chooses: the selection its moves so far have left.
class Chooser {
  public:
    Chooser(const BoardLayout& layout, const MatchState& state, Random& random)
        : layout_(layout),
          state_(state),
          random_(random),
          side_(state.toMove),
          hand_(state.Player(side_).hand),
          handSize_(std::min(hand_.size(), kMostCardsInHand)) {
        for (size_t i = 0; i < handSize_; ++i)
            selected_[i] = state.IsSelected(hand_[i]);
    }

    Action Choose() {
        const bool wantsToPlay = random_.Value() < kPlayFirst;
        if (wantsToPlay && TryPlay())
            return action_;
        if (random_.Value() < kDiscardFirst && TryDiscard())
            return action_;
        if (TryDraw() || TryPlay() || TryEndTurn() || TryDiscard())
            return action_;
        return action_;
    }

  private:
    void ClearSelection() {
        for (size_t i = 0; i < handSize_; ++i) {
            if (selected_[i]) {
                action_.Add(Move::Deselect(hand_[i]));
                selected_[i] = false;
            }
        }
    }

    // Selects the card at a place of the hand.
    void Select(size_t i) {
        action_.Add(Move::Select(hand_[i]));
        selected_[i] = true;
    }

    bool TryPlay() {
        if (state_.Player(side_).cardDiscardedInTurn)
            return false;
        // Places in the hand of the cards that can occupy, and of the pairs that can destroy.
        std::array<size_t, kMostCardsInHand> singles{};
        std::array<std::pair<size_t, size_t>, kMostCardsInHand * kMostCardsInHand> pairs{};
        size_t nSingles = 0, nPairs = 0;
        for (size_t i = 0; i < handSize_; ++i) {
            const IslandId a = layout_.IslandOfCard(hand_[i]);
            if (CanOccupyAt(layout_, state_, a))
                singles[nSingles++] = i;
            for (size_t j = i + 1; j < handSize_; ++j) {
                if (CanDestroyWith(layout_, state_, a, layout_.IslandOfCard(hand_[j])))
                    pairs[nPairs++] = {i, j};
            }
        }
        if (nSingles == 0 && nPairs == 0)
            return false;
        const bool destroy = nPairs > 0 && (nSingles == 0 || random_.Value() < kDestroyRather);
        ClearSelection();
        if (destroy) {
            const auto [a, b] = pairs[Pick(random_, nPairs)];
            Select(a);
            Select(b);
        } else {
            Select(singles[Pick(random_, nSingles)]);
        }
        // The bridges the selection lights, in bridge-list order: all of them are at the island
        // of the card selected last.
        std::optional<size_t> last, before;
        for (size_t i = 0; i < handSize_; ++i) {
            if (!selected_[i])
                continue;
            before = last;
            last = i;
        }
        const IslandId a = layout_.IslandOfCard(hand_[*last]);
        const IslandId b = destroy ? layout_.IslandOfCard(hand_[*before]) : a;
        std::array<BridgeId, kMostIds> lit;
        size_t nLit = 0;
        for (BridgeId bridge : layout_.IslandOf(a).bridges) {
            const bool lights = destroy ? DestroysWith(layout_, state_, bridge, a, b)
                                        : state_.BridgeHolder(bridge) == Holder::None;
            if (lights)
                lit[nLit++] = bridge;
        }
        if (nLit == 0) {
            ClearSelection();
            return false;
        }
        const BridgeId target = lit[Pick(random_, nLit)];
        action_.Add(destroy ? Move::Destroy(target) : Move::Occupy(target));
        return true;
    }

    bool TryDiscard() {
        if (state_.Player(side_).cardPlayedInTurn || handSize_ == 0)
            return false;
        ClearSelection();
        Select(Pick(random_, handSize_));
        action_.Add(Move::Discard());
        return true;
    }

    bool TryDraw() {
        if (hand_.size() >= kMostCardsInHand)
            return false;
        const size_t open = state_.openRow.size();
        const bool pile = !state_.drawPile.empty();
        if (open == 0 && !pile)
            return false;
        const size_t choice = Pick(random_, open + (pile ? 1 : 0));
        action_.Add(choice < open ? Move::DrawOpenCard(state_.openRow[choice])
                                  : Move::DrawFromPile());
        return true;
    }

    bool TryEndTurn() {
        if (EndTurnRefused(layout_, state_))
            return false;
        action_.Add(Move::EndTurn());
        return true;
    }

    const BoardLayout& layout_;
    const MatchState& state_;
    Random& random_;
    Side side_;
    const std::vector<CardId>& hand_;
    // The cards of the hand the player looks at (a hand never holds more than five).
    size_t handSize_;
    // Whether the card at each place of the hand is selected.
    std::array<bool, kMostCardsInHand> selected_{};
    Action action_;
};
}  // namespace

Action ChooseRandomAction(const BoardLayout& layout, const MatchState& state, Random& random) {
    if (state.ended != MatchEnd::None)
        return {};
    return Chooser(layout, state, random).Choose();
}

}  // namespace pelumo::rules
