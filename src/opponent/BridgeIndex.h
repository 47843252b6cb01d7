// The bridges as the computer walks them while it rates a move: found once, every bridge in list
// order with the two islands it joins, and each island's bridges in list order, so that a rating
// pass neither rebuilds lists nor looks anything up by name.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

class BridgeAI;
class GameObject;
class IslandAI;

// An index of the board's bridges by island. Islands are numbered by slot in the order the
// bridge list first names them; a name that no bridge joins has no slot (-1).
class BridgeIndex {
  public:
    // The index of a bridge that is not in the list.
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Indexes the bridges carried by `objects`, in their order.
    void Build(const std::vector<GameObject*>& objects);
    // Returns whether the index was built from exactly these objects.
    bool BuiltFrom(const std::vector<GameObject*>& objects) const {
        return built_ && objects_ == objects;
    }
    // Notes the islands of the board in their order, so that SlotOfIsland answers by position.
    void UseIslands(const std::vector<IslandAI*>& islands);

    // Returns the bridges in list order.
    const std::vector<BridgeAI*>& Bridges() const { return bridges_; }
    // Returns the position of a bridge in the list, or npos.
    size_t IndexOf(const BridgeAI* bridge) const;
    // Returns the slot of an island name, or -1.
    int SlotOf(std::string_view island) const;
    // Returns the slot of island `i` of the list given to UseIslands, or -1.
    int SlotOfIsland(size_t i) const { return i < islandSlots_.size() ? islandSlots_[i] : -1; }
    // Returns the slots of the two islands of bridge `k` (Island1, then Island2).
    const std::array<int, 2>& IslandsOf(size_t k) const { return islandsOf_[k]; }
    // Returns the slots of a bridge's two islands, looked up by name when it is not listed.
    std::array<int, 2> IslandsOf(const BridgeAI& bridge) const;
    // Returns the positions of the bridges at an island slot, in list order (none for -1).
    const std::vector<size_t>& BridgesAt(int slot) const;
    // Returns the number of island slots.
    size_t SlotCount() const { return slotNames_.size(); }
    // Returns the position of the first bridge with the same object name as bridge `k`: two
    // bridges are the same bridge to the rating exactly when these agree.
    size_t NameNumber(size_t k) const { return nameNumbers_[k]; }

  private:
    bool built_ = false;
    std::vector<GameObject*> objects_;
    std::vector<BridgeAI*> bridges_;
    std::vector<std::array<int, 2>> islandsOf_;
    std::vector<size_t> nameNumbers_;
    std::vector<std::string> slotNames_;
    std::vector<std::vector<size_t>> bridgesAt_;
    std::vector<const IslandAI*> islands_;
    std::vector<int> islandSlots_;
};

}  // namespace pelumo
