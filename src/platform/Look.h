// A fingerprint of how something is drawn: the things that show feed it the values that decide
// their look, and a frame in which no fingerprint changed (and nothing moved) shows nothing new.
// A look that changes by the clock alone in steps (a flashing outline's colour) adds its step
// apart, with the time of the next step, so that the window draws each step and sleeps between.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/Color.h"
#include "platform/Math.h"

namespace pelumo {

// Mixes the values of one thing's look into one number.
class LookPrint {
  public:
    // Adds a whole number (and bools, enums, pointers turned into numbers).
    LookPrint& Add(uint64_t value) {
        hash_ = (hash_ ^ value) * kPrime;
        hash_ ^= hash_ >> 29;
        return *this;
    }
    // Adds a number by its exact bits.
    LookPrint& Add(float value) {
        return Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value)));
    }
    LookPrint& Add(double value) { return Add(std::bit_cast<uint64_t>(value)); }
    LookPrint& Add(int value) { return Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    LookPrint& Add(bool value) { return Add(static_cast<uint64_t>(value ? 1 : 2)); }
    // Adds a text, byte by byte.
    LookPrint& Add(std::string_view text) {
        for (char c : text)
            hash_ = (hash_ ^ static_cast<unsigned char>(c)) * kPrime;
        return Add(static_cast<uint64_t>(text.size()));
    }
    LookPrint& Add(const char* text) { return Add(std::string_view(text)); }
    LookPrint& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    LookPrint& Add(const Vec2& v) { return Add(v.x).Add(v.y); }
    LookPrint& Add(const Vec3& v) { return Add(v.x).Add(v.y).Add(v.z); }
    LookPrint& Add(const Quat& q) { return Add(q.w).Add(q.x).Add(q.y).Add(q.z); }
    // Adds the step that a look changing by the clock alone has reached, and the game time at
    // which its next step begins (negative: none).
    LookPrint& AddPulse(uint64_t step, double nextAt) {
        pulse_ = (pulse_ ^ step) * kPrime;
        pulse_ ^= pulse_ >> 29;
        if (nextAt >= 0 && (nextPulse_ < 0 || nextAt < nextPulse_))
            nextPulse_ = nextAt;
        return *this;
    }
    // Returns the fingerprint so far, without the pulses' steps.
    uint64_t Value() const { return hash_; }
    // Returns the fingerprint of the pulses' steps so far.
    uint64_t PulseValue() const { return pulse_; }
    // Returns the game time of the next pulse's step, or a negative number for none.
    double NextPulse() const { return nextPulse_; }

  private:
    static constexpr uint64_t kPrime = 1099511628211ULL;
    uint64_t hash_ = 14695981039346656037ULL;
    uint64_t pulse_ = 14695981039346656037ULL;
    double nextPulse_ = -1;
};

// What one frame changed of what the player sees.
enum class LookChange {
    // Nothing: the picture on the screen is still right.
    None,
    // Only the ambient life (the sea's decorations), which may be drawn at a lower rate.
    Ambient,
    // A look that changes by the clock in steps (a flashing outline) took its next step: the
    // frame is drawn, and nothing new needs the frames that settle freshly shown pictures.
    Pulse,
    // Something else: the frame is drawn.
    Shown,
};

}  // namespace pelumo
