// The game's random numbers: a seedable generator that gives the same draws on every platform,
// and the two streams the game draws from, one for the rules and one for the looks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

    // Returns the generator's position as text (64 hexadecimal digits), for a saved match.
    std::string State() const;
    // Continues from a position written by State(); false, and nothing changed, for any other
    // text (the all-zero position, which would draw zeros forever, included).
    bool SetState(std::string_view text);

  private:
    std::array<uint64_t, 4> state_{};
};

// The game's two independent streams. Whatever changes the match (shuffles, the computer's
// choices) draws from `match`, which a seed fixes and a saved match records; whatever only
// changes how the match looks or sounds (sound variants, decorations, animation wobble) draws
// from `looks`, so that switching sound off or adding a decoration never changes a match.
struct RandomStreams {
    // Starts both streams from one seed; the looks stream starts elsewhere in the sequence.
    explicit RandomStreams(uint64_t seed = 1);
    // Restarts both streams from a seed.
    void Seed(uint64_t seed);

    Random match;
    Random looks;
};

}  // namespace pelumo
