// The game's words for sides and holders.
#include "rules/Ids.h"

namespace pelumo::rules {

// Translates sides and holders to the game's words and back. Both kinds of holder share the words
// for the sides and differ in the word for nobody: "sleep" for a bridge, "neutral" for an island.
// Reading is exact, case included, and unknown text gives none.
std::string_view SideName(Side side) {
    return side == Side::White ? "white" : "black";
}

std::optional<Side> SideFromName(std::string_view name) {
    if (name == "white")
        return Side::White;
    if (name == "black")
        return Side::Black;
    return std::nullopt;
}

std::string_view BridgeStateName(Holder holder) {
    switch (holder) {
        case Holder::White:
            return "white";
        case Holder::Black:
            return "black";
        case Holder::None:
            break;
    }
    return "sleep";
}

std::optional<Holder> BridgeStateFromName(std::string_view name) {
    if (name == "sleep")
        return Holder::None;
    if (auto side = SideFromName(name))
        return HolderOf(*side);
    return std::nullopt;
}

std::string_view IslandStateName(Holder holder) {
    // Nobody is sorted out first, so the bridge word "sleep" cannot come out for an island.
    return holder == Holder::None ? "neutral" : BridgeStateName(holder);
}

std::optional<Holder> IslandStateFromName(std::string_view name) {
    if (name == "neutral")
        return Holder::None;
    if (auto side = SideFromName(name))
        return HolderOf(*side);
    return std::nullopt;
}

}  // namespace pelumo::rules
