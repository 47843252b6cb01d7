// The game state manager: decides where saved-state texts are kept and when they are written
// and read. It keeps the single-player autosave from which a match is resumed, the undo
// snapshots, the state handed over in an online match and the snapshot of an issue report, and
// it switches the debug mode. Its panel lists the slots for maintainers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "achievements/AchievementProgress.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "state/SavedGame.h"
#include "state/SavedTable.h"

namespace pelumo {

class Button;
class DialogDebugAI;
class GameAI;
class GameHubEvents;
class GameObject;
class Label;
class ShowHideAI;

// On the object of the manager's panel, "DialogGameState".
class GameStateManagerAI : public Component {
  public:
    void Awake() override;
    void Update(float dt) override;

    // The stored-settings key that Save() writes and Load() reads; each operation below sets it
    // for its own work and puts the previous one back.
    std::string CurrentSlot = "AutoSave";
    // The debug overlay ("DialogDebugInfo").
    DialogDebugAI* DialogDebug = nullptr;
    GameAI* Game = nullptr;
    // The games list ("DialogGamesList"); the manager's operations do not use it.
    GameObject* GamesListAI = nullptr;
    // The manager's panel is marked as shown.
    bool GameStateUIShown = false;
    // A saved-state text to load instead of a stored one; "" between uses.
    std::string IssueSlot;
    // The last saved-state text written or read.
    std::string SaveGame;
    // An undo snapshot: a copy of the game as it stood (the rules' state and the table's looks),
    // the move log it takes back in a match of two players at this device, and what the
    // achievements had counted. Its text is written only when it is restored.
    struct UndoPoint {
        SavedGame game;
        std::optional<std::string> moveLog;
        AchievementProgress progress;
    };
    // The undo snapshots of the match being played, oldest first, at most five. A new match,
    // giving up, leaving to the title menu or loading a text starts with none.
    std::vector<UndoPoint> UndoSlots;
    // Not used.
    std::string ReplaySlot;
    // The hub's event wiring (on "GameHub").
    GameHubEvents* GameHubEventsAI = nullptr;
    // Whether the last Load() restored the game (a received online turn is played back only
    // then).
    bool LastLoadWhole = false;

    // --- Writing and reading ---
    // Writes the saved-state text of the game into SaveGame and stores it under CurrentSlot;
    // returns false (and stores nothing) when a group could not be written whole.
    bool Save();
    // Appends the records of one group to SaveGame; returns false when one could not be written.
    bool Save(const std::string& TagName, const std::string& TypeName);
    // Restores the game from IssueSlot when it is not empty, else from the text stored under
    // CurrentSlot. Returns whether the game was restored; a text that cannot be restored whole
    // is logged and leaves the game as it was.
    bool Load();

    // --- When texts are written and read ---
    // Saves the single-player match under "AutoSave" once nothing holds the match.
    Routine AutoSave();
    // Saves the single-player match under "AutoSave" as the computer's turn begins: once nothing
    // holds the match and before the computer's first move, so that a game stopped during the
    // computer's turn resumes with the move that ended white's.
    void SaveHandOver();
    // Tells whether the computer is to move and has not moved yet in its turn.
    bool ComputersTurnUntouched() const;
    // Restores the single-player match from "AutoSave"; returns whether it was restored. A match
    // saved at the hand-over gives the computer its turn back.
    bool AutoLoad();
    // Takes an undo snapshot (under "UndoSlot" and in UndoSlots) once nothing holds the match.
    Routine AddUndoState();
    // Restores the newest undo snapshot and drops it, with what the achievements counted since;
    // nothing happens when none is left.
    void PerformUndo();
    // With EndTurn false, stores the online match's state under "MatchState" once the match is
    // at rest; with EndTurn true, hands the turn's moves, "$" and that state to the hub at once.
    Routine SaveMatch(bool EndTurn);
    // Restores an online match's turn data received through the hub.
    Routine LoadMatch(std::string MatchData);
    // Stores the game under "IssueSlot" and hands it to the hub's issue mail.
    Routine ReportIssue();
    // Switches the debug mode and its overlay (not in online matches), and closes the panel.
    void ToggleDebugMode();
    // Closes the manager's panel when it is marked as shown.
    void Close();
    // Chooses the slot that the panel's save and load use.
    void OnSelectionChange(const std::string& item);

