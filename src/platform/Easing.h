// The named easing curves that animations use.
#pragma once

#include <string_view>

namespace pelumo {

// An easing curve.
enum class Ease {
    Linear,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseOutCirc,
    EaseInOutCirc,
    EaseOutBack,
    EaseInOutBack,
    EaseOutBounce,
};

// Returns the eased progress for linear progress `t` in [0, 1].
float ApplyEase(Ease ease, float t);
// Returns the curve of a name such as "easeInOutSine"; Linear for an unknown name.
Ease EaseFromName(std::string_view name);

}  // namespace pelumo
