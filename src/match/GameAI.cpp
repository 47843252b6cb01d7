// The match controller's own part: construction, finding the other parts, the pause-task table,
// the localised text, the diagnostic log and the history line.
#include "match/GameAI.h"

#include "achievements/AchievementsAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/EffectsAI.h"
#include "match/PauseTaskHold.h"
#include "match/PauseTasks.h"
#include "match/TableKeys.h"
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "opponent/MasterAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "tips/TipsAI.h"
#include "ui/DialogDebugAI.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"
#include "ui/PlayerSettings.h"
#include "ui/ShowHideAI.h"
#include "ui/UIRootAI.h"

namespace pelumo {

// Connects the match controller to its scene and keeps the table of pause tasks that holds a match
// still. Start first runs WireScene, which fills in the references, and then OpenMenus, which
// needs them. Tasks counts the open instances of each task by name; NrPauseTasks and Paused are
// derived from it, and the methods that change the table also switch the end-turn and menu
// buttons. References may be null in a small scene, so they are tested before use here.
void GameAI::Awake() {
    Tasks.clear();
    Tips = GetScene().FindObjectOfType<TipsAI>();
    // The language is chosen first because the labels are filled in from it straight afterwards.
    ChooseLanguage();
    LocalizeFixedTexts();
    ApplyStoredChoices(*this);
}

// A text that tells what to press comes in a variant for the mouse ("Click ..."), the key with
// "Click" after it, which a player with a mouse reads instead.
std::string GameAI::LocalizeForThePointer(const std::string& Key) const {
    const std::string forMouse = Key + "Click";
    Engine& engine = GetEngine();
    // Has is asked before the variant is used, so a key without one falls back to its plain text.
    // With the key "Draw", a mouse player gets "DrawClick" if that exists and "Draw" otherwise.
    if (!engine.GetDevice().PlaysByTouch() && engine.Text().Has(forMouse))
        return Localize(forMouse);
    return Localize(Key);
}

// Labels of fixed texts name their key; they take the text of the chosen language.
void GameAI::LocalizeFixedTexts() {
    for (Label* label : GetScene().FindObjectsOfType<Label>()) {
        // A label without a key keeps its text, so text written by other code is not overwritten
        // here.
        if (!label->key.empty())
            label->text = LocalizeForThePointer(label->key);
    }
    for (Button* button : GetScene().FindObjectsOfType<Button>()) {
        if (!button->hintKey.empty())
            button->hint = Localize(button->hintKey);
        if (!button->whyOffKey.empty())
            button->whyOff = Localize(button->whyOffKey);
    }
}

void GameAI::Start() {
    // Awake has already done its part by now: switching RunsStartUp off skips the wiring and the
    // menus, not the language and the fixed texts.
    if (!RunsStartUp)
        return;
    WireScene();
    OpenMenus();
}

void GameAI::WireScene() {
    // CreatePlayers works on this object and does nothing without it, so it is looked up first.
    Players = GetScene().Find("Players");
    NrPauseTasks = 0;
    CurrentRound = 1;
    const PauseTaskHold hold(*this, kTaskStartUp);
    CreatePlayers();
    CreateOpenCards();
    CreateDeck();
    FindReferences();
    if (GameObject* debug = GetScene().Find("DialogDebugInfo"))
        debug->SetActive(false);
    if (ResultsController)
        ResultsController->Show();
    ButtonEndTurn = GetScene().FindObjectOfType<ButtonEndTurnAI>();
    // The rules' random stream begins where the engine's seed puts it.
    State.random = GetEngine().MatchRandom();
    // The keyboard reaches the table's cards and lit bridges as it reaches the buttons.
    GetEngine().Focus().SetPlaces([this] { return TablePlaces(*this); });
}

void GameAI::OpenMenus() {
    ReturnToMenus();
    PlaySound("Theme");
    DetermineSoundVolume();
}

// Parts are mostly found by the name of their object, so renaming an object in the scene cuts its
// link here. Rules and Master are two components of the same object, "Rules". Tips, OpenCards,
// Deck and ButtonEndTurn are found elsewhere: in Awake, the Create methods and WireScene.
void GameAI::FindReferences() {
    Scene& scene = GetScene();
    BridgesController = scene.FindObjectOfType<BridgesControllerAI>();
    IslandsController = scene.FindComponent<IslandsControllerAI>("Islands");
    Effects = scene.FindComponent<EffectsAI>("Effects");
    Rules = scene.FindComponent<RulesAI>("Rules");
    Master = scene.FindComponent<MasterAI>("Rules");
    ResultsController = scene.FindComponent<ResultsAI>("Results");
    Message = scene.FindComponent<MessageAI>("DialogMessage");
    Discarded = scene.FindComponent<DiscardedAI>("Discarded");
    UIRoot = scene.FindComponent<UIRootAI>("UI Root (2D)");
    HistoryText = scene.FindComponent<Label>("HistoryText");
    MatchLog = scene.FindComponent<MatchLogAI>("DialogMatchLog");
    DialogScore = scene.FindComponent<DialogScoreAI>("DialogScore");
    GameHub = scene.FindComponent<GameHubAI>("GameHub");
    DialogCampaign = scene.FindComponent<DialogCampaignAI>("DialogCampaign");
    DialogDebug = scene.FindComponent<DialogDebugAI>("DialogDebugInfo");
    DialogTitle = scene.FindComponent<DialogTitleAI>("DialogTitle");
    InGameOptions = scene.FindObjectOfType<DialogInGameOptionsAI>();
    DialogGamesList = scene.FindComponent<DialogGamesListAI>("DialogGamesList");
    DialogGameOptionsShowHide = scene.FindComponent<ShowHideAI>("DialogGameOptions");
    DialogAboutShowHide = scene.FindComponent<ShowHideAI>("DialogAbout");
    DialogTutorialShowHide = scene.FindComponent<ShowHideAI>("DialogTutorial");
    DialogAchievementListShowHide = scene.FindComponent<ShowHideAI>("DialogAchievementList");
    Achievements = scene.FindComponent<AchievementsAI>("Achievements");
    GameStateManager = scene.FindObjectOfType<GameStateManagerAI>();
}

// The title menu does the match-side work of leaving: no match, no task held, an empty board.
void GameAI::ReturnToMenus() {
    if (DialogTitle) {
        DialogTitle->Show();
        return;
    }
    // A scene without a title menu (small test scenes) starts its matches from the campaign.
    Mode = GameMode::None;
    // Mode is already None at this point, which makes DetermineMe, called from MPReset, choose
    // white as the local player. EndMatch and MPReset each raise MatchNumber, so it grows by two
    // on this path and is no count of matches played.
    EndMatch();
    StopSound();
    MPReset();
    if (DialogCampaign)
        DialogCampaign->Show();
}

void GameAI::EndMatch() {
    ++MatchNumber;
    ResetTasks();
}

void GameAI::SetMatchButtonsEnabled(bool endTurn, bool menu) {
    if (!UIRoot)
        return;
    if (UIRoot->ButtonEndTurn)
        UIRoot->ButtonEndTurn->SetEnabled(endTurn);
    if (UIRoot->ButtonMenu)
        UIRoot->ButtonMenu->SetEnabled(menu);
}

// Tasks nest by name. Adding "A" twice and "B" once gives Tasks {A: 2, B: 1} and NrPauseTasks 2,
// since that number counts names and not instances. "A" must then be removed twice before it stops
// holding the match.
void GameAI::AddPauseTask(const std::string& Task) {
    ++Tasks[Task];
    NrPauseTasks = static_cast<int32_t>(Tasks.size());
    Paused = true;
    SetMatchButtonsEnabled(false, false);
}

// A name that is not in the table changes no count, but if the table is empty the resuming part
// below still runs and sets the buttons for the player to move.
void GameAI::RemovePauseTask(const std::string& Task) {
    auto it = Tasks.find(Task);
    if (it != Tasks.end()) {
        // The last instance erases the entry instead of leaving it at zero: the size of the table
        // decides whether the match is held, so an entry at zero would hold it for good.
        if (it->second - 1 <= 0) {
            Tasks.erase(it);
        } else {
            --it->second;
        }
    }
    NrPauseTasks = static_cast<int32_t>(Tasks.size());
    if (NrPauseTasks > 0)
        return;
    Paused = false;
    NrPauseTasks = 0;
    // During the computer's turn both buttons stay as AddPauseTask left them, switched off,
    // although the match runs again.
    if (ComputerIsPlaying())
        return;
    // In a remote turn this is false, so only the menu button comes back on. The same holds when
    // an online match has no GameHub to name the local player.
    bool localTurn = Mode == GameMode::SinglePlayer ||
                     (Mode == GameMode::MultiPlayer && CurrentPlayer && GameHub &&
                      CurrentPlayer->PlayerID == GameHub->LocalPlayerId);
    if (localTurn) {
        if (UIRoot && UIRoot->ButtonEndTurn)
            UIRoot->ButtonEndTurn->SetEnabled(true);
        // With no card in the open row and none in hand, the pulse points the player to the
        // end-turn button.
        if (OpenCards && !OpenCards->CardsLeft() && CurrentPlayer &&
            CurrentPlayer->NrOfCards() == 0) {
            HighlightEndTurnButton();
        }
    }
    if (UIRoot && UIRoot->ButtonMenu)
        UIRoot->ButtonMenu->SetEnabled(true);
}

// Unlike the last RemovePauseTask, this switches both buttons on without asking whose turn it is.
// The raised TaskTableNumber matters because a routine that outlived the reset could otherwise
// close a newer task of the same name.
void GameAI::ResetTasks() {
    ++TaskTableNumber;
    Tasks.clear();
    NrPauseTasks = 0;
    Paused = false;
    SetMatchButtonsEnabled(true, true);
}

bool GameAI::ComputerIsPlaying() const {
    // Goes by colour and mode alone. ComputerControlsBlack is not consulted, so this is also true
    // while black is moved from outside.
    return CurrentPlayer && CurrentPlayer->Color == kBlack && Mode == GameMode::SinglePlayer;
}

bool GameAI::IsRemoteTurn() const {
    return Mode == GameMode::MultiPlayer && CurrentPlayer && GameHub &&
           CurrentPlayer->PlayerID != GameHub->LocalPlayerId;
}

std::string GameAI::Localize(const std::string& Key) const {
    if (Key.empty())
        return "";
    return Object().GetScene().GetEngine().Text().Get(Key);
}

void GameAI::Log(const std::string& Msg) const {
    Log(Msg, "All");
}

void GameAI::Log(const std::string& Msg, const std::string& Developer) const {
    // Before "::" the compiler looks only for types and namespaces, so this Log is the logging
    // facility and not the method itself.
    Log::Developer(Developer, Msg);
}

void GameAI::ShowShortMessage(const std::string& Msg) {
    if (HistoryText)
        HistoryText->text += Msg + "\n";
}

void GameAI::ClearHistory() {
    if (HistoryText)
        HistoryText->text.clear();
}

void GameAI::ShowInDebug(BridgeAI& bridge) {
    if (DialogDebug)
        DialogDebug->Show(&bridge);
}

void GameAI::CheckTip(int32_t nr) {
    if (Tips)
        Tips->CheckTip(nr);
}

void GameAI::ToggleTips() {
    ShowTips = !ShowTips;
}

void GameAI::Update(float /*dt*/) {
    // A save that waited for the match to be free is written before a touch can change it.
    if (GameStateManager)
        GameStateManager->SaveWhatWaits();
    CheckInput();
}

PlayerAI* GameAI::PlayerOfColor(const std::string& color) const {
    if (!Players)
        return nullptr;
    for (GameObject* child : Players->Children()) {
        if (auto* p = child->GetComponent<PlayerAI>(); p && p->Color == color)
            return p;
    }
    return nullptr;
}

}  // namespace pelumo
