// Building the bridge index and answering from it.
#include "opponent/BridgeIndex.h"

#include <algorithm>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "platform/GameObject.h"

namespace pelumo {

namespace {
// BridgesAt returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<size_t> kNoBridges;
}  // namespace

// Slots are numbered anew here, so everything derived from them is dropped, the island list too;
// UseIslands must be called again after each Build. Bridges A-B and B-C, for example, give A slot
// 0, B slot 1 and C slot 2, and the bridges at B are 0 and 1.
void BridgeIndex::Build(const std::vector<GameObject*>& objects) {
    built_ = true;
    objects_ = objects;
    bridges_.clear();
    islandsOf_.clear();
    nameNumbers_.clear();
    slotNames_.clear();
    bridgesAt_.clear();
    islands_.clear();
    islandSlots_.clear();
    for (GameObject* object : objects) {
        if (auto* bridge = object->GetComponent<BridgeAI>())
            bridges_.push_back(bridge);
    }
    auto slotFor = [this](const std::string& island) {
        int slot = SlotOf(island);
        if (slot < 0) {
            slot = static_cast<int>(slotNames_.size());
            slotNames_.push_back(island);
            bridgesAt_.emplace_back();
        }
        return slot;
    };
    for (size_t k = 0; k < bridges_.size(); ++k) {
        const BridgeAI& bridge = *bridges_[k];
        std::array<int, 2> slots{slotFor(bridge.Island1), slotFor(bridge.Island2)};
        islandsOf_.push_back(slots);
        bridgesAt_[static_cast<size_t>(slots[0])].push_back(k);
        // A bridge that names the same island twice is listed there once, not twice.
        if (slots[1] != slots[0])
            bridgesAt_[static_cast<size_t>(slots[1])].push_back(k);
        // A bridge whose name has not come up before gets its own position. The object names x, y,
        // x give the numbers 0, 1, 0.
        size_t first = k;
        for (size_t j = 0; j < k; ++j) {
            if (bridges_[j]->Object().Name() == bridge.Object().Name()) {
                first = j;
                break;
            }
        }
        nameNumbers_.push_back(first);
    }
}

// The same pointers in the same order keep the slots already found. Build empties the stored list,
// so the first call after it with a list that is not empty looks the names up again.
void BridgeIndex::UseIslands(const std::vector<IslandAI*>& islands) {
    if (islands_.size() == islands.size() &&
        std::equal(islands_.begin(), islands_.end(), islands.begin()))
        return;
    islands_.assign(islands.begin(), islands.end());
    islandSlots_.clear();
    for (const IslandAI* island : islands)
        islandSlots_.push_back(SlotOf(island->Name));
}

size_t BridgeIndex::IndexOf(const BridgeAI* bridge) const {
    for (size_t k = 0; k < bridges_.size(); ++k) {
        if (bridges_[k] == bridge)
            return k;
    }
    return npos;
}

int BridgeIndex::SlotOf(std::string_view island) const {
    for (size_t slot = 0; slot < slotNames_.size(); ++slot) {
        if (slotNames_[slot] == island)
            return static_cast<int>(slot);
    }
    return -1;
}

// For an unlisted bridge either slot may be -1, which BridgesAt answers with no bridges.
std::array<int, 2> BridgeIndex::IslandsOf(const BridgeAI& bridge) const {
    size_t k = IndexOf(&bridge);
    if (k != npos)
        return islandsOf_[k];
    return {SlotOf(bridge.Island1), SlotOf(bridge.Island2)};
}

// The reference holds only until the next Build, which clears these lists.
const std::vector<size_t>& BridgeIndex::BridgesAt(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= bridgesAt_.size())
        return kNoBridges;
    return bridgesAt_[static_cast<size_t>(slot)];
}

}  // namespace pelumo
