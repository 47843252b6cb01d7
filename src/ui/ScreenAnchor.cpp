// Anchoring interface objects to the screen's edges, and fitting dialogs to its size.
#include "ui/ScreenAnchor.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"
#include "ui/ArrangedPlace.h"
#include "ui/ScreenCover.h"

namespace pelumo {

namespace {
// Which way an edge pulls: -1 towards the left or the bottom, 1 towards the right or the top.
Vec2 Pull(const std::string& edge) {
    Vec2 pull;
    if (edge.find("left") != std::string::npos)
        pull.x = -1;
    if (edge.find("right") != std::string::npos)
        pull.x = 1;
    if (edge.rfind("top", 0) == 0)
        pull.y = 1;
    if (edge.rfind("bottom", 0) == 0)
        pull.y = -1;
    return pull;
}

// The largest panel or picture below an object: the size the dialog shows at. A backdrop that
// covers the screen has the size of whatever screen it is on, so it does not count.
Vec2 DialogSize(const GameObject& object) {
    Vec2 size;
    if (object.GetComponent<ScreenCover>())
        return size;
    for (const auto& c : object.Components()) {
        if (auto* w = dynamic_cast<const Widget*>(c.get());
            w && (dynamic_cast<const Panel*>(w) || dynamic_cast<const Sprite*>(w))) {
            size.x = std::max(size.x, w->width);
            size.y = std::max(size.y, w->height);
        }
    }
    for (const GameObject* child : object.Children()) {
        Vec2 inner = DialogSize(*child);
        size.x = std::max(size.x, inner.x);
        size.y = std::max(size.y, inner.y);
    }
    return size;
}

// Arranges an object and everything below it for the screen's shape and the text size.
void ArrangeBelow(GameObject& object, bool tall, TextSize text) {
    Arrange(object, tall, text);
    for (GameObject* child : object.Children())
        ArrangeBelow(*child, tall, text);
}

// Calls `act` on every component T at or below an object.
template <class T, class Act>
void EachBelow(GameObject& object, const Act& act) {
    if (T* part = object.GetComponent<T>())
        act(*part);
    for (GameObject* child : object.Children())
        EachBelow<T>(*child, act);
}
}  // namespace

void ScreenAnchor::Awake() {
    designed_ = Object().GetTransform().LocalPosition();
    // In place from the start, even for an object that shows only later.
    Update(0);
}

Vec3 ScreenAnchor::PlaceOn(float screenWidth, float screenHeight) const {
    const bool tall = screenHeight > screenWidth && !tallEdge.empty();
    Vec2 pull = Pull(tall ? tallEdge : edge);
    float dx = (screenWidth - static_cast<float>(kLogicalScreenWidth)) / 2;
    float dy = (screenHeight - static_cast<float>(kLogicalScreenHeight)) / 2;
    return {designed_.x + pull.x * dx, designed_.y + pull.y * dy, designed_.z};
}

void ScreenAnchor::Update(float) {
    Engine& engine = GetEngine();
    Vec3 place = PlaceOn(engine.ScreenWidth(), engine.ScreenHeight());
    if (!placed_ || !(Object().GetTransform().LocalPosition() == place)) {
        Object().GetTransform().SetLocalPosition(place);
        placed_ = true;
    }
}

void ScreenFit::Start() {
    lastWidth_ = lastHeight_ = 0;
}

float ScreenFit::ScaleFor(float width, float height, float screenWidth, float screenHeight) const {
    if (width <= 0 || height <= 0)
        return 1;
    float fit = std::min((screenWidth - 2 * margin) / width, (screenHeight - 2 * margin) / height);
    // A dialog the size of the game's screen fits it as it is, margin or not.
    if (width <= screenWidth && height <= screenHeight)
        return 1;
    return std::clamp(fit, 0.1f, 1.0f);
}

void ScreenFit::Update(float) {
    Engine& engine = GetEngine();
    if (engine.ScreenWidth() == lastWidth_ && engine.ScreenHeight() == lastHeight_ &&
        engine.GetTextSize() == lastText_)
        return;
    lastWidth_ = engine.ScreenWidth();
    lastHeight_ = engine.ScreenHeight();
    lastText_ = engine.GetTextSize();
    const bool tall = lastHeight_ > lastWidth_;
    for (GameObject* dialog : Object().Children()) {
        ArrangeBelow(*dialog, tall, lastText_);
        if (dialog->Name() == "Hud")
            continue;
        // An anchored dialog keeps to its edge at its own size.
        if (dialog->GetComponent<ScreenAnchor>())
            continue;
        Vec2 size = DialogSize(*dialog);
        // An object that shows nothing (the playing area, whose scale is its size) keeps its
        // scale.
        if (size.x <= 0 || size.y <= 0)
            continue;
        float scale = ScaleFor(size.x, size.y, lastWidth_, lastHeight_);
        dialog->GetTransform().SetLocalScale({scale, scale, 1});
        EachBelow<ScreenCover>(
            *dialog, [this](ScreenCover& backdrop) { backdrop.Cover(lastWidth_, lastHeight_); });
    }
}

}  // namespace pelumo
