// The game's clip table: the place of every sound clip and music loop that the game plays. The
// game asks the sound device for clips by these numbers, and the synthesiser makes the table in
// this order.
#pragma once

namespace pelumo {

// Index of each clip in the game's clip table.
enum class ClipId : int {
    Theme = 0,
    Beach = 1,
    WinningStone = 2,
    LosingBridge = 3,
    Bridge = 4,
    SelectLow = 5,
    SelectHigh = 6,
    SpareTickA = 7,
    Score = 8,
    EndGame = 9,
    CardFlick = 10,
    CardSlide = 11,
    SpareTickB = 12,
    Draw = 13,
    Achievement = 14,
};

// Number of entries in the game's clip table.
inline constexpr int kGameClipCount = 15;

// Returns a clip's number in the table.
constexpr int ClipIndex(ClipId clip) {
    return static_cast<int>(clip);
}

}  // namespace pelumo
