// Building the bridge index and answering from it.
#include "opponent/BridgeIndex.h"

#include <algorithm>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "platform/GameObject.h"

namespace pelumo {

namespace {
// BridgesAt hands out a reference, so its empty answer has to be an object that outlives the call.
const std::vector<int32_t> kNoBridges;
}  // namespace

void BridgeIndex::Build(const std::vector<GameObject*>& objects,
                        const std::vector<IslandAI*>* islands) {
    built_ = true;
    objects_ = objects;
    islands_.clear();
    bridges_.clear();
    board_ = rules::ComputerBoard{};
    if (islands) {
        islands_.assign(islands->begin(), islands->end());
        for (const IslandAI* island : islands_)
            board_.AddIsland(island->Name);
    }
    // Counted before the bridges add theirs, so it covers just the islands of the list and is 0
    // without one.
    board_.listedIslands = static_cast<int32_t>(board_.islandNames.size());
    for (GameObject* object : objects) {
        if (auto* bridge = object->GetComponent<BridgeAI>()) {
            bridges_.push_back(bridge);
            // Both lists grow in the same step, so a bridge's position in bridges_ is also its
            // number on the board.
            board_.AddBridge(bridge->Island1, bridge->Island2);
        }
    }
}

bool BridgeIndex::BuiltFrom(const std::vector<GameObject*>& objects,
                            const std::vector<IslandAI*>* islands) const {
    // Pointers are compared in order, so the same objects in another order do not match.
    if (!built_ || objects_ != objects)
        return false;
    // Build leaves islands_ empty for a missing list and for an empty one, so the two match each
    // other here.
    if (!islands)
        return islands_.empty();
    return std::equal(islands_.begin(), islands_.end(), islands->begin(), islands->end());
}

size_t BridgeIndex::IndexOf(const BridgeAI* bridge) const {
    const auto found = std::find(bridges_.begin(), bridges_.end(), bridge);
    return found == bridges_.end() ? npos : static_cast<size_t>(found - bridges_.begin());
}

const std::vector<int32_t>& BridgeIndex::BridgesAt(int32_t island) const {
    if (island < 0 || static_cast<size_t>(island) >= board_.bridgesAt.size())
        return kNoBridges;
    return board_.bridgesAt[static_cast<size_t>(island)];
}

}  // namespace pelumo
