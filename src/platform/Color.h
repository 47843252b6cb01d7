// An RGBA colour with components in 0..1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pelumo {

// A colour.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Returns the colour of six hex digits "rrggbb" (alpha 1), or none when they are not hex.
std::optional<Color> ColorFromHex(std::string_view hex);

}  // namespace pelumo
