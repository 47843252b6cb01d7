// When the saved state is written and read: the autosave at the start of each of white's
// turns, resuming, undo, the online turn's state, the issue report and the debug switch.
#include "state/GameStateManagerAI.h"

#include <algorithm>

#include "achievements/AchievementsAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "online/GameHubEvents.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "ui/DialogDebugAI.h"
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
const std::string kAutoSaveTask = "GAMESTATEMANAGERAI: AutoSave";
const std::string kAutoLoadTask = "GAMESTATEMANAGERAI: AutoLoad";
const std::string kAddUndoStateTask = "GAMESTATEMANAGERAI: AddUndoState";
const std::string kSaveMatchTask = "GAMESTATEMANAGERAI: SaveMatch";
const std::string kLoadMatchTask = "GAMESTATEMANAGERAI: LoadMatch";
const std::string kPanelTask = "GAMESTATEMANAGER:HIDE";
const std::string kNextRoundTask = "DIALOGSCORE:NEXTROUND";
constexpr size_t kUndoSnapshots = 5;

const char* const kIssuePreamble =
    "I am reporting the following issue with Pelumo:\n\n\n\n\n[===---- Please do not delete "
    "----===]:\n\n";

// Puts the manager's slot back when an operation is done with it.
class SlotFor {
  public:
    SlotFor(std::string& slot, const std::string& use) : slot_(slot), kept_(slot) { slot = use; }
    ~SlotFor() { slot_ = kept_; }
    SlotFor(const SlotFor&) = delete;
    SlotFor& operator=(const SlotFor&) = delete;

  private:
    std::string& slot_;
    std::string kept_;
};

int32_t OpenCount(const GameAI& game, const std::string& task) {
    auto it = game.Tasks.find(task);
    return it == game.Tasks.end() ? 0 : it->second;
}

// Whether the match takes undo points: one against the computer, or one of two players at this
// device (each undoes within their own turn; the hand-over drops the points).
bool MatchTakesUndo(const GameAI& game) {
    return game.Mode == GameMode::SinglePlayer ||
           (game.Mode == GameMode::MultiPlayer && game.GameHub && game.GameHub->OnThisDevice());
}

// The turn an autosave belongs to is still on: the same single-player match, white to move.
bool WhiteTurnGoesOn(const GameAI& game, int32_t match) {
    return game.MatchNumber == match && game.Mode == GameMode::SinglePlayer && game.CurrentPlayer &&
           game.CurrentPlayer->Color == kWhite;
}

// The computer's turn that a hand-over's save belongs to is still on, and the computer has not
// moved in it yet: it has chosen no card, played none, discarded none and drawn none.
bool ComputerYetToMove(const GameAI& game) {
    const PlayerAI* computer = game.CurrentPlayer;
    return game.ComputerIsPlaying() && computer->NrSelectedCards == 0 &&
           !computer->CardPlayedInTurn && !computer->CardDiscardedInTurn &&
           !(game.Rules && game.Rules->ActionDone);
}
}  // namespace

void GameStateManagerAI::Awake() {
    Scene& scene = GetScene();
    Game = scene.FindObjectOfType<GameAI>();
    if (GameObject* overlay = scene.Find("DialogDebugInfo"))
        DialogDebug = overlay->GetComponent<DialogDebugAI>();
    GamesListAI = scene.Find("DialogGamesList");
    if (GameObject* hub = scene.Find("GameHub"))
        GameHubEventsAI = hub->GetComponent<GameHubEvents>();
    GameStateUIShown = false;
    Panel = Object().GetComponent<ShowHideAI>();
    if (GameObject* undo = scene.Find("ButtonUndo"))
        ButtonUndo = undo->GetComponent<Button>();
    SlotLabels.clear();
    for (const char* slot : {"AutoSave", "UndoSlot", "IssueSlot", "MatchState"}) {
        if (GameObject* entry = Object().FindDescendant(std::string("Slot") + slot))
            if (GameObject* caption = entry->FindChild("Caption"))
                if (auto* label = caption->GetComponent<Label>())
                    SlotLabels.push_back(label);
    }
}

// --- Autosave and resume ---

Routine GameStateManagerAI::AutoSave() {
    if (!Game || Game->Mode == GameMode::MultiPlayer)
        co_return;
    // While the match is held the save waits: SaveWhatWaits looks again every frame.
    autoSaveFor_ = Game->MatchNumber;
    SaveWhatWaits();
}

