// The logical screen that the game is laid out on, in pixels: the interface, the camera's view
// and touches are all in its coordinates, and each front end scales it to its window.
#pragma once

namespace pelumo {

inline constexpr int kLogicalScreenWidth = 1136;
inline constexpr int kLogicalScreenHeight = 640;

}  // namespace pelumo
