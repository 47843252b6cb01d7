// The scene's bridges as the computer and the rule queries walk them: found once, every bridge in
// list order, and the board they make as the rules core numbers it (the islands of the island
// list first, each island's bridges in list order), so that neither a rating pass nor a query
// rebuilds lists or looks a bridge up by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/ComputerView.h"

namespace pelumo {

class BridgeAI;
class GameObject;
class IslandAI;

// An index of the board's bridges by island.
class BridgeIndex {
  public:
    // The index of a bridge that is not in the list.
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Indexes the bridges carried by `objects`, in their order, at the islands of the list (or,
    // without one, at the islands in the order the bridges name them).
    void Build(const std::vector<GameObject*>& objects, const std::vector<IslandAI*>* islands);
    // Returns whether the index was built from exactly these objects and islands.
    bool BuiltFrom(const std::vector<GameObject*>& objects,
                   const std::vector<IslandAI*>* islands) const;

    // Returns the bridges in list order.
    const std::vector<BridgeAI*>& Bridges() const { return bridges_; }
    // Returns the board as the rules core numbers it.
    const rules::ComputerBoard& Board() const { return board_; }
    // Returns the position of a bridge in the list, or npos.
    size_t IndexOf(const BridgeAI* bridge) const;
    // Returns the number of the island of that name, or -1.
    int32_t IslandOf(std::string_view island) const { return board_.IslandNamed(island); }
    // Returns the positions of the bridges at an island, in list order (none for -1).
    const std::vector<int32_t>& BridgesAt(int32_t island) const;

  private:
    bool built_ = false;
    std::vector<GameObject*> objects_;
    std::vector<const IslandAI*> islands_;
    std::vector<BridgeAI*> bridges_;
    rules::ComputerBoard board_;
};

}  // namespace pelumo
