// The board the rules are played on: its islands, the bridges between them and the card set,
// each numbered in the order of its list. Built once from the board files; never changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/Ids.h"

namespace pelumo::rules {

// The ids of a list, from the first to the last, walked without making a list.
template <typename Id>
class IdRange {
  public:
    // Walks the ids one by one.
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Id;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Id;

        explicit Iterator(size_t at = 0) : at_(at) {}
        Id operator*() const { return static_cast<Id>(at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++at_;
            return was;
        }
        bool operator==(const Iterator&) const = default;

      private:
        size_t at_;
    };
    explicit IdRange(size_t count) : count_(count) {}
    Iterator begin() const { return Iterator(0); }
    Iterator end() const { return Iterator(count_); }
    size_t size() const { return count_; }

  private:
    size_t count_;
};

// The archipelago and the card set. The island list's order is the order in which the rules
// scan islands, the bridge list's order the order of every bridge list (and the computer's
// tie-break); the card table's order numbers the cards.
class BoardLayout {
  public:
    // An island: its four-character name and its bridges in bridge-list order.
    struct Island {
        std::string name;
        std::vector<BridgeId> bridges;
    };
    // A bridge: its object name (the first island's name followed by the second's) and its ends.
    struct Bridge {
        std::string name;
        IslandId island1{}, island2{};
    };
    // A card: the name that never changes, the island it names, and the order number its name
    // starts with before any shuffle.
    struct Card {
        std::string uniqueName;
        IslandId island{};
        uint8_t startOrder = 0;
    };

    // Adds an island; false with `error` for an empty or repeated name, or a full list.
    bool AddIsland(std::string_view name, std::string& error);
    // Adds a bridge between two listed islands; false with `error` for an unknown island, a bridge
    // from an island to itself, one listed before, or a full list.
    bool AddBridge(std::string_view island1, std::string_view island2, std::string& error);
    // Adds a card whose object name is its two-digit order number followed by the island it names
    // ("05PELU"); false with `error` for another form, an unknown island, a repeated order number
    // or unique name, or a full list.
    bool AddCard(std::string_view objectName, std::string_view uniqueName, std::string& error);

    // Returns the number of islands, bridges and cards.
    size_t IslandCount() const { return islands_.size(); }
    size_t BridgeCount() const { return bridges_.size(); }
    size_t CardCount() const { return cards_.size(); }

    // Returns an island, a bridge or a card by id (the id must be of this board).
    const Island& IslandOf(IslandId id) const { return islands_[Index(id)]; }
    const Bridge& BridgeOf(BridgeId id) const { return bridges_[Index(id)]; }
    const Card& CardOf(CardId id) const { return cards_[Index(id)]; }

    // Returns the name of an island.
    const std::string& IslandName(IslandId id) const { return IslandOf(id).name; }
    // Returns the object name of a bridge ("PELUDUDA").
    const std::string& BridgeName(BridgeId id) const { return BridgeOf(id).name; }
    // Returns the number of bridges that touch an island.
    int32_t TotalBridges(IslandId id) const {
        return static_cast<int32_t>(IslandOf(id).bridges.size());
    }
    // Returns whether a bridge touches an island.
    bool Touches(BridgeId bridge, IslandId island) const {
        return BridgeOf(bridge).island1 == island || BridgeOf(bridge).island2 == island;
    }
    // Returns the island that a card names.
    IslandId IslandOfCard(CardId card) const { return CardOf(card).island; }

    // Returns the island, bridge or card of a name, or none.
    std::optional<IslandId> FindIsland(std::string_view name) const;
    std::optional<BridgeId> FindBridge(std::string_view name) const;
    std::optional<CardId> FindCardByUniqueName(std::string_view uniqueName) const;

    // Returns the ids of all islands, bridges or cards, in list order.
    IdRange<IslandId> Islands() const { return IdRange<IslandId>(islands_.size()); }
    IdRange<BridgeId> Bridges() const { return IdRange<BridgeId>(bridges_.size()); }
    IdRange<CardId> Cards() const { return IdRange<CardId>(cards_.size()); }

  private:
    // Hashes names as strings and as views alike, so that a look-up makes no string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    // A look-up from a name to the place in a list.
    using Names = std::unordered_map<std::string, uint8_t, NameHash, std::equal_to<>>;

    std::vector<Island> islands_;
    std::vector<Bridge> bridges_;
    std::vector<Card> cards_;
    Names islandNames_, bridgeNames_, uniqueNames_;
};

// Returns the two-digit order number at the start of a card's object name, or none when it does
// not start with two digits.
std::optional<uint8_t> OrderNumberOf(std::string_view objectName);
// Returns a card's object name from its order number and its island ("05" and "PELU": "05PELU").
std::string CardObjectName(uint8_t order, std::string_view island);

}  // namespace pelumo::rules
