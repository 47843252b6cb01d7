// The hand-over screen of a match of two players at this device: between their turns it covers
// the whole table, so that nothing of either hand shows, and names the player to take the device
// ("Pass to NAME"); that player starts the turn with its button or Enter.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class Button;
class GameAI;
class Label;

// On the object "DialogHandOver", beside its ShowHideAI.
class DialogHandOverAI : public Component {
  public:
    // Finds the controller and the screen's parts; the screen starts hidden.
    void Awake() override;

    GameAI* Game = nullptr;
    Label* Title = nullptr;
    Label* Line = nullptr;
    Button* ButtonStart = nullptr;
    Button* ButtonMenu = nullptr;

    // Covers the table at once and asks for `name`; `firstTurn` says that they begin the match.
    void ShowFor(const std::string& name, bool firstTurn);
    // Uncovers the table.
    void Hide();
    // Returns whether the screen is up (also while it fades away).
    bool IsOpen() const;
    // Returns whether the screen is up whole: nothing of the table shows through it.
    bool Covers() const;
    // Returns the name the screen asks for ("" when it is not up).
    const std::string& AskedFor() const { return askedFor_; }

  private:
    std::string askedFor_;
};

}  // namespace pelumo
