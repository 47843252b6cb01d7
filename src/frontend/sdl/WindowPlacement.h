// Where the game's window goes: the largest window of the game's shape that the display's usable
// area holds, or the place and size the player left it at, kept in the stored settings.
#pragma once

#include <optional>
#include <vector>

namespace pelumo {

class Settings;

// A rectangle of the desktop in screen coordinates.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// The desktop's frame around a window: its title bar and borders, in screen pixels.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The frame assumed before the desktop tells the real one: a usual title bar.
inline constexpr WindowFrame kUsualFrame{32, 0, 0, 0};

// Returns the largest window of the game's shape that fits `usable` together with its `frame`,
// centred in it: wide on a landscape area, tall on a portrait one. The place is the window's
// drawing area, inside the frame.
WindowPlace FittedPlace(const WindowPlace& usable, const WindowFrame& frame = {});
// Returns whether `place` lies wholly inside one of the usable areas.
bool FitsOn(const WindowPlace& place, const std::vector<WindowPlace>& usableAreas);
// Returns the window place stored by StorePlace, or none when there is none or it is damaged
// (logged once).
std::optional<WindowPlace> StoredPlace(const Settings& settings);
// Stores where the window is and how large.
void StorePlace(Settings& settings, const WindowPlace& place);

}  // namespace pelumo