void GameStateManagerAI::SaveHandOver() {
    if (!Game || !Game->ComputerIsPlaying())
        return;
    handOverFor_ = std::make_pair(Game->MatchNumber, Game->TurnNumber);
    SaveWhatWaits();
}

bool GameStateManagerAI::ComputersTurnUntouched() const {
    return Game && ComputerYetToMove(*Game);
}

void GameStateManagerAI::WriteAutoSave() {
    Game->AddPauseTask(kAutoSaveTask);
    {
        SlotFor slot(CurrentSlot, "AutoSave");
        Store(MatchSource::Rules);
    }
    Game->RemovePauseTask(kAutoSaveTask);
}

bool GameStateManagerAI::AutoLoad() {
    if (!Game || Game->Mode == GameMode::MultiPlayer)
        return false;
    Game->AddPauseTask(kAutoLoadTask);
    bool loaded = false;
    {
        SlotFor slot(CurrentSlot, "AutoSave");
        loaded = Load();
    }
    // A match saved as the computer's turn began goes on with that turn; the load's hold on the
    // match gives the computer a moment before its first move.
    if (loaded && Game->ComputerIsPlaying() && Game->ComputerControlsBlack)
        Game->MakeAIMove();
    if (Game->Players) {
        if (GameObject* white = Game->Players->FindChild("1White"))
            if (auto* player = white->GetComponent<PlayerAI>())
                player->SetAvatarPicture();
    }
    Game->RemovePauseTask(kAutoLoadTask);
    return loaded;
}

// --- Undo ---

Routine GameStateManagerAI::AddUndoState() {
    // Undo goes back over the player's own moves only: the computer's moves and a replay of
    // the opponent's record no snapshot.
    if (!Game || !MatchTakesUndo(*Game) || Game->ComputerIsPlaying() || Game->Replaying ||
        Game->IsRemoteTurn())
        co_return;
    undoStateFor_ = Game->MatchNumber;
    SaveWhatWaits();
}

void GameStateManagerAI::WriteUndoState() {
    DropUndoOfEarlierMatches();
    Game->AddPauseTask(kAddUndoStateTask);
    {
        SlotFor slot(CurrentSlot, "UndoSlot");
        if (Store(MatchSource::Rules)) {
            undoMatch_ = Game->MatchNumber;
            UndoPoint point{
                taken_, std::nullopt,
                Game->Achievements ? Game->Achievements->Progress() : AchievementProgress{}};
            // A two-player match hands the turn's moves over with the turn: an undo takes the
            // moves it takes back off the move log too.
            if (Game->Mode == GameMode::MultiPlayer)
                point.moveLog = Game->ReplaySteps;
            if (UndoSlots.size() == kUndoSnapshots)
                UndoSlots.erase(UndoSlots.begin());
            UndoSlots.push_back(std::move(point));
        }
    }
    Game->RemovePauseTask(kAddUndoStateTask);
}

void GameStateManagerAI::DropUndoOfEarlierMatches() {
    // An undo never reaches into a match that has ended, been left or replaced by a load: its
    // snapshots would bring back a finished match, to be recorded a second time.
    if (!Game || undoMatch_ == Game->MatchNumber)
        return;
    UndoSlots.clear();
    undoMatch_ = Game->MatchNumber;
}

void GameStateManagerAI::SaveWhatWaits() {
    if (!Game)
        return;
    DropUndoOfEarlierMatches();
    // A turn that has moved on, or a match left meanwhile, is not saved as the one waited for.
    if (undoStateFor_ && (*undoStateFor_ != Game->MatchNumber || !MatchTakesUndo(*Game) ||
                          Game->ComputerIsPlaying() || Game->IsRemoteTurn()))
        undoStateFor_.reset();
    if (autoSaveFor_ && !WhiteTurnGoesOn(*Game, *autoSaveFor_))
        autoSaveFor_.reset();
    if (handOverFor_ && (*handOverFor_ != std::make_pair(Game->MatchNumber, Game->TurnNumber) ||
                         !ComputerYetToMove(*Game)))
        handOverFor_.reset();
    if (Game->Paused)
        return;
    if (undoStateFor_) {
        undoStateFor_.reset();
        WriteUndoState();
    }
    if (autoSaveFor_) {
        autoSaveFor_.reset();
        WriteAutoSave();
    }
    if (handOverFor_) {
        handOverFor_.reset();
        // The turns have changed: the match is no new one to its computer any more, also when
        // the hand-over's last step has not yet said so.
        Game->NewGame = false;
        WriteAutoSave();
    }
}

