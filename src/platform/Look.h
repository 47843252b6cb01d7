// A fingerprint of how something is drawn: the things that show feed it the values that decide
// their look, and a frame in which no fingerprint changed (and nothing moved) shows nothing new.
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
    // Returns the fingerprint so far.
    uint64_t Value() const { return hash_; }

  private:
    static constexpr uint64_t kPrime = 1099511628211ULL;
    uint64_t hash_ = 14695981039346656037ULL;
};

// What one frame changed of what the player sees.
enum class LookChange {
    // Nothing: the picture on the screen is still right.
    None,
    // Only the ambient life (the sea's decorations), which may be drawn at a lower rate.
    Ambient,
    // Something else: the frame is drawn.
    Shown,
};

}  // namespace pelumo
