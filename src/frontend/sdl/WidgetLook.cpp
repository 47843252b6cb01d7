// The looks of the buttons' states.
#include "frontend/sdl/WidgetLook.h"

namespace pelumo {

ButtonLook DisabledLook(const Color& caption) {
    // Weighted brightness, in which green counts most: pure green gives 0.7152 and takes the light
    // caption's look, pure blue gives 0.0722 and takes the dark one's.
    float light = 0.2126f * caption.r + 0.7152f * caption.g + 0.0722f * caption.b;
    if (light < 0.4f)
        return {{0.88f, 0.88f, 0.9f, 1}, {1, 1, 1, 1}, 1};
    return {{0.5f, 0.5f, 0.52f, 1}, {0.8f, 0.8f, 0.8f, 1}, 1};
}

ButtonLook HoverLook() {
    return {{1, 1, 1, 1}, {1, 1, 1, 1}, 1.06f};
}

ButtonLook PressedLook() {
    return {{0.78f, 0.78f, 0.78f, 1}, {0.9f, 0.9f, 0.9f, 1}, 0.97f};
}

}  // namespace pelumo
