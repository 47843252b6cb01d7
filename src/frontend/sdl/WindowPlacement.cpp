// Fitting the window to the display, and remembering where the player put it.
#include "frontend/sdl/WindowPlacement.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Settings.h"

namespace pelumo {

namespace {
// StoredPlace and StorePlace both go by this order: x, y, width, height.
const char* const kKeys[] = {"WindowX", "WindowY", "WindowWidth", "WindowHeight"};
// The smallest window worth opening, in screen coordinates.
constexpr int kSmallest = 200;
}  // namespace

WindowPlace FittedPlace(const WindowPlace& usable, const WindowFrame& frame) {
    // The room inside the frame; a frame larger than the area leaves at least a pixel.
    const long roomWidth = std::max(1, usable.width - frame.left - frame.right);
    const long roomHeight = std::max(1, usable.height - frame.top - frame.bottom);
    // A portrait area swaps the two logical sides, so the window keeps the same proportions turned
    // upright. A square area counts as landscape.
    const bool portrait = usable.height > usable.width;
    const long wide = portrait ? kLogicalScreenHeight : kLogicalScreenWidth;
    const long high = portrait ? kLogicalScreenWidth : kLogicalScreenHeight;
    // Tries the full width first and falls back to the full height if that is too tall. For a 16:9
    // shape, a room of 1920 x 1000 would want a height of 1080, so it becomes 1777 x 1000 with 71
    // pixels free on the left.
    long width = roomWidth, height = width * high / wide;
    if (height > roomHeight) {
        height = roomHeight;
        width = height * wide / high;
    }
    WindowPlace place;
    place.width = static_cast<int>(width);
    place.height = static_cast<int>(height);
    place.x = usable.x + frame.left + static_cast<int>((roomWidth - width) / 2);
    place.y = usable.y + frame.top + static_cast<int>((roomHeight - height) / 2);
    return place;
}

// One area must hold the whole place, so a window spanning two displays does not fit; touching
// edges do, and an empty list gives false.
bool FitsOn(const WindowPlace& place, const std::vector<WindowPlace>& usableAreas) {
    return std::any_of(usableAreas.begin(), usableAreas.end(), [&](const WindowPlace& area) {
        return place.x >= area.x && place.y >= area.y &&
               place.x + place.width <= area.x + area.width &&
               place.y + place.height <= area.y + area.height;
    });
}

std::optional<WindowPlace> StoredPlace(const Settings& settings) {
    for (const char* key : kKeys) {
        if (!settings.Has(key))
            return std::nullopt;
    }
    WindowPlace place{settings.GetInt(kKeys[0], 0), settings.GetInt(kKeys[1], 0),
                      settings.GetInt(kKeys[2], 0), settings.GetInt(kKeys[3], 0)};
    // Catches negative sizes too. The position is not checked, as a display left of or above the
    // main one has negative coordinates.
    if (place.width < kSmallest || place.height < kSmallest) {
        Log::Warn("the stored window size " + std::to_string(place.width) + " x " +
                  std::to_string(place.height) + " is too small; the window fits the display");
        return std::nullopt;
    }
    return place;
}

void StorePlace(Settings& settings, const WindowPlace& place) {
    const int values[] = {place.x, place.y, place.width, place.height};
    for (size_t i = 0; i < 4; ++i) {
        // A missing key reads as 0 here, so without Has a coordinate of 0 would never be written
        // and StoredPlace would find the set incomplete.
        if (!settings.Has(kKeys[i]) || settings.GetInt(kKeys[i], 0) != values[i])
            settings.SetInt(kKeys[i], values[i]);
    }
}

}  // namespace pelumo