void GameStateManagerAI::PerformUndo() {
    DropUndoOfEarlierMatches();
    if (UndoSlots.empty())
        return;
    const UndoPoint point = std::move(UndoSlots.back());
    UndoSlots.pop_back();
    IssueSlot = UndoText(point);
    // A snapshot that could not be written restores nothing (an empty IssueSlot would load the
    // stored slot instead).
    const bool restored = !IssueSlot.empty() && Load();
    IssueSlot.clear();
    if (!restored || !Game)
        return;
    // The restore made the match a new one for what waits in it; the older snapshots still
    // belong to it.
    undoMatch_ = Game->MatchNumber;
    if (Game->Achievements)
        Game->Achievements->RestoreProgress(point.progress);
    if (Game->MatchLog)
        Game->MatchLog->TookBack();
    // The autosave follows: a game closed now resumes without the move taken back.
    AutoSave();
}

bool GameStateManagerAI::CanUndo() const {
    return Game && MatchTakesUndo(*Game) && !Game->Paused && !Game->Replaying &&
           !UndoSlots.empty() && undoMatch_ == Game->MatchNumber && Game->CurrentPlayer &&
           Game->CurrentPlayer == Game->Me;
}

// --- Online matches ---

Routine GameStateManagerAI::SaveMatch(bool EndTurn) {
    if (!Game)
        co_return;
    if (EndTurn) {
        // A finished turn goes at once: its moves and the state at its start are complete, and
        // a player who leaves the match right after must not lose it to the wait below.
        SlotFor slot(CurrentSlot, "MatchState");
        SaveGame = Game->ReplaySteps + "$" + GetEngine().GetSettings().GetString("MatchState");
        if (GameHubEventsAI)
            GameHubEventsAI->SaveMatch(SaveGame, true);
        co_return;
    }
    Game->AddPauseTask(kSaveMatchTask);
    const int32_t match = Game->MatchNumber;
    const int32_t scoreDialog = OpenCount(*Game, kNextRoundTask);
    const int32_t ownCount = OpenCount(*Game, kSaveMatchTask);
    while (Game->NrPauseTasks - scoreDialog - ownCount > 1) {
        co_await Wait(1);
        if (Game->MatchNumber != match) {
            Game->RemovePauseTask(kSaveMatchTask);
            co_return;
        }
    }
    {
        SlotFor slot(CurrentSlot, "MatchState");
        Save();
    }
    Game->RemovePauseTask(kSaveMatchTask);
}

Routine GameStateManagerAI::LoadMatch(std::string MatchData) {
    if (!Game)
        co_return;
    Game->AddPauseTask(kLoadMatchTask);
    IssueSlot = std::move(MatchData);
    if (!Load()) {
        // The table is as it was: nothing of the received match is set up on it.
        IssueSlot.clear();
        Game->RemovePauseTask(kLoadMatchTask);
        co_return;
    }
    if (GameHubAI* hub = Game->GameHub) {
        std::vector<PlayerAI*> players;
        if (Game->Players) {
            for (GameObject* child : Game->Players->Children()) {
                if (auto* player = child->GetComponent<PlayerAI>())
                    players.push_back(player);
            }
        }
        for (PlayerAI* player : players) {
            if (player->PlayerID != hub->LocalPlayerId && hub->RemotePlayerId.empty())
                hub->RemotePlayerId = player->PlayerID;
        }
        // A player whose identifier the match data lacks is the one the other is not.
        auto fillIn = [hub](PlayerAI* one, PlayerAI* other) {
            if (one && other && one->PlayerID.empty() && !other->PlayerID.empty())
                one->PlayerID = hub->RemotePlayerId == other->PlayerID ? hub->LocalPlayerId
                                                                       : hub->RemotePlayerId;
        };
        fillIn(Game->CurrentPlayer, Game->OtherPlayer);
        fillIn(Game->OtherPlayer, Game->CurrentPlayer);
    }
    Game->DetermineMe();
    Game->ShowMultiPlayers(true);
    IssueSlot.clear();
    Game->PostConditions(true);
    co_await Wait(1);
    Game->RemovePauseTask(kLoadMatchTask);
}

// --- Issue report and debug mode ---

