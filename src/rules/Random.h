// The match's random numbers: a seedable generator that gives the same draws on every platform.
// The rules draw the shuffles and the computer's choices from it, and a saved match records where
// it stands, so that a loaded match goes on move for move.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelumo::rules {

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

    // Returns the generator's position as text (64 hexadecimal digits), for a saved match.
    std::string State() const;
    // Continues from a position written by State(); false, and nothing changed, for any other
    // text (the all-zero position, which would draw zeros forever, included).
    bool SetState(std::string_view text);

    // Returns whether two generators stand at the same place of the same sequence.
    bool operator==(const Random& other) const = default;

  private:
    std::array<uint64_t, 4> state_{};
};

}  // namespace pelumo::rules
