// The small words of the rules: the two sides, who holds a bridge or an island, and the ids by
// which the rules name the board's islands, bridges and cards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pelumo::rules {

// A player: white (the local player against the computer) or black.
enum class Side : uint8_t { White = 0, Black = 1 };

// Who holds a bridge or an island: nobody (a free bridge, a neutral island) or a side.
enum class Holder : uint8_t { None = 0, White = 1, Black = 2 };

// An island, numbered in the order of the board's island list.
enum class IslandId : uint8_t {};
// A bridge, numbered in the order of the board's bridge list.
enum class BridgeId : uint8_t {};
// A card of the set, numbered in the order of the card table.
enum class CardId : uint8_t {};

// The most islands, bridges or cards a board may have, so that every id fits its byte.
inline constexpr size_t kMostIds = 255;

// Returns the other side.
constexpr Side Opponent(Side side) {
    return side == Side::White ? Side::Black : Side::White;
}
// Returns the holder that a side is.
constexpr Holder HolderOf(Side side) {
    return side == Side::White ? Holder::White : Holder::Black;
}
// Returns the side that holds, or none for nobody.
constexpr std::optional<Side> SideOf(Holder holder) {
    if (holder == Holder::None)
        return std::nullopt;
    return holder == Holder::White ? Side::White : Side::Black;
}

// Returns an id's place in its list (a side's: white 0, black 1).
constexpr size_t Index(Side side) {
    return static_cast<size_t>(side);
}
constexpr size_t Index(IslandId id) {
    return static_cast<size_t>(id);
}
constexpr size_t Index(BridgeId id) {
    return static_cast<size_t>(id);
}
constexpr size_t Index(CardId id) {
    return static_cast<size_t>(id);
}

// Returns the game's word for a side: "white" or "black".
std::string_view SideName(Side side);
// Returns the side of "white" or "black", or none for any other text.
std::optional<Side> SideFromName(std::string_view name);
// Returns a bridge's state as the game writes it: "sleep" (free), "white" or "black".
std::string_view BridgeStateName(Holder holder);
// Returns the holder of a bridge state ("sleep", "white", "black"), or none for any other text.
std::optional<Holder> BridgeStateFromName(std::string_view name);
// Returns an island's holder as the game writes it: "neutral", "white" or "black".
std::string_view IslandStateName(Holder holder);
// Returns the holder of an island state ("neutral", "white", "black"), or none for other text.
std::optional<Holder> IslandStateFromName(std::string_view name);

}  // namespace pelumo::rules
