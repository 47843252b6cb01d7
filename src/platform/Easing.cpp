// Easing curves on [0, 1].
#include "platform/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace pelumo {

namespace {
// Turns linear progress into eased progress with closed formulas, and finds a curve by its name.
// ApplyEase settles both ends before it picks a formula, so a curve need not hit 0 and 1 exactly
// by itself. Nothing is kept between calls.
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness meet at 1, with low points between them at 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies: t becomes about -0.045, and the result is 0.0156 +
// 0.75 = 0.7656.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float ApplyEase(Ease ease, float t) {
    // Progress outside the range is held at the ends. This also keeps the circle curves from the
    // root of a negative number: EaseOutCirc at -0.5 would need sqrt(1 - 2.25).
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::EaseOutSine:
            return std::sin(t * kPi / 2);
        case Ease::EaseInOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::EaseInCubic:
            return t * t * t;
        case Ease::EaseOutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::EaseInOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::EaseOutCirc:
            return std::sqrt(1 - std::pow(t - 1, 2.0f));
        case Ease::EaseInOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - std::pow(2 * t, 2.0f))) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::EaseOutBack: {
            // c3 must stay c1 + 1, so that the curve starts at 1 - c3 + c1 = 0. It passes its goal
            // on the way: t = 0.5 gives about 1.088.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::EaseInOutBack: {
            // Results leave [0, 1] on both sides: t = 0.25 gives about -0.1.
            constexpr float c2 = 1.70158f * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        }
        case Ease::EaseOutBounce:
            return BounceOut(t);
    }
    return t;
}

Ease EaseFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},
        {"easeInSine", Ease::EaseInSine},
        {"easeOutSine", Ease::EaseOutSine},
        {"easeInOutSine", Ease::EaseInOutSine},
        {"easeInQuad", Ease::EaseInQuad},
        {"easeOutQuad", Ease::EaseOutQuad},
        {"easeInOutQuad", Ease::EaseInOutQuad},
        {"easeInCubic", Ease::EaseInCubic},
        {"easeOutCubic", Ease::EaseOutCubic},
        {"easeInOutCubic", Ease::EaseInOutCubic},
        {"easeOutCirc", Ease::EaseOutCirc},
        {"easeInOutCirc", Ease::EaseInOutCirc},
        {"easeOutBack", Ease::EaseOutBack},
        {"easeInOutBack", Ease::EaseInOutBack},
        {"easeOutBounce", Ease::EaseOutBounce},
    };
    // The match is exact, including case. A new curve needs an entry here as well as a case in
    // ApplyEase.
    for (const auto& [n, e] : kNames) {
        if (n == name)
            return e;
    }
    return Ease::Linear;
}

}  // namespace pelumo
