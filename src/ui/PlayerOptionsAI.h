// The player's options as a group of controls: music, sound effects, tips, showing the tips
// again, full screen, language, game speed, the campaign's opponents and the text size. Each press
// stores the choice and applies it at once; the captions always show the current choice. The title
// menu's options panel and the in-game options each carry one group; the title's leads to the
// online sign-in, the in-game one has a line with the online player and the connection.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class Button;
class GameAI;
class Label;

// On a group object whose children are the option buttons.
class PlayerOptionsAI : public Component {
  public:
    void Awake() override;
    void Update(float dt) override;

    GameAI* Game = nullptr;

    // The presses of the controls.
    void ToggleMusic();
    void ToggleSoundEffects();
    void ToggleTips();
    void ResetTips();
    void ToggleFullScreen();
    // Moves to the next of the six languages.
    void NextLanguage();
    // Moves to the next game speed, back to normal after the fastest.
    void NextGameSpeed();
    // Switches the campaign's opponents between the classic and the graded characters; a match
    // under way keeps the character it began with.
    void NextOpponents();
    // Opens the online sign-in, where the player's name and the server are typed.
    void OpenOnline();
    // Switches the interface's texts between the normal and the large size.
    void NextTextSize();

    // Writes the current choices into the captions.
    void Refresh();

  private:
    void Caption(const char* button, const std::string& text);
    // Returns the label of a plain line of the group (none when the group has no such line).
    Label* LineAt(const char* name);
    // Returns who plays online and whether the server answers, for the in-game options' line.
    std::string OnlineLine() const;
    // The time of the last tips reset, for the caption that confirms it; negative when none.
    double tipsResetAt_ = -1;
};

}  // namespace pelumo
