// The real game for the tips' tests, started on stored settings, with the tip dialog and the
// flashing read back.
#pragma once

#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "support/SeededStartFixture.h"
#include "tips/DialogTipAI.h"
#include "tips/TipsAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {

// Returns the progress of 27 entries with the first `shown` set to "1".
inline std::string Progress(int shown) {
    std::string text;
    for (int i = 0; i < TipsAI::kNrEntries; ++i)
        text += std::string(i ? "," : "") + (i < shown ? "1" : "0");
    return text;
}
// Returns `head`, which holds `count` entries, followed by entries "0" up to 27.
inline std::string Padded(const std::string& head, int count) {
    std::string text = head;
    for (int i = count; i < TipsAI::kNrEntries; ++i)
        text += ",0";
    return text;
}

class TipsFixture : public SeededStartFixture {
  protected:
    TipsAI& Tips() { return *Game().Tips; }
    DialogTipAI& Dialog() { return *Object("DialogTip").GetComponent<DialogTipAI>(); }
    ShowHideAI& DialogPanel() { return *Object("DialogTip").GetComponent<ShowHideAI>(); }
    bool DialogShown() { return DialogPanel().State == "Shown"; }
    const std::string& TipText() { return Dialog().MessageLbl->text; }
    // The stored progress, or "" when none is stored.
    std::string Stored() { return game.GetSettings().GetString("TipStatus", ""); }
    // Marks tips 0 to n - 1 shown, as an earlier match would have.
    void MarkShown(int n) {
        for (int i = 0; i < n; ++i)
            Tips().TipStatus[static_cast<size_t>(i)] = "1";
    }
    double matchStart = 0;
    static bool Flashing(const GameObject& object) {
        auto* outline = object.GetComponent<OutlineHighlighter>();
        return outline && outline->IsOn() && outline->IsFlashing();
    }
    // The objects of the scene whose outline flashes.
    std::vector<const GameObject*> FlashingObjects() {
        std::vector<const GameObject*> found;
        for (OutlineHighlighter* o : GetEngine().GetScene().FindObjectsOfType<OutlineHighlighter>())
            if (o->IsOn() && o->IsFlashing())
                found.push_back(&o->Object());
        return found;
    }
    // Starts a match in which the test moves black itself.
    void StartMatch() {
        matchStart = GetEngine().Time();
        StartSinglePlayerMatch();
        Game().ComputerControlsBlack = false;
    }
    // Runs until `seconds` after the start of the match.
    void RunUntilMatchTime(double seconds) { RunFor(matchStart + seconds - GetEngine().Time()); }
    // Gives the player a card of the island and selects it as a touch does.
    CardAI& SelectNew(PlayerAI& player, const std::string& island) {
        CardAI& card = Give(player, island);
        Game().CardTouched(&card.Object(), false);
        return card;
    }
};

}  // namespace pelumo::test
