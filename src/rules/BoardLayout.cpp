// Building the board layout and looking things up in it.
#include "rules/BoardLayout.h"

namespace pelumo::rules {

namespace {
// The single look-up behind the three Find methods. The map holds a place in a list, and the cast
// turns it into an id, so `Id` must be the id type of the list that `names` was filled for.
template <typename Id, typename Names>
std::optional<Id> FindName(const Names& names, std::string_view name) {
    auto found = names.find(name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<Id>(found->second);
}
}  // namespace

bool BoardLayout::AddIsland(std::string_view name, std::string& error) {
    if (name.empty()) {
        error = "an island has no name";
        return false;
    }
    if (FindIsland(name)) {
        error = "island " + std::string(name) + " is named twice";
        return false;
    }
    if (islands_.size() >= kMostIds) {
        error = "the board has more than " + std::to_string(kMostIds) + " islands";
        return false;
    }
    // The size before the push is the place the new island is about to take, so the name goes in
    // first; after the push the same expression would point one past it.
    islandNames_.emplace(std::string(name), static_cast<uint8_t>(islands_.size()));
    islands_.push_back({std::string(name), {}});
    return true;
}

bool BoardLayout::AddBridge(std::string_view island1, std::string_view island2,
                            std::string& error) {
    // Both ends are looked up, and every check below is made, before any list changes: a refused
    // bridge leaves the board as it was.
    const std::optional<IslandId> a = FindIsland(island1), b = FindIsland(island2);
    const std::string shown = std::string(island1) + "-" + std::string(island2);
    if (!a || !b) {
        error = "the bridge " + shown + " names an island that is not on the board";
        return false;
    }
    if (*a == *b) {
        error = "the bridge " + shown + " joins an island to itself";
        return false;
    }
    // A bridge has no direction, so the ends are compared both ways round: with PELU-DUDA listed,
    // DUDA-PELU is refused too.
    for (const Bridge& other : bridges_) {
        if ((other.island1 == *a && other.island2 == *b) ||
            (other.island1 == *b && other.island2 == *a)) {
            error = "the bridge " + shown + " is there twice";
            return false;
        }
    }
    if (bridges_.size() >= kMostIds) {
        error = "the board has more than " + std::to_string(kMostIds) + " bridges";
        return false;
    }
    const auto id = static_cast<BridgeId>(bridges_.size());
    // The stored name has no dash, unlike `shown` in the messages: PELU and DUDA give "PELUDUDA",
    // the form FindBridge looks up.
    bridges_.push_back({std::string(island1) + std::string(island2), *a, *b});
    bridgeNames_.emplace(bridges_.back().name, static_cast<uint8_t>(Index(id)));
    // Appending as each bridge is added keeps both islands' lists in bridge-list order. The ends
    // differ, so no island gets the same bridge twice.
    islands_[Index(*a)].bridges.push_back(id);
    islands_[Index(*b)].bridges.push_back(id);
    return true;
}

bool BoardLayout::AddCard(std::string_view objectName, std::string_view uniqueName,
                          std::string& error) {
    const std::optional<uint8_t> order = OrderNumberOf(objectName);
    if (!order) {
        error = "card " + std::string(objectName) + " does not start with its two-digit number";
        return false;
    }
    // Cutting two characters cannot overrun, since OrderNumberOf gave a number only for a name at
    // least that long.
    const std::optional<IslandId> island = FindIsland(objectName.substr(2));
    if (!island) {
        error = "card " + std::string(objectName) + " names no island of the board";
        return false;
    }
    // Several cards may name the same island; only the order number and the lasting name must
    // differ from those of every earlier card.
    for (const Card& other : cards_) {
        if (other.startOrder == *order) {
            error = "card " + std::string(objectName) + " has the number of another card";
            return false;
        }
        if (other.uniqueName == uniqueName) {
            error = "card " + std::string(objectName) + " has the lasting name " +
                    std::string(uniqueName) + " of another card";
            return false;
        }
    }
    if (cards_.size() >= kMostIds) {
        error = "the set has more than " + std::to_string(kMostIds) + " cards";
        return false;
    }
    uniqueNames_.emplace(std::string(uniqueName), static_cast<uint8_t>(cards_.size()));
    cards_.push_back({std::string(uniqueName), *island, *order});
    return true;
}

std::optional<IslandId> BoardLayout::FindIsland(std::string_view name) const {
    return FindName<IslandId>(islandNames_, name);
}

std::optional<BridgeId> BoardLayout::FindBridge(std::string_view name) const {
    return FindName<BridgeId>(bridgeNames_, name);
}

std::optional<CardId> BoardLayout::FindCardByUniqueName(std::string_view uniqueName) const {
    return FindName<CardId>(uniqueNames_, uniqueName);
}

std::optional<uint8_t> OrderNumberOf(std::string_view objectName) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The length is tested first, so neither character is read from a shorter name. What follows
    // the digits is not looked at: "05PELU" gives 5.
    if (objectName.size() < 2 || !digit(objectName[0]) || !digit(objectName[1]))
        return std::nullopt;
    return static_cast<uint8_t>((objectName[0] - '0') * 10 + (objectName[1] - '0'));
}

std::string CardObjectName(uint8_t order, std::string_view island) {
    std::string name;
    name.reserve(2 + island.size());
    // Keeps a leading zero, so that OrderNumberOf can read the number back: 7 gives "07". Only the
    // last two digits are written, so the round trip holds up to 99.
    name += static_cast<char>('0' + order / 10 % 10);
    name += static_cast<char>('0' + order % 10);
    name += island;
    return name;
}

}  // namespace pelumo::rules
