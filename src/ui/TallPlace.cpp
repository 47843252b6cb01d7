// Moving a dialog's parts between the layout's wide arrangement and their tall one.
#include "ui/TallPlace.h"

#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {
// Keeps the order of the components, since Arrange pairs widgets with their recorded sizes by
// index.
std::vector<Widget*> WidgetsOf(const GameObject& object) {
    std::vector<Widget*> widgets;
    for (const auto& c : object.Components()) {
        if (auto* w = dynamic_cast<Widget*>(c.get()))
            widgets.push_back(w);
    }
    return widgets;
}
}  // namespace

void TallPlace::Arrange(bool tall) {
    Transform& t = Object().GetTransform();
    std::vector<Widget*> widgets = WidgetsOf(Object());
    // Recorded only once, before anything is moved: a later recording could take the tall
    // arrangement for the layout's own.
    if (!designed_) {
        Designed d;
        d.position = t.LocalPosition();
        for (Widget* w : widgets) {
            d.sizes.push_back({w->width, w->height});
            auto* s = dynamic_cast<Sprite*>(w);
            // A widget that is no sprite still gets an entry, so that sprites, sizes and widgets
            // share one index.
            d.sprites.push_back(s ? s->spriteName : "");
        }
        designed_ = d;
    }
    t.SetLocalPosition(tall && position ? *position : designed_->position);
    // Stops at the shorter list, so a widget added after the recording keeps its own size.
    for (size_t i = 0; i < widgets.size() && i < designed_->sizes.size(); ++i) {
        Vec2 shown = tall && size ? *size : designed_->sizes[i];
        widgets[i]->width = shown.x;
        widgets[i]->height = shown.y;
        if (auto* s = dynamic_cast<Sprite*>(widgets[i]))
            s->spriteName = tall && !sprite.empty() ? sprite : designed_->sprites[i];
    }
}

}  // namespace pelumo
