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

// Returns the largest window of the game's shape that fits `usable`, centred in it: wide on a
// landscape area, tall on a portrait one.
WindowPlace FittedPlace(const WindowPlace& usable);
// Returns whether `place` lies wholly inside one of the usable areas.
bool FitsOn(const WindowPlace& place, const std::vector<WindowPlace>& usableAreas);
// Returns the window place stored by StorePlace, or none when there is none or it is damaged
// (logged once).
std::optional<WindowPlace> StoredPlace(const Settings& settings);
// Stores where the window is and how large.
void StorePlace(Settings& settings, const WindowPlace& place);

}  // namespace pelumo
