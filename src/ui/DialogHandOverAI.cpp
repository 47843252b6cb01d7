// The hand-over screen between the turns of two players at this device.
#include "ui/DialogHandOverAI.h"

#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
const std::string kPanel = "Container/Panel/";

// Puts `name` where the text says "{0}".
std::string WithName(std::string text, const std::string& name) {
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
        text.replace(at, 3, name);
        at += name.size();
    }
    return text;
}
}  // namespace

void DialogHandOverAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    Title = PartAt<Label>(dialog, kPanel + "Title");
    Line = PartAt<Label>(dialog, kPanel + "Line");
    ButtonStart = PartAt<Button>(dialog, kPanel + "ButtonStart");
    ButtonMenu = PartAt<Button>(dialog, kPanel + "ButtonMenu");
    SetDialogChildrenActive(dialog, false);
}

void DialogHandOverAI::ShowFor(const std::string& name, bool firstTurn) {
    askedFor_ = name;
    if (Game && Title)
        Title->text = WithName(Game->Localize(kTextHandOverTitle), name);
    if (Game && Line)
        Line->text =
            WithName(Game->Localize(firstTurn ? kTextHandOverFirstLine : kTextHandOverLine), name);
    // At once, without a fade: the table must not show through while the device changes hands.
    // A screen still closing from the last hand-over is asked for again once it has closed.
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (panel && panel->State == "Hidden" && !panel->Closing())
        panel->Show(false, false);
}

void DialogHandOverAI::Hide() {
    askedFor_.clear();
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (panel && panel->State == "Shown")
        panel->Hide();
}

bool DialogHandOverAI::IsOpen() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    return panel && (panel->State == "Shown" || panel->Closing());
}

bool DialogHandOverAI::Covers() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (!panel || panel->State != "Shown" || panel->Closing())
        return false;
    const Panel* faded = panel->PanelAI;
    return !faded || faded->alpha >= 1;
}

}  // namespace pelumo
