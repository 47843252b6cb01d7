// The title menu: opening it ends any match; its buttons lead into the game.
#include "ui/DialogTitleAI.h"

#include "campaign/DialogCampaignAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "tips/TipsAI.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/DialogParts.h"
#include "ui/DialogTwoPlayersAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
const std::string kButtons = "Container/Panel/";

void HidePanelOf(GameObject* dialog) {
    if (auto* panel = dialog ? dialog->GetComponent<ShowHideAI>() : nullptr)
        panel->Hide();
}
}  // namespace

void DialogTitleAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    ButtonSinglePlayer = PartAt<Button>(dialog, kButtons + "ButtonSinglePlayer");
    ButtonTwoPlayers = PartAt<Button>(dialog, kButtons + "ButtonTwoPlayers");
    ButtonRules = PartAt<Button>(dialog, kButtons + "ButtonRules");
    ButtonScore = PartAt<Button>(dialog, kButtons + "ButtonScore");
    SetDialogChildrenActive(dialog, false);
    DialogCampaign = GetScene().Find("DialogCampaign");
    Campaign = DialogCampaign ? DialogCampaign->GetComponent<DialogCampaignAI>() : nullptr;
    DialogTutorial = GetScene().Find("DialogTutorial");
    DialogAbout = GetScene().Find("DialogAbout");
    if (ButtonSinglePlayer)
        ButtonSinglePlayer->Object().SetActive(true);
    if (ButtonRules)
        ButtonRules->Object().SetActive(true);
    DialogGamesList = GetScene().FindComponent<DialogGamesListAI>("DialogGamesList");
    DialogTwoPlayers = GetScene().FindComponent<DialogTwoPlayersAI>("DialogTwoPlayers");
    // The leaderboard needs a signed-in player. The games list opens for everyone: without a
    // game service it tells the player that online matches need one.
    if (ButtonScore)
        ButtonScore->SetEnabled(false);
}

void DialogTitleAI::Hide() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Hide(false, false);
}

Routine DialogTitleAI::NewGame() {
    Engine& engine = GetEngine();
    if (engine.GetSettings().Has("AutoSave")) {
        DialogInGameOptionsAI* options = Game->InGameOptions;
        engine.GetDevice().Alert(std::string(), Game->Localize(kTextResumeQuestion),
                                 Game->Localize(kTextNewGame), Game->Localize(kTextResume),
                                 Device::Cautious::Negative, [options](std::string button) {
                                     if (options)
                                         options->AlertButtonClickedEvent(button);
                                 });
        co_return;
    }
    if (Campaign)
        Campaign->Show();
    if (ButtonSinglePlayer)
        ButtonSinglePlayer->Object().SetActive(true);
    co_await Wait(0.4);
    Hide();
}

void DialogTitleAI::Show() {
    GetScene().CollectDestroyed();
    Game->Mode = GameMode::None;
    Game->ResetTasks();
    if (Game->Tips)
        Game->Tips->HideAll();
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show(false, false);
    HidePanelOf(DialogAbout);
    if (Campaign)
        Campaign->Hide();
    HidePanelOf(DialogTutorial);
    if (DialogTwoPlayers)
        DialogTwoPlayers->Hide();
    Game->StopSound();
    if (Game->GameHub)
        Game->GameHub->MultiPlayerGameRunning = false;
    Game->MPReset();
}

void DialogTitleAI::Quit() {
    GetEngine().GetDevice().Quit();
}

Routine DialogTitleAI::CollectAndReset() {
    bool enabled = ButtonTwoPlayers && ButtonTwoPlayers->IsEnabled();
    if (ButtonTwoPlayers)
        ButtonTwoPlayers->SetEnabled(false);
    GetScene().CollectDestroyed();
    Game->Mode = GameMode::None;
    Game->StopSound();
    if (Game->GameHub)
        Game->GameHub->MultiPlayerGameRunning = false;
    co_await Wait(1);
    if (ButtonTwoPlayers)
        ButtonTwoPlayers->SetEnabled(enabled);
}

void DialogTitleAI::StartSinglePlayer() {
    NewGame();
}

void DialogTitleAI::ShowTwoPlayerChoice() {
    if (DialogTwoPlayers)
        DialogTwoPlayers->Show();
}

void DialogTitleAI::ShowGamesList() {
    if (DialogGamesList)
        DialogGamesList->ShowDialogGamesListAI();
}

}  // namespace pelumo
