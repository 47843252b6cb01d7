// How large the interface writes its texts, the player's choice, and the one scale that turns a
// text's designed letter size into the size it is written at.
#pragma once

namespace pelumo {

// The two text sizes the player chooses between.
enum class TextSize { Normal, Large };

// The smallest letters of the large text size, in logical pixels (14 pixels on a window 800
// pixels wide), and how much larger than designed it writes every text at the least.
inline constexpr int kLargeTextLetters = 20;
inline constexpr float kLargeTextGrowth = 1.2f;

// Returns the letter size, in logical pixels, at which a text designed at `fontSize` is written
// at the text size `size`.
int LettersAt(TextSize size, float fontSize);

}  // namespace pelumo
