// The game's random numbers: a seedable generator that gives the same draws on every platform.
#pragma once

#include <array>
#include <cstdint>

namespace pelumo {

// A xoshiro256** generator seeded through splitmix64; a seed fixes every later draw.
class Random {
  public:
    // Starts the sequence of `seed`.
    explicit Random(uint64_t seed = 1);
    // Restarts the sequence of `seed`.
    void Seed(uint64_t seed);
    // Draws uniformly from [0, 1], both ends included (the shuffle relies on 1 being possible).
    float Value();
    // Draws a whole number from [minInclusive, maxExclusive); gives minInclusive when empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Draws uniformly from [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Gives the next raw 64-bit draw.
    uint64_t Next();

  private:
    std::array<uint64_t, 4> state_{};
};

}  // namespace pelumo
