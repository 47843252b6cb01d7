// The match as plain data: everything the rules need to know about a match in progress, and
// nothing they can work out from it. Island holders and counts follow from the bridges, and an
// island's cards in play from the discard pile; they are never stored a second time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/Ids.h"
#include "rules/Random.h"

namespace pelumo::rules {

// A round's outcome as the game writes it ("" before the round is scored).
enum class Outcome : uint8_t { None, WhiteWon, BlackWon, Draw };

// How a match ended, if it has.
enum class MatchEnd : uint8_t {
    None,          // still being played
    RoundsPlayed,  // the third round was scored
    BoardHeld,     // one player held every island
    NoBridgeLeft,  // from the second round on, a player was left without any bridge
};

// One player's part: the hand and the flags of the turn and the round.
struct PlayerState {
    // The hand, in the order the cards joined it.
    std::vector<CardId> hand;
    // A card was played (onto a bridge) this turn: no discard is allowed any more.
    bool cardPlayedInTurn = false;
    // Cards were discarded this turn: no card may be played any more.
    bool cardDiscardedInTurn = false;
    // In the third round, once nothing is left to draw: the player has made the final move.
    bool madeFinalMove = false;

    bool operator==(const PlayerState&) const = default;
};

// One round's score, as the round-score dialog shows it.
struct RoundResult {
    // The round scored (0 before it is).
    int32_t round = 0;
    // Islands held by white and black when the round was scored.
    std::array<int32_t, 2> islands{};
    // Points of white and black for this round, and summed over the rounds up to it.
    std::array<int32_t, 2> points{};
    std::array<int32_t, 2> totals{};
    Outcome outcome = Outcome::None;

    bool operator==(const RoundResult&) const = default;
};

// Where a card lies.
enum class CardPlace : uint8_t { DrawPile, OpenRow, WhiteHand, BlackHand, DiscardPile, Nowhere };

// The state of one match. Containers keep their cards in the order they joined them (the order
// the shuffle walks); the draw pile deals its card with the lowest order number first.
struct MatchState {
    // The round being played, 1 to 3.
    int32_t round = 1;
    // The side to move.
    Side toMove = Side::White;
    // Each bridge's holder, by bridge id.
    std::vector<Holder> bridges;
    // Each card's order number (the first two digits of its name), by card id; a shuffle
    // exchanges them.
    std::vector<uint8_t> cardOrder;
    // Whether each card is selected in its holder's hand, by card id.
    std::vector<uint8_t> selected;
    std::vector<CardId> drawPile;
    // The open row: at most three face-up cards that the player to move may take.
    std::vector<CardId> openRow;
    std::vector<CardId> discardPile;
    // White's and black's parts.
    std::array<PlayerState, 2> players;
    // The end-turn button's count: raised at the start of every turn, 0 after a turn ended with
    // the button, so that two turns in a row are not both passed while play goes on.
    int32_t turnsPassed = 1;
    // The three rounds' results.
    std::array<RoundResult, 3> results;
    // How the match ended, if it has.
    MatchEnd ended = MatchEnd::None;
    // The match's random stream: the shuffles and the computer's choices draw from it.
    Random random{1};

    bool operator==(const MatchState&) const = default;

    // Returns a side's part of the match.
    PlayerState& Player(Side side) { return players[Index(side)]; }
    const PlayerState& Player(Side side) const { return players[Index(side)]; }
    // Returns the holder of a bridge.
    Holder BridgeHolder(BridgeId bridge) const { return bridges[Index(bridge)]; }
    // Returns whether a card is selected.
    bool IsSelected(CardId card) const { return selected[Index(card)] != 0; }
};

// The bridges at an island, counted by holder.
struct IslandCounts {
    int32_t white = 0, black = 0, free = 0;

    // Returns a side's bridges at the island.
    int32_t Of(Side side) const { return side == Side::White ? white : black; }
    // Returns the bridges held by either side.
    int32_t Occupied() const { return white + black; }
    // Returns all the island's bridges.
    int32_t Total() const { return white + black + free; }
    bool operator==(const IslandCounts&) const = default;
};

// Returns a state at the start of a match on `layout`, before the deal: every bridge free, every
// card in the draw pile in table order with its first order number, white to move in round 1.
MatchState NewMatchState(const BoardLayout& layout, uint64_t seed);

// Returns an island's bridges counted by holder.
IslandCounts CountsAt(const BoardLayout& layout, const MatchState& state, IslandId island);
// Returns whether a side holds more than half of an island's bridges.
inline bool HoldsMajority(const IslandCounts& counts, Side side) {
    return counts.Of(side) > counts.Total() / 2;
}
// Returns who holds an island: the side with more than half of its bridges, else nobody.
Holder IslandHolder(const BoardLayout& layout, const MatchState& state, IslandId island);
// Returns how many islands a side holds.
int32_t IslandsHeld(const BoardLayout& layout, const MatchState& state, Side side);
// Returns the cards of an island not yet discarded in this round (two at a round's start).
int32_t CardsInPlay(const BoardLayout& layout, const MatchState& state, IslandId island);

// Returns where a card lies.
CardPlace PlaceOf(const MatchState& state, CardId card);
// Returns the hand a side's cards lie in.
constexpr CardPlace HandOf(Side side) {
    return side == Side::White ? CardPlace::WhiteHand : CardPlace::BlackHand;
}
// Returns a card's object name now: its order number followed by its island ("05PELU").
std::string CardName(const BoardLayout& layout, const MatchState& state, CardId card);
// Returns the card whose object name is `name` now, or none.
std::optional<CardId> CardNamed(const BoardLayout& layout, const MatchState& state,
                                std::string_view name);
// Returns the card the draw pile deals next (the lowest order number), or none when it is empty.
std::optional<CardId> NextCardToDraw(const MatchState& state);
// Returns whether a card is left to draw, in the open row or the draw pile.
bool CardsLeftToDraw(const MatchState& state);
// Returns the number of selected cards in a side's hand.
int32_t SelectedCount(const MatchState& state, Side side);

// Returns what is wrong with a state on `layout` (each problem one line), or nothing: lists of
// the board's sizes, every card in exactly one place and selected only in a hand, hands of at
// most five, distinct order numbers, a round from 1 to 3.
std::vector<std::string> CheckMatchState(const BoardLayout& layout, const MatchState& state);

// Returns a line for every way in which two states of a match on `layout` differ (what
// `expected` holds, then what `actual` holds), or nothing when they are equal.
std::vector<std::string> DescribeDifferences(const BoardLayout& layout, const MatchState& expected,
                                             const MatchState& actual);

// Returns the game's word for an outcome ("WhiteWon", "BlackWon", "Draw", or "").
std::string_view OutcomeName(Outcome outcome);
// Returns the outcome of a word ("" is none), or none for any other text.
std::optional<Outcome> OutcomeFromName(std::string_view name);

// The most cards a hand holds.
inline constexpr size_t kMostCardsInHand = 5;
// The cards of each island in play at a round's start.
inline constexpr int32_t kCardsPerIsland = 2;

}  // namespace pelumo::rules
