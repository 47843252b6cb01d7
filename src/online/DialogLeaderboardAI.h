// The server's leaderboard: its top places (ten rows, the top fifty a page at a time) and the
// player's own place. The Leaderboard button asks the hub for it; the dialog opens when it
// arrives.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace pelumo {

class Button;
class GameAI;
class Label;

// On the object "DialogLeaderboard", beside its ShowHideAI; it opens over the title menu.
class DialogLeaderboardAI : public Component {
  public:
    // The rows shown at a time.
    static constexpr int kRows = 10;

    // Finds the controller and the dialog's parts; the dialog starts hidden.
    void Awake() override;
    // Opens whenever the hub brings a leaderboard.
    void Start() override;

    GameAI* Game = nullptr;
    // The rows, top to bottom: place, name and score each.
    std::vector<Label*> Rows;
    // The player's own place.
    Label* OwnPlace = nullptr;
    Button* ButtonUp = nullptr;
    Button* ButtonDown = nullptr;

    // Shows the leaderboard the hub holds, from its top, and opens the dialog.
    void Show();
    // Closes it.
    void Hide();
    // Returns whether it is open.
    bool IsOpen() const;
    // Moves a page up (negative) or down.
    void Page(int pages);
    // Writes the rows of the page shown.
    void Refresh();

  private:
    int first_ = 0;
};

}  // namespace pelumo
