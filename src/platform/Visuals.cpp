// Outline colours, particle effect lifetimes and screen fades.
#include "platform/Visuals.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Look.h"

namespace pelumo {

Color OutlineHighlighter::ColorAt(double t) const {
    if (!flashing_)
        return first_;
    double phase = 0.5 + 0.5 * std::sin(t * frequency_ * 2 * 3.14159265358979);
    float k = static_cast<float>(phase);
    return {first_.r + (second_.r - first_.r) * k, first_.g + (second_.g - first_.g) * k,
            first_.b + (second_.b - first_.b) * k, first_.a + (second_.a - first_.a) * k};
}

void Quad3D::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(picture).Add(width).Add(length).Add(color).Add(doubleSided).Add(layer);
}

void Label3D::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(text).Add(size).Add(color).Add(backing).Add(onTop);
}

void OutlineHighlighter::AddLook(LookPrint& look, double now) const {
    look.Add(on_).Add(round);
    if (on_)
        look.Add(ColorAt(now));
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