Routine GameStateManagerAI::ReportIssue() {
    // The picture shows the table, not this panel: a shown panel closes first, and its hold on
    // the match with it.
    if (GameStateUIShown)
        Close();
    co_await Wait(0.5);
    {
        SlotFor slot(CurrentSlot, "IssueSlot");
        Save();
        if (Game && Game->GameHub)
            Game->GameHub->SendIssueMail(kIssuePreamble + SaveGame);
    }
}

void GameStateManagerAI::ToggleDebugMode() {
    if (!Game || Game->Mode == GameMode::MultiPlayer)
        return;
    Game->DebugModeOn = !Game->DebugModeOn;
    if (DialogDebug)
        DialogDebug->Follow();
    Close();
}

// --- The panel ---

void GameStateManagerAI::Close() {
    if (!GameStateUIShown)
        return;
    GameStateUIShown = false;
    if (Game)
        Game->RemovePauseTask(kPanelTask);
    if (Panel)
        Panel->Hide();
}

void GameStateManagerAI::OnSelectionChange(const std::string& item) {
    CurrentSlot = item;
    RefreshPanel();
}

void GameStateManagerAI::TogglePanel() {
    if (GameStateUIShown) {
        Close();
        return;
    }
    // A panel still closing from the last time is not opened over itself.
    if (!Panel || Panel->State != "Hidden")
        return;
    GameStateUIShown = true;
    if (Game)
        Game->AddPauseTask(kPanelTask);
    Panel->Show();
    RefreshPanel();
}

void GameStateManagerAI::LoadFromPanel() {
    if (!Load())
        return;
    Close();
    // A text saved while the computer was to move gives it its turn back.
    if (Game && Game->ComputerIsPlaying() && Game->ComputerControlsBlack)
        Game->MakeAIMove();
}

void GameStateManagerAI::RefreshPanel() {
    static const char* const kSlots[] = {"AutoSave", "UndoSlot", "IssueSlot", "MatchState"};
    Settings& settings = GetEngine().GetSettings();
    for (size_t i = 0; i < SlotLabels.size() && i < std::size(kSlots); ++i) {
        std::string text = kSlots[i];
        if (settings.Has(kSlots[i]))
            text += "  (" + std::to_string(settings.GetString(kSlots[i]).size()) + ")";
        SlotLabels[i]->text = (CurrentSlot == kSlots[i] ? "[ccff55]" : "") + text;
    }
}

void GameStateManagerAI::AfterRestore() {
    if (!Game)
        return;
    // A restored match is another match for every routine still waiting for the old one.
    ++Game->MatchNumber;
    // The rules go on from the restored match.
    Game->ReadStateFromTable();
    // Two places of the piles are kept by no record: the next discarded card goes on top of
    // the restored pile, and a card dealt into the open row goes to the place left free.
    if (Game->Discarded) {
        float top = 0;
        for (CardAI* card : CardsOf(Game->Discarded->Object()))
            top = std::max(top, card->Object().GetTransform().Position().y);
        if (top > 0)
            Game->Discarded->PositionY = top;
        // The pile's light is kept by no record either: it follows the restored selection.
        Game->Discarded->Highlight();
    }
    if (OpenCardsAI* row = Game->OpenCards) {
        for (const Vec3& slot : row->SlotPositions) {
            bool taken = false;
            for (CardAI* card : CardsOf(row->Object()))
                taken = taken || Length(card->Object().GetTransform().Position() - slot) < 0.1f;
            if (!taken) {
                row->PreviousSlot = slot;
                break;
            }
        }
    }
    RefreshPanel();
}

void GameStateManagerAI::TellWhenNothingIsStored() {
    // A full disk fails every write; the player hears of it once in the session.
    if (toldNothingStored_ || !Game || !Game->Message || !GetEngine().GetSettings().WriteFailing())
        return;
    toldNothingStored_ = true;
    Game->Message->Announce(kTextStorageFull, 4);
}

void GameStateManagerAI::Update(float /*dt*/) {
    SaveWhatWaits();
    TellWhenNothingIsStored();
    InputState& input = GetEngine().Input();
    if (input.statePanelDown)
        TogglePanel();
    if (input.undoDown && CanUndo())
        PerformUndo();
    if (ButtonUndo) {
        bool single = Game && MatchTakesUndo(*Game);
        ButtonUndo->Object().SetActive(single);
        ButtonUndo->SetEnabled(CanUndo());
    }
}

}  // namespace pelumo
