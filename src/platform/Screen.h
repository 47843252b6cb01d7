// The logical screen that the game is laid out on, in pixels: the interface, the camera's view
// and touches are all in its coordinates, and each front end scales it to its window.
#pragma once

namespace pelumo {

inline constexpr int kLogicalScreenWidth = 1136;
inline constexpr int kLogicalScreenHeight = 640;

// A logical screen size in pixels.
struct ScreenSize {
    int width = kLogicalScreenWidth, height = kLogicalScreenHeight;
    bool operator==(const ScreenSize&) const = default;
};

// Returns the logical screen for a window of that size: the game's wide screen on a landscape
// window (scaled to fit it), and on a portrait window a screen as wide as the wide one is high
// and as tall as the window's shape asks, so that the table and its texts use the whole width.
inline ScreenSize LogicalScreenFor(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= windowWidth)
        return {};
    long tall =
        (static_cast<long>(kLogicalScreenHeight) * windowHeight + windowWidth / 2) / windowWidth;
    return {kLogicalScreenHeight, static_cast<int>(tall)};
}

}  // namespace pelumo
