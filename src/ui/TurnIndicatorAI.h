// Whose turn it is: "Your turn" or "<name> is thinking…" beside the portrait of the player to
// move, and a ring around that portrait that swells for a moment whenever the turn changes. Where
// a long name leaves no room beside the round's title, the indicator stands under the title.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace pelumo {

class GameAI;
class GameObject;
class Label;
class PlayerAI;
class ShowHideAI;

// On the heads-up display's "TurnIndicator".
class TurnIndicatorAI : public Component {
  public:
    // Only shows whose turn it is.
    static constexpr bool kOnlyShows = true;

    void Start() override;
    void Update(float dt) override;

    // Returns whether the indicator stands under the round's title (a tall screen, or a name too
    // long to leave room beside the title).
    bool UnderTheTitle() const { return underTitle_; }
    // Returns the text shown for `mover`'s turn.
    std::string TextFor(const PlayerAI& mover) const;

  private:
    // Puts the indicator beside `mover`'s portrait and lights the ring there.
    void ShowTurnOf(const PlayerAI& mover);
    // Puts the indicator beside the portrait of the white or the black player, or on a tall
    // screen under the round's number.
    void Place(bool white);
    // Returns whether the indicator's text beside the title, `titleEdge` from the screen's
    // middle, could meet the name plate of the white or the black player.
    bool MeetsName(bool white, float titleEdge) const;
    // Hides the indicator and both rings.
    void HideAll();
    // Returns whether a round's or the match's score dialog is up (or on its way).
    bool ScoreShown() const;

    GameAI* game_ = nullptr;
    Label* text_ = nullptr;
    GameObject* ringWhite_ = nullptr;
    GameObject* ringBlack_ = nullptr;
    // The players' name plates at the top corners.
    const Label* nameWhite_ = nullptr;
    const Label* nameBlack_ = nullptr;
    // The panels of the score dialogs.
    std::vector<const ShowHideAI*> scores_;
    // The player whose turn is shown, and since when (game time).
    const PlayerAI* shown_ = nullptr;
    bool underTitle_ = false;
    double since_ = 0;
};

}  // namespace pelumo
