// The letter size of a text at the text size the player chose.
#include "platform/TextSize.h"

#include <algorithm>
#include <cmath>

namespace pelumo {

int LettersAt(TextSize size, float fontSize) {
    if (size == TextSize::Normal)
        return static_cast<int>(std::lround(fontSize));
    return std::max(kLargeTextLetters, static_cast<int>(std::lround(fontSize * kLargeTextGrowth)));
}

}  // namespace pelumo
