// The game's two random streams, one for the rules and one for the looks.
#include "platform/Random.h"

namespace pelumo {
namespace {
// Keeps the looks stream's seed apart from every match seed that is likely to be used.
constexpr uint64_t kLooksSeedOffset = 0x6C6F6F6B73ULL;
}  // namespace

RandomStreams::RandomStreams(uint64_t seed) : match(seed), looks(seed + kLooksSeedOffset) {}

void RandomStreams::Seed(uint64_t seed) {
    match.Seed(seed);
    looks.Seed(seed + kLooksSeedOffset);
}

}  // namespace pelumo
