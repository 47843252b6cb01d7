// The looks of the buttons' states.
#include "frontend/sdl/WidgetLook.h"

#include <algorithm>

namespace pelumo {

ButtonLook DisabledLook(const Color& caption) {
    float light = 0.2126f * caption.r + 0.7152f * caption.g + 0.0722f * caption.b;
    if (light < 0.4f)
        return {{0.88f, 0.88f, 0.9f, 1}, {1, 1, 1, 1}, 1};
    return {{0.5f, 0.5f, 0.52f, 1}, {0.8f, 0.8f, 0.8f, 1}, 1};
}

Vec2 KeyHintPlace(Vec2 centre, Vec2 size, Vec2 text, float pad, Vec2 screen, bool button,
                  bool atSide) {
    const float margin = pad + 2;
    const float below = centre.y + size.y / 2 + pad;
    const float above = centre.y - size.y / 2 - text.y - pad * 2;
    // With a pad of 6, a 20 high text at 1066 needs 1066 + 20 + 8 = 1094, so a screen 1080 high
    // has no room below.
    const bool roomBelow = below + text.y + margin <= screen.y;
    const bool roomAbove = above >= margin;
    // std::clamp needs its bounds in order, so the text must fit the screen with a margin on both
    // sides.
    auto clampX = [&](float x) { return std::clamp(x, margin, screen.x - text.x - margin); };
    auto clampY = [&](float y) { return std::clamp(y, margin, screen.y - text.y - margin); };
    if (button) {
        if (roomBelow)
            return {clampX(centre.x - text.x / 2), below};
        const float left = centre.x - size.x / 2 - text.x - pad * 2;
        if (left >= margin)
            return {left, clampY(centre.y - text.y / 2)};
    }
    if (atSide) {
        const float right = centre.x + size.x / 2 + pad * 2;
        const float left = centre.x - size.x / 2 - text.x - pad * 2;
        if (right + text.x + margin <= screen.x)
            return {right, clampY(centre.y - text.y / 2)};
        if (left >= margin)
            return {left, clampY(centre.y - text.y / 2)};
    }
    // With room on neither side the hint goes above, and clampY pulls it back onto the screen,
    // even over the box.
    if (roomAbove || !roomBelow)
        return {clampX(centre.x - text.x / 2), clampY(above)};
    return {clampX(centre.x - text.x / 2), below};
}

ButtonLook HoverLook() {
    return {{1, 1, 1, 1}, {1, 1, 1, 1}, 1.06f};
}

ButtonLook PressedLook() {
    return {{0.78f, 0.78f, 0.78f, 1}, {0.9f, 0.9f, 0.9f, 1}, 0.97f};
}

}  // namespace pelumo
