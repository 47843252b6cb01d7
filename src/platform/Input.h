// What the player did this frame, as the front end reports it.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace pelumo {

// The pointer (mouse button or first touch) and the keys the game reads, for one frame.
struct InputState {
    // The pointer went down this frame.
    bool pointerDown = false;
    // Where the pointer is, in logical screen pixels (origin top left, y down).
    Vec2 pointer;
    // The back key (Escape, or the phone's back button) went down this frame.
    bool backDown = false;
    // The debug key (F3) went down this frame.
    bool debugDown = false;
    // A UI button took this frame's pointer press; the scene does not see it.
    bool pointerTaken = false;
    // The undo keys (Ctrl+Z) went down this frame.
    bool undoDown = false;
    // The key of the saved-state panel for maintainers (F2) went down this frame.
    bool statePanelDown = false;
    // The plain keys that went down this frame, by name ("Space", "Return", "1" to "9", "Up",
    // "Down", "Left", "Right", "Tab", "ShiftTab"): the keyboard focus takes the keys that move and
    // press it, the buttons' shortcuts take theirs next, the game reads the rest.
    std::vector<std::string> keysDown;
    // The text typed this frame (UTF-8), for whatever takes the typing (platform/TextEntry.h).
    std::string textTyped;
};

}  // namespace pelumo
