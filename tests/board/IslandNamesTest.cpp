// The islands' name plates tell the holders apart by lightness, not by hue alone, and their
// letters read on each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/IslandNames.h"
#include "match/GameTypes.h"

namespace pelumo {
namespace {

float Linear(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Contrast(const Color& a, const Color& b) {
    auto luminance = [](const Color& c) {
        return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(IslandNamePlates, EachHolderStandsOutFromTheOthersAndItsLettersRead) {
    const IslandNames::Look white = IslandNames::LookFor(kWhite);
    const IslandNames::Look black = IslandNames::LookFor(kBlack);
    const IslandNames::Look free = IslandNames::LookFor(kNeutral);
    EXPECT_GE(Contrast(black.plate, free.plate), 3.0f) << "black's islands against free ones";
    EXPECT_GE(Contrast(white.plate, free.plate), 3.0f) << "white's islands against free ones";
    for (const IslandNames::Look& look : {white, black, free})
        EXPECT_GE(Contrast(look.letters, look.plate), 4.5f);
}

}  // namespace
}  // namespace pelumo
