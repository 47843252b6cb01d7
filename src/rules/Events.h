// What a move did, told as events in the order they happened, so that the table can play them
// (a card flying, a bridge taken, an island turning, a banner) and a log can tell them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/Ids.h"
#include "rules/MatchState.h"

namespace pelumo::rules {

// Why a move was refused: the first four are told to the player with a banner.
enum class Refusal : uint8_t {
    None,
    HandFull,          // a draw with five cards in the hand
    AlreadyDiscarded,  // a play after a discard in the same turn
    NoDiscard,         // a discard after a play in the same turn
    WaitTurn,          // a second turn in a row ended with the button while play goes on
    NotAllowed,        // anything else the rules do not allow (ignored without a word)
};

// Why a bridge was freed.
enum class FreedBy : uint8_t {
    Destroy,   // the mover played two cards onto it
    Conquest,  // the mover conquered one of its islands
};

// What happened.
enum class EventKind : uint8_t {
    CardSelected,     // `card` was selected in the hand of `side`
    CardDeselected,   // `card` was deselected in the hand of `side`
    BridgeOccupied,   // `bridge` was occupied by `side`
    BridgeFreed,      // `bridge`, held by `side`, was freed (`freedBy`)
    IslandConquered,  // `island` became `side`'s
    IslandLost,       // `island`, `side`'s, became neutral
    CardMoved,        // `card` went from `from` to `to` (the end of that container)
    CardsExchanged,   // a shuffle exchanged the order numbers of `card` and `otherCard`
    TurnPassed,       // the turn passed to `side`
    RoundEnded,       // round `round` was scored
    RoundStarted,     // round `round` began
    MatchEnded,       // the match ended (`end`)
    MoveRefused,      // the move was refused (`refusal`); nothing else changed
};

// One event; the fields its kind does not name are left as they are.
struct Event {
    EventKind kind = EventKind::MoveRefused;
    Side side = Side::White;
    CardId card{};
    CardId otherCard{};
    BridgeId bridge{};
    IslandId island{};
    CardPlace from = CardPlace::Nowhere;
    CardPlace to = CardPlace::Nowhere;
    FreedBy freedBy = FreedBy::Destroy;
    Refusal refusal = Refusal::None;
    MatchEnd end = MatchEnd::None;
    int32_t round = 0;

    bool operator==(const Event&) const = default;
};

// The events of one move, in order.
using Events = std::vector<Event>;

// Returns an event in a few words, for logs, messages and tests ("white occupies KIMO-TAVA",
// "black loses DUDA"); cards are named as `state` names them.
std::string Describe(const BoardLayout& layout, const MatchState& state, const Event& event);

}  // namespace pelumo::rules
