// What the table shows: flat pictures in the scene, flashing outlines, particle effects and the
// screen fader. The game switches them; a front end draws them.
#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pelumo {

// A picture on a rectangle in the object's local x-z plane, centred on the object and facing
// local +y (up, for an object lying on the table).
class Quad3D : public Component {
  public:
    // The picture's name ("island/PELU", "card/back", "cardface/PELU", "board/bridge", ...).
    std::string picture;
    // Size along local x and local z.
    float width = 1, length = 1;
    // Tint.
    Color color;
    // Whether the back side is drawn too.
    bool doubleSided = false;
    // Extra drawing order among quads at the same depth (higher later).
    int layer = 0;
    void AddLook(LookPrint& look, double now) const override;
};

// A text written flat on the table in the object's local x-z plane, facing up.
class Label3D : public Component {
  public:
    std::string text;
    // Letter height in scene units.
    float size = 0.3f;
    Color color;
    // Colour of a plate laid under the letters (alpha 0: none).
    Color backing{0, 0, 0, 0};
    // Whether the text is drawn over everything lying on the table (flags, markers, the boat),
    // though still under the cards that stand before the player.
    bool onTop = false;
    void AddLook(LookPrint& look, double now) const override;
};

// A flashing outline around an object (cards, islands, highlights), switched by the tips.
class OutlineHighlighter : public Component {
  public:
    // Shows a steady outline.
    void On(const Color& c) { on_ = true, flashing_ = false, first_ = c; }
    // Shows an outline that flashes between two colours `frequency` times a second.
    void FlashingOn(const Color& a, const Color& b, float frequency) {
        on_ = true, flashing_ = true, first_ = a, second_ = b, frequency_ = frequency;
    }
    // Stops the flashing but keeps a steady outline.
    void FlashingOff() { flashing_ = false; }
    // Hides the outline.
    void Off() { on_ = false, flashing_ = false; }
    // Returns whether an outline shows.
    bool IsOn() const { return on_; }
    // Returns whether it flashes.
    bool IsFlashing() const { return flashing_; }
    // Returns the outline colour at game time `t`: a flashing one goes between its two colours
    // in kFlashSteps equal steps.
    Color ColorAt(double t) const;
    // Returns the game time after `t` at which a flashing outline takes its next colour step;
    // negative when the outline does not flash.
    double NextFlashStep(double t) const;
    // The equal steps of colour between the two colours of a flash: on a thin outline the steps
    // read as one swing, and a flash of 1.5 a second asks for 12 pictures a second instead of
    // the display's every picture.
    static constexpr int kFlashSteps = 4;

    // Whether the outline is a ring just inside the picture, for round things (islands,
    // markers), instead of a frame around it.
    bool round = false;
    void AddLook(LookPrint& look, double now) const override;

  private:
    // Returns the colour step (0 the first colour, kFlashSteps the second) at game time `t`.
    int FlashStep(double t) const;

    bool on_ = false, flashing_ = false;
    Color first_{1, 1, 0, 1}, second_{1, 1, 1, 1};
    float frequency_ = 2;
};

// One instance of a particle effect ("splash", "poof", "thunderbolt", "smoke"); it plays while
// its object is active and switches the object off when it has run its time.
class ParticleEffect : public Component {
  public:
    // The effect's kind.
    std::string kind;
    // How long one play lasts, in seconds.
    float duration = 1.2f;
    // Starts a play at the object's place.
    void Play();
    // Returns the time since the play started, in seconds.
    double Age() const;
    // Returns whether the effect plays now.
    bool Playing() const;
    void Update(float dt) override;
    void AddLook(LookPrint& look, double now) const override;

  private:
    double startTime_ = -1;
};

// A full-screen colour that fades in and out (scene changes, the end of a match).
class ScreenFader : public Component {
  public:
    // The fade colour; its alpha is the current strength.
    Color color{0, 0, 0, 0};
    // Fades the colour's alpha to `alpha` over `seconds` of game time.
    void FadeTo(float alpha, double seconds);
    void AddLook(LookPrint& look, double now) const override;
};

// The names of the two interface atlases.
inline constexpr const char* kStandardAtlas = "Wooden Atlas";
inline constexpr const char* kHighResolutionAtlas = "Wooden Atlas HD";

// The picture atlas that interface sprites are drawn from, and how many pixels its pictures are
// rasterised from for each pixel they cover (2 for the high-resolution atlas).
class InterfaceAtlas : public Component {
  public:
    std::string texture = kStandardAtlas;
    float rasterScale = 1;
    void AddLook(LookPrint& look, double now) const override;
};

}  // namespace pelumo
