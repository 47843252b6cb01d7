// The keyboard's way through every screen: one thing at a time has the focus (a button of the
// interface, or a place that the game offers on the table), the arrow keys and Tab move it,
// Enter and Space press it, and the back key presses the cautious button of the dialog on top.
//
// Nothing needs to be declared per dialog: every enabled button that shows and that no other
// widget covers can be reached, so a new dialog is reachable as soon as it shows. A button marked
// `cautious` is the one the back key answers with.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace pelumo {

class Button;
class GameObject;
class Scene;
struct InputState;

// A place besides the buttons that the keyboard can reach: a card or a bridge on the table, as
// the game offers it, with where it shows and what pressing it does.
struct FocusPlace {
    // The object that stands for the place; the focus follows it from frame to frame.
    const GameObject* object = nullptr;
    // Where it shows, in screen pixels (origin top left, y down), and how large it shows.
    Vec2 center;
    Vec2 size;
    // What Enter does there.
    std::function<void()> press;
    // A short text saying what Enter does there, shown beside the focus ("" for none).
    std::string hint;
    // Whether the hint stands at the place's side rather than above it (a card of the hand at
    // the foot of the screen, with the board's names just above it).
    bool hintAtSide = false;
};

// One thing that the keyboard can reach now: a button or a place.
struct FocusItem {
    const GameObject* object = nullptr;
    // The button, or none for a place.
    Button* button = nullptr;
    Vec2 center;
    Vec2 size;
    std::function<void()> press;
    std::string hint;
    // A place's position in the game's list of places (-1 for a button).
    int offered = -1;
    // Whether the hint stands at the side of the place rather than above it.
    bool hintAtSide = false;
};

// The names of the keys that move and press the focus (as InputState::keysDown names them).
inline constexpr const char* kKeyUp = "Up";
inline constexpr const char* kKeyDown = "Down";
inline constexpr const char* kKeyLeft = "Left";
inline constexpr const char* kKeyRight = "Right";
inline constexpr const char* kKeyTab = "Tab";
inline constexpr const char* kKeyBackTab = "ShiftTab";
inline constexpr const char* kKeyReturn = "Return";
inline constexpr const char* kKeySpace = "Space";

// Which thing has the keyboard's focus, and whether the focus shows.
class KeyboardFocus {
  public:
    // Sets where the game's places come from, asked whenever the focus is worked out (none:
    // only the buttons can be reached).
    void SetPlaces(std::function<std::vector<FocusPlace>()> places) { places_ = std::move(places); }
    // Handles this frame's input: a pointer press hides the focus; the back key presses the
    // cautious button on top; the arrows and Tab move the focus and show it; Enter and Space
    // press the focused thing while the focus shows. Takes the keys and the back press it used
    // out of `input`; the rest go on to the buttons' shortcuts and the game.
    void HandleInput(const Scene& scene, InputState& input, float screenWidth, float screenHeight);
    // Returns the things that the keyboard can reach now, in reading order (rows from the top,
    // each from the left).
    std::vector<FocusItem> Reachable(const Scene& scene, float screenWidth,
                                     float screenHeight) const;
    // Returns the focused thing while the focus shows and it can still be reached, else none.
    std::optional<FocusItem> Shown(const Scene& scene, float screenWidth, float screenHeight) const;
    // Gives the focus to the button or place of `object` and shows it.
    void FocusOn(const GameObject* object);
    // Hides the focus (it stays where it is for the next key).
    void Hide();
    // Returns whether the focus shows.
    bool IsShown() const { return shown_; }
    // Returns a number that grows whenever the focus moves, shows or hides.
    uint64_t Changes() const { return changes_; }

  private:
    // Moves the focus for one key; returns whether the key moves the focus at all.
    bool Move(const std::string& key, const std::vector<FocusItem>& items);
    // Returns the item that the focus starts from when nothing has it: the first place the game
    // offers; else, of the buttons of the dialog on top (the one of the button drawn highest),
    // the one that Return presses, or the first in reading order.
    static const FocusItem* Starting(const std::vector<FocusItem>& items);

    std::function<std::vector<FocusPlace>()> places_;
    // Compared with the reachable objects only, never followed: it may have been removed.
    const GameObject* focused_ = nullptr;
    bool shown_ = false;
    uint64_t changes_ = 0;
};

// Returns the cautious button of the dialog on top (an enabled, showing button marked cautious
// that nothing covers; the one drawn highest when several are), or none.
Button* CautiousButton(const Scene& scene, float screenWidth, float screenHeight);

}  // namespace pelumo
