// The two-player choice: on this device or online.
#include "ui/DialogTwoPlayersAI.h"

#include "match/GameAI.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/DialogTitleAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
const std::string kPanel = "Container/Panel/";
}  // namespace

void DialogTwoPlayersAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    ButtonOnThisDevice = PartAt<Button>(dialog, kPanel + "ButtonOnThisDevice");
    ButtonOnline = PartAt<Button>(dialog, kPanel + "ButtonOnline");
    ButtonBack = PartAt<Button>(dialog, kPanel + "ButtonBack");
    SetDialogChildrenActive(dialog, false);
}

void DialogTwoPlayersAI::Show() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
    // Two players at this device come with the match on this device.
    if (ButtonOnThisDevice)
        ButtonOnThisDevice->SetEnabled(false);
}

void DialogTwoPlayersAI::Hide() {
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (panel && panel->State == "Shown")
        panel->Hide();
}

bool DialogTwoPlayersAI::IsOpen() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    return panel && panel->State == "Shown";
}

void DialogTwoPlayersAI::ChooseOnThisDevice() {}

void DialogTwoPlayersAI::ChooseOnline() {
    Hide();
    if (Game && Game->DialogTitle)
        Game->DialogTitle->ShowGamesList();
}

}  // namespace pelumo
