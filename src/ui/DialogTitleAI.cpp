// The title menu: opening it ends any match; its buttons lead into the game.
#include "ui/DialogTitleAI.h"

#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "state/SavedMatchSummary.h"
#include "tips/TipsAI.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/DialogParts.h"
#include "ui/DialogQuestionAI.h"
#include "ui/DialogTwoPlayersAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
const std::string kButtons = "Container/Panel/";

// Accepts null, and an object without a ShowHideAI, so Show can pass whatever Awake found.
void HidePanelOf(GameObject* dialog) {
    if (auto* panel = dialog ? dialog->GetComponent<ShowHideAI>() : nullptr)
        panel->Hide();
}
}  // namespace

// Gathers the menu's buttons while its children are switched on, then the other dialogs by their
// object names. Whatever the scene lacks stays null, and the methods below skip it.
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

// With a save present this only asks, and the title menu stays up: the answer goes to
// DialogInGameOptionsAI, which either resumes the match or deletes the save and opens the campaign
// itself. Without a save the campaign opens first and the title closes 0.4 seconds later, so the
// menu stays up while the campaign opens.
Routine DialogTitleAI::NewGame() {
    Engine& engine = GetEngine();
    if (engine.GetSettings().Has("AutoSave")) {
        AskToResume(engine.GetSettings().GetString("AutoSave"));
        co_return;
    }
    if (Campaign)
        Campaign->Show();
    if (ButtonSinglePlayer)
        ButtonSinglePlayer->Object().SetActive(true);
    co_await Wait(0.4);
    Hide();
}

// Here the positive answer is the one that loses something: a new game deletes the save. Resuming
// is therefore the negative answer and the cautious one, so a hurried key keeps the match.
void DialogTitleAI::AskToResume(const std::string& saved) {
    Question question;
    question.title = Game->Localize(kTextResumeTitle);
    question.message = Game->Localize(kTextResumeQuestion);
    question.positive = Game->Localize(kTextNewGame);
    question.negative = Game->Localize(kTextResume);
    question.cautious = Device::Cautious::Negative;
    // A save that cannot be summarised still gets its question, only with details and picture left
    // empty.
    if (std::optional<SavedMatchSummary> match = SummariseSavedMatch(saved)) {
        std::string opponent = match->opponentName;
        // The save holds the opponent's name as it was written then. When the campaign knows the
        // character by its number, the name is looked up again in the current language; otherwise
        // the saved name stands.
        const CharacterAI* character =
            Campaign ? Campaign->CharacterOfProfile(match->opponentNumber) : nullptr;
        if (character)
            opponent = Game->Localize(character->OriginalProfileName);
        // The values go in the order opponent, round: a match in round 2 passes the name first and
        // "2" second.
        question.details =
            FillIn(Game->Localize(kTextResumeDetails), {opponent, std::to_string(match->round)});
        question.picture = match->opponentPicture;
    } else {
        Log::Warn(
            "the saved match cannot be read for the question whether to resume it; the "
            "question is asked without its opponent and round");
    }
    DialogInGameOptionsAI* options = Game->InGameOptions;
    // The handler compares the pressed text with the localized kTextResume and kTextNewGame, so
    // the two answers above must be built from these same keys. It captures the options dialog,
    // not this menu, and without that dialog an answer does nothing.
    question.answer = [options](const std::string& button) {
        if (options)
            options->AlertButtonClickedEvent(button);
    };
    AskQuestion(*Game, std::move(question));
}

// Ends the match before the menu is set up: the mode becomes None and the tasks are reset first,
// and MPReset comes last, after the hub has gone back to online play. AutoSave is left alone, so a
// saved match can still be resumed.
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
    // Silences whatever is playing, so menu music has to be started after this call, as BackToMenu
    // does with "Theme".
    Game->StopSound();
    if (Game->GameHub) {
        Game->GameHub->MultiPlayerGameRunning = false;
        // A match of two players at this device ends here; it stays stored at its last
        // hand-over, and the online player is the hub's local player again.
        Game->GameHub->PlayOnline();
    }
    Game->MPReset();
}

void DialogTitleAI::Quit() {
    GetEngine().GetDevice().Quit();
}

// Unlike Show, this touches no panel and does not reset the tasks.
Routine DialogTitleAI::CollectAndReset() {
    // Read before the button is switched off, so that a button which was already disabled is not
    // enabled by the restore after the wait.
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

// The routine is not awaited, so this can return while NewGame is still in its wait.
void DialogTitleAI::StartSinglePlayer() {
    NewGame();
}

// The title menu is not hidden here; it stays up beneath the choice, and Show closes the choice
// again.
void DialogTitleAI::ShowTwoPlayerChoice() {
    if (DialogTwoPlayers)
        DialogTwoPlayers->Show();
}

void DialogTitleAI::ShowGamesList() {
    if (DialogGamesList)
        DialogGamesList->ShowDialogGamesListAI();
}

}  // namespace pelumo
