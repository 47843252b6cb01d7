// How buttons look in their states, shared by the drawing and the check that their captions read.
#pragma once

#include "platform/Color.h"
#include "platform/Math.h"

namespace pelumo {

// The tints of a button's picture and of its caption in one state, and how much it grows.
struct ButtonLook {
    Color picture{1, 1, 1, 1};
    Color caption{1, 1, 1, 1};
    float grow = 1;
};

// Returns the look of a button with a caption of `caption` colour that cannot be pressed now: a
// light caption dims a little on a much darker picture; a dark caption keeps its colour on a
// picture only a little darker. Either way the caption still reads.
ButtonLook DisabledLook(const Color& caption);
// Returns the look of a button under the mouse pointer: a little larger.
ButtonLook HoverLook();
// Returns the look of a button just pressed.
ButtonLook PressedLook();

// Returns the top left corner of a hint's text of `text` size beside a box, `pad` away from it
// and whole on a screen of `screen` size. A button's hint goes below the button, where it covers
// none of the dialog's own lines above it, else to its left (a button in a bottom corner), else
// above; a place on the table gets its hint above it, else below; a place that wants its hint at
// its side (a card of the hand) gets it to its right at its middle, else to its left, else above.
Vec2 KeyHintPlace(Vec2 centre, Vec2 size, Vec2 text, float pad, Vec2 screen, bool button,
                  bool atSide = false);

// The plate that names a button's key while the pointer rests on it: its colour and its text's.
struct KeyHintLook {
    Color plate{0.078f, 0.192f, 0.239f, 0.92f};
    Color text{1, 0.965f, 0.863f, 1};
};

// The ring around what has the keyboard's focus: a light band inside a dark one, a little away
// from the focused thing's edge (widths and gap in logical pixels).
struct FocusRingLook {
    Color inner{1, 0.886f, 0.478f, 1};
    Color outer{0.078f, 0.192f, 0.239f, 0.95f};
    float light = 4;
    float dark = 2;
    float gap = 3;
};

}  // namespace pelumo
