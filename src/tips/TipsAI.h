// The tutorial tips: seven short lessons that wait for their moment in a new player's first
// matches, each shown once per installation, with the objects it talks about flashing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class DialogTipAI;
class GameAI;
class OutlineHighlighter;

// On the object "Tips", the only one of its kind.
class TipsAI : public Component {
  public:
    void Awake() override;
    void Start() override;

    // One entry per tip: "0" not yet shown, "1" shown. Only entries 0 to 6 belong to tips; the
    // rest are kept so that the stored progress keeps its length.
    std::vector<std::string> TipStatus;
    DialogTipAI* DialogTip = nullptr;
    GameAI* Game = nullptr;
    // The two colours between which the objects of a tip flash; set with the scene.
    Color FlashColor1{1, 0.89f, 0.48f, 1};
    Color FlashColor2{1, 0.48f, 0.1f, 1};

    // Turns the highlights off and hides the tip dialog (outside two-player matches).
    void HideAll();
    // Forgets every shown tip, so that they come again from the first.
    void ResetTips();
    // Moves on, after a short pause, to the first tip not yet shown.
    Routine NextTip();
    // Checks tip Nr at its moment: once the local player is on turn, shows it if it is due.
    Routine CheckTip(int32_t Nr);
    // Shows tip Nr, makes its objects flash and marks it shown.
    void CompleteTip(int32_t Nr);
    // Turns off the outline and flashing of every highlighted object (outside two-player matches).
    void HighlightsOff();
    // Shows the first tip three seconds after its check.
    Routine CheckTip0();
    // Shows the tip about the lit bridges when exactly one card is selected.
    void CheckTip1();
    // Shows the tip about an occupied bridge.
    void CheckTip2();
    // Shows the tip about drawing from the open cards and the draw pile.
    void CheckTip3();
    // Shows the tip about the discard pile when the hand is full.
    void CheckTip4();
    // Shows the tip about a conquered island once white holds one.
    void CheckTip5();
    // Shows the tip about destroying a bridge.
    void CheckTip6();

    // Returns whether tip Nr has been shown.
    bool Shown(int32_t Nr) const;
    // Returns whether every tip before Nr has been shown.
    bool ShownBefore(int32_t Nr) const;

    // The number of entries of the stored progress.
    static constexpr int32_t kNrEntries = 27;
    // The number of tips.
    static constexpr int32_t kNrTips = 7;

  private:
    // Whether tips may show now: a local player, tips wanted, no two-player match.
    bool TipsWanted() const;
    void ReadStoredStatus();
    void StoreStatus();
    void FlashObjectsOf(int32_t Nr);

    // The outlines that the tips set flashing: the only ones that are ever on, so switching
    // them off needs no walk over the whole scene.
    std::vector<OutlineHighlighter*> flashing_;
};

}  // namespace pelumo
