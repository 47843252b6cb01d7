// Watching the dialogs that wait for a player's answer (the round score, the end of the match),
// for the simulator and the window's autoplay.
#pragma once

#include <string>

namespace pelumo {

class Button;
class GameAI;
class Scene;
class ShowHideAI;

// A dialog's panel and its button.
struct WatchedDialog {
    ShowHideAI* panel = nullptr;
    Button* next = nullptr;
    // The pause task the dialog holds while it is up.
    std::string task;

    // Returns whether the dialog is open.
    bool Shown() const;
    // Returns whether the dialog is open, its button enabled, and nothing but the dialog itself
    // holds the match: the moment a player would press the button.
    bool WaitsForAnswer(const GameAI& game) const;
};

// Finds a dialog by object name and its button at "Container/Panel/ButtonNext".
WatchedDialog WatchDialog(Scene& scene, const char* name);

}  // namespace pelumo
