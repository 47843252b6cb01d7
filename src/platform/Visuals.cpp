// Outline colours, particle effect lifetimes and screen fades.
#include "platform/Visuals.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Look.h"

namespace pelumo {

namespace {
constexpr double kPi = 3.14159265358979;
// How long after the moment a flash's step is due the outline is asked for it: a frame that
// wakes for a step finds it taken, whatever the rounding of the clock.
constexpr double kStepMargin = 1e-4;
}  // namespace

int OutlineHighlighter::FlashStep(double t) const {
    // The flash swings as a sine between the two colours; each step is an equal share of the
    // way between them, so the steps come quickly mid-swing and rarely at either colour.
    const double phase = 0.5 + 0.5 * std::sin(t * frequency_ * 2 * kPi);
    return static_cast<int>(std::lround(phase * kFlashSteps));
}

Color OutlineHighlighter::ColorAt(double t) const {
    if (!flashing_)
        return first_;
    const float k = static_cast<float>(FlashStep(t)) / static_cast<float>(kFlashSteps);
    return {first_.r + (second_.r - first_.r) * k, first_.g + (second_.g - first_.g) * k,
            first_.b + (second_.b - first_.b) * k, first_.a + (second_.a - first_.a) * k};
}

double OutlineHighlighter::NextFlashStep(double t) const {
    if (!flashing_ || frequency_ <= 0)
        return -1;
    // The step changes where the swing's phase crosses halfway between two steps: twice a
    // turn for each of the kFlashSteps borders, once rising and once falling.
    const double turn = 2 * kPi;
    double angle = std::fmod(t * frequency_ * turn, turn);
    if (angle < 0)
        angle += turn;
    double soonest = turn;
    for (int border = 0; border < kFlashSteps; ++border) {
        const double rising = std::asin(2.0 * (border + 0.5) / kFlashSteps - 1);
        for (double at : {rising, kPi - rising}) {
            double ahead = std::fmod(at - angle, turn);
            if (ahead <= 0)
                ahead += turn;
            soonest = std::min(soonest, ahead);
        }
    }
    return t + soonest / (frequency_ * turn) + kStepMargin;
}

void Quad3D::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(picture).Add(width).Add(length).Add(color).Add(doubleSided).Add(layer);
}

void Label3D::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(text).Add(size).Add(color).Add(backing).Add(onTop);
}

void OutlineHighlighter::AddLook(LookPrint& look, double now) const {
    look.Add(on_).Add(round).Add(flashing_);
    if (on_ && flashing_) {
        look.Add(first_).Add(second_).Add(frequency_);
        look.AddPulse(static_cast<uint64_t>(FlashStep(now)), NextFlashStep(now));
    } else if (on_) {
        look.Add(first_);
    }
}

void ParticleEffect::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(kind).Add(Playing());
    if (Playing())
        look.Add(Age());
}

void ScreenFader::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(color);
}

void InterfaceAtlas::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(texture).Add(rasterScale);
}

void ParticleEffect::Play() {
    startTime_ = GetEngine().Time();
    Object().SetActive(true);
}

double ParticleEffect::Age() const {
    return startTime_ < 0 ? 0 : GetEngine().Time() - startTime_;
}

bool ParticleEffect::Playing() const {
    return startTime_ >= 0 && Object().ActiveInHierarchy() && Age() < duration;
}

void ParticleEffect::Update(float /*dt*/) {
    if (startTime_ >= 0 && Age() >= duration) {
        startTime_ = -1;
        Object().SetActive(false);
    }
}

void ScreenFader::FadeTo(float alpha, double seconds) {
    float from = color.a;
    GetEngine().Animations().Value(from, alpha, seconds, [this](float a) { color.a = a; });
}

}  // namespace pelumo
