// Colouring the islands' names by their holders.
#include "board/IslandNames.h"

#include "board/IslandAI.h"
#include "match/GameTypes.h"
#include "platform/GameObject.h"
#include "platform/Visuals.h"

namespace pelumo {

IslandNames::Look IslandNames::LookFor(const std::string& holder) {
    // The white player's flags are white, the black player's charcoal: the plates say the same.
    // A free island's plate is a lighter sea blue, so that black's stands out from it by its
    // lightness (three to one), not by its hue alone.
    if (holder == kWhite)
        return {{0.98f, 0.96f, 0.9f, 1}, {0.08f, 0.19f, 0.24f, 1}};
    if (holder == kBlack)
        return {{0.1f, 0.1f, 0.12f, 0.99f}, {1, 1, 1, 1}};
    return {{0.18f, 0.43f, 0.5f, 0.95f}, {1, 0.965f, 0.86f, 1}};
}

void IslandNames::Start() {
    tags_.clear();
    for (GameObject* child : Object().Children()) {
        auto* island = child->GetComponent<IslandAI>();
        GameObject* tag = child->FindChild("NameTag");
        auto* name = tag ? tag->GetComponent<Label3D>() : nullptr;
        if (island && name) {
            name->onTop = true;
            tags_.push_back({island, name});
        }
    }
}

void IslandNames::Update(float) {
    for (const Tag& tag : tags_) {
        Look look = LookFor(tag.island->State);
        tag.name->backing = look.plate;
        tag.name->color = look.letters;
    }
}

}  // namespace pelumo
