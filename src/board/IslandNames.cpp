// Colouring the islands' names by their holders.
#include "board/IslandNames.h"

#include <algorithm>

#include "board/IslandAI.h"
#include "cards/CardView.h"
#include "content/BoardPlaces.h"
#include "match/GameTypes.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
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

namespace {
// Pixels kept between a name and the highest reach of the hand.
constexpr float kHandGap = 4;
}  // namespace

void IslandNames::Start() {
    view_ = GetScene().FindObjectOfType<CardView>();
    tags_.clear();
    for (GameObject* child : Object().Children()) {
        auto* island = child->GetComponent<IslandAI>();
        GameObject* tag = child->FindChild("NameTag");
        auto* name = tag ? tag->GetComponent<Label3D>() : nullptr;
        if (island && name) {
            name->onTop = true;
            tags_.push_back({island, name, tag->GetTransform().LocalPosition()});
        }
    }
}

void IslandNames::Update(float) {
    for (const Tag& tag : tags_) {
        Look look = LookFor(tag.island->State);
        tag.name->backing = look.plate;
        tag.name->color = look.letters;
        KeepClearOfTheHand(tag);
    }
}

void IslandNames::KeepClearOfTheHand(const Tag& tag) const {
    Transform& place = tag.name->Object().GetTransform();
    const Camera* camera = GetEngine().MainCamera();
    if (!camera || !view_) {
        place.SetLocalPosition(tag.home);
        return;
    }
    // The name's plate at home, as the screen shows it: its near edge and its two ends.
    const Mat4& toWorld = tag.island->Object().GetTransform().LocalToWorld();
    auto shown = [&](Vec3 local) { return camera->WorldToScreen(TransformPoint(toWorld, local)); };
    const Vec3 nearEdge = shown(tag.home - Vec3{0, 0, kNamePlateHalfLength});
    const Vec3 left = shown(tag.home - Vec3{kNamePlateHalfWidth, 0, 0});
    const Vec3 right = shown(tag.home + Vec3{kNamePlateHalfWidth, 0, 0});
    const ScreenBox reach = view_->PlayerHandReach(5);
    float move = 0;
    const float over = nearEdge.y - (reach.top - kHandGap);
    if (over > 0 && right.x > reach.left && left.x < reach.right && !view_->Tall()) {
        // Pixels that a step towards the island's middle moves the name up the screen.
        const float perUnit = nearEdge.y - shown(tag.home + Vec3{0, 0, 1 - kNamePlateHalfLength}).y;
        if (perUnit > 0)
            move = std::min(over / perUnit, kNameAhead);
    }
    place.SetLocalPosition(tag.home + Vec3{0, 0, move});
}

}  // namespace pelumo
