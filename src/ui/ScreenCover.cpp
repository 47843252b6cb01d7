// Sizing a backdrop to the screen.
#include "ui/ScreenCover.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace pelumo {

void ScreenCover::Cover(float screenWidth, float screenHeight) {
    float sx = 1, sy = 1;
    // Multiplies the scales up to the root, so ScreenFit must scale the dialog before calling
    // this. Under a total scale of 0.5, a 640-wide screen needs a width of 1280.
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        sx *= std::fabs(o->GetTransform().LocalScale().x);
        sy *= std::fabs(o->GetTransform().LocalScale().y);
    }
    // A zero scale would divide by zero below.
    if (sx <= 0 || sy <= 0)
        return;
    for (const auto& c : Object().Components()) {
        if (auto* w = dynamic_cast<Widget*>(c.get())) {
            w->width = screenWidth / sx;
            w->height = screenHeight / sy;
        }
    }
}

}  // namespace pelumo