    // --- The panel and the undo control ---
    // Opens the manager's panel (marked as shown, holding the match), or closes it when open.
    void TogglePanel();
    // Loads the chosen slot from the panel; the computer moves on when the text gives it the
    // turn.
    void LoadFromPanel();
    // Returns whether the player may undo now: a single-player match or one of two players at
    // this device, the local player to move, nothing holding the match, a snapshot left.
    bool CanUndo() const;
    // Returns whether an autosave of white's turn waits for the match to be free.
    bool AutoSavePending() const { return autoSaveFor_.has_value(); }
    // Returns whether the hand-over's save waits for the match to be free.
    bool HandOverSavePending() const { return handOverFor_.has_value(); }
    // Writes the autosave and the undo snapshot that wait for the match to be free, once it is
    // and while their match goes on. Runs every frame, before the player's touches are read.
    void SaveWhatWaits();
    // Returns the saved-state text of the game as it stands, storing nothing; `whole` tells
    // whether every group was written.
    std::string WriteState(bool& whole);
    // Returns the saved-state text an undo snapshot restores (with its move log and "$" in front
    // when it carries one).
    std::string UndoText(const UndoPoint& point);
    // Returns what WriteState returns, written as if no save had gone before (nothing of the
    // last save's texts copied), for checks of what a save copies.
    std::string WriteStateAfresh(bool& whole);

  private:
    // Where a save takes the match from: the rules' state, which the autosave and the undo
    // points take while the match is at rest, where the table shows exactly that match; or the
    // table, for a save at any other moment (the online turn's state, an issue report, the
    // maintainers' panel), while the table may still be showing what the rules have done
    // already (a round's end with the next round dealt, a replayed turn).
    enum class MatchSource { Rules, Table };
    // Takes the game as it stands: the match and the table's looks; false (with the fault
    // logged) when the table is not of the board the rules play on. Before the first match the
    // controller holds no match of the rules, and the table's is taken.
    bool TakeGame(SavedGame& game, MatchSource source);
    // Writes the game into SaveGame and stores it under CurrentSlot, as Save() does, the match
    // taken from `source`.
    bool Store(MatchSource source);
    // Returns the saved-state text of a taken game, the texts of the table's last records at
    // hand; `whole` tells whether every group was written.
    std::string WriteGame(SavedTable& table, const SavedGame& game, bool& whole);
    bool Restore(const std::string& text);
    bool Apply(const struct LoadPlan& plan);
    void WriteAutoSave();
    void WriteUndoState();
    // Forgets the undo snapshots when they belong to a match that is no longer played.
    void DropUndoOfEarlierMatches();
    void AfterRestore();
    // Shows a banner, once in the session, when the stored settings stop taking what the game
    // writes.
    void TellWhenNothingIsStored();
    void RefreshPanel();
    void Report(const std::string& message) const;

    ShowHideAI* Panel = nullptr;
    Button* ButtonUndo = nullptr;
    std::vector<Label*> SlotLabels;
    // The match whose autosave, and whose undo snapshot, waits for the match to be free.
    std::optional<int32_t> autoSaveFor_;
    std::optional<int32_t> undoStateFor_;
    // The match and the turn whose hand-over to the computer waits to be saved.
    std::optional<std::pair<int32_t, int32_t>> handOverFor_;
    // The match the undo snapshots belong to.
    int32_t undoMatch_ = -1;
    // Whether the player has been told that the writes fail.
    bool toldNothingStored_ = false;
    // The saved objects of the scene, and the game as the last save took it.
    SavedTable table_;
    SavedGame taken_;
};

}  // namespace pelumo
