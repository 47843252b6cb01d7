// Implements the match's reproducible generator with integer arithmetic only.
#include "rules/Random.h"

#include <algorithm>
#include <charconv>

namespace pelumo::rules {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    x += 0x9E3779B97F4A7C15ULL;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Value() uses 24 bits so that every draw k / (2^24 - 1) is exact in a float and 1 is reachable.
constexpr uint64_t kValueSteps = (1ULL << 24) - 1;

}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (uint64_t& word : state_) {
        word = SplitMix64(x);
    }
}

uint64_t Random::Next() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

float Random::Value() {
    // Both operands are exact floats, so the correctly rounded quotient is the same everywhere.
    const uint64_t step = (Next() >> 40) % (kValueSteps + 1);
    return static_cast<float>(step) / static_cast<float>(kValueSteps);
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) -
                                                static_cast<int64_t>(minInclusive));
    // Draws below `threshold` would favour the low numbers; drawing again keeps it uniform.
    const uint64_t threshold = (0 - span) % span;
    uint64_t draw = Next();
    while (draw < threshold) {
        draw = Next();
    }
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) +
                                static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding may step just past an end; keep the result inside the asked range.
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    return std::clamp(value, low, high);
}

std::string Random::State() const {
    std::string text;
    for (uint64_t word : state_) {
        char digits[16];
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, word, 16);
        text.append(static_cast<size_t>(16 - (end - digits)), '0');
        text.append(digits, end);
    }
    return text;
}

bool Random::SetState(std::string_view text) {
    if (text.size() != 64)
        return false;
    std::array<uint64_t, 4> read{};
    for (size_t k = 0; k < read.size(); ++k) {
        const char* first = text.data() + 16 * k;
        auto [end, error] = std::from_chars(first, first + 16, read[k], 16);
        if (error != std::errc() || end != first + 16)
            return false;
    }
    if (read == std::array<uint64_t, 4>{})
        return false;
    state_ = read;
    return true;
}

}  // namespace pelumo::rules
