// Moving the interface's parts between the layout's arrangement and their others.
#include "ui/ArrangedPlace.h"

#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "ui/ScreenAnchor.h"

namespace pelumo {

namespace {
// The widgets come in component order. Arrange pairs them by index with the recorded sizes and
// pictures, so this order must stay the same between calls.
std::vector<Widget*> WidgetsOf(const GameObject& object) {
    std::vector<Widget*> widgets;
    for (const auto& c : object.Components()) {
        if (auto* w = dynamic_cast<Widget*>(c.get()))
            widgets.push_back(w);
    }
    return widgets;
}

// Returns where the object stands as the layout or an arrangement places it: for an object
// anchored to an edge, the place it keeps to that edge.
Vec3 PlaceOf(const GameObject& object) {
    if (auto* anchor = object.GetComponent<ScreenAnchor>())
        return anchor->Base();
    return object.GetTransform().LocalPosition();
}

// The counterpart of PlaceOf: an anchored object is moved through its anchor's base, so a position
// read by one can be given back by the other.
void Place(GameObject& object, Vec3 position) {
    if (auto* anchor = object.GetComponent<ScreenAnchor>()) {
        anchor->SetBase(position);
        anchor->Update(0);
    } else {
        object.GetTransform().SetLocalPosition(position);
    }
}

// Sets what a place gives on the object and its widgets.
void Take(const ArrangedPlace& place, GameObject& object, const std::vector<Widget*>& widgets) {
    if (place.position)
        Place(object, *place.position);
    for (Widget* w : widgets) {
        if (place.size) {
            w->width = place.size->x;
            w->height = place.size->y;
        }
        // Widgets that aren't sprites take the size only.
        if (auto* s = dynamic_cast<Sprite*>(w); s && !place.sprite.empty())
            s->spriteName = place.sprite;
    }
}
}  // namespace

bool TallPlace::AppliesTo(bool tall, TextSize) const {
    return tall;
}

bool LargePlace::AppliesTo(bool tall, TextSize text) const {
    if (text != TextSize::Large)
        return false;
    // Any name but "any" and "tall" counts as wide: "wide" on a wide screen compares false with
    // false and applies.
    return screen == "any" || (screen == "tall") == tall;
}

void Arrange(GameObject& object, bool tall, TextSize text) {
    std::vector<ArrangedPlace*> places;
    for (const auto& c : object.Components()) {
        if (auto* p = dynamic_cast<ArrangedPlace*>(c.get()))
            places.push_back(p);
    }
    if (places.empty())
        return;
    const std::vector<Widget*> widgets = WidgetsOf(object);
    ArrangedPlace& keeper = *places.front();
    // Recorded once, before a place has changed anything; recording again later would take
    // arranged values for the layout's.
    if (!keeper.designed_) {
        ArrangedPlace::Designed d;
        d.position = PlaceOf(object);
        for (Widget* w : widgets) {
            d.sizes.push_back({w->width, w->height});
            auto* s = dynamic_cast<Sprite*>(w);
            // Other widgets add an empty name, which keeps both lists in step.
            d.sprites.push_back(s ? s->spriteName : "");
        }
        keeper.designed_ = d;
    }
    const ArrangedPlace::Designed& designed = *keeper.designed_;
    // Going back to the layout first undoes the previous arrangement. When a tall screen turns
    // wide, the tall place no longer applies and this reset alone restores the object.
    Place(object, designed.position);
    for (size_t i = 0; i < widgets.size() && i < designed.sizes.size(); ++i) {
        widgets[i]->width = designed.sizes[i].x;
        widgets[i]->height = designed.sizes[i].y;
        if (auto* s = dynamic_cast<Sprite*>(widgets[i]))
            s->spriteName = designed.sprites[i];
    }
    // Later places overwrite earlier ones field by field. If a tall place sets a position and size
    // 300 by 80, and a large place only size 300 by 120, the object ends at the tall position with
    // height 120.
    for (bool tallOnes : {true, false}) {
        for (const ArrangedPlace* place : places) {
            if ((dynamic_cast<const TallPlace*>(place) != nullptr) == tallOnes &&
                place->AppliesTo(tall, text))
                Take(*place, object, widgets);
        }
    }
}

}  // namespace pelumo
