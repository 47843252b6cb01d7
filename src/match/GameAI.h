// The match controller: owns the match state, finds every other part of the game when the scene
// starts, holds the match with pause tasks, runs the turn cycle, turns touches into moves, sets
// matches up, and plays sounds.
//
// The class is declared here once and implemented by concern in GameAI.cpp (controller and pause
// tasks), TurnCycle.cpp, ComputerTurn.cpp, PlayerInput.cpp, MatchSetup.cpp, MoveLog.cpp and
// Sound.cpp, and its saved record in state/GameRecord.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/GameTypes.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Tweens.h"
#include "rules/BoardLayout.h"
#include "rules/Events.h"
#include "rules/MatchState.h"
#include "rules/Move.h"
#include "state/SavedObject.h"

namespace pelumo {

class AchievementsAI;
class AudioSource;
struct BoardStep;
class BridgeAI;
class BridgesControllerAI;
class CardAI;
class ButtonEndTurnAI;
class DeckAI;
class DialogCampaignAI;
class DialogDebugAI;
class DialogInGameOptionsAI;
class DialogTitleAI;
class DialogEndGameAI;
class DialogGamesListAI;
class DialogScoreAI;
class DiscardedAI;
class EffectsAI;
class GameHubAI;
class GameObject;
class GameStateManagerAI;
class IslandsControllerAI;
class Label;
class MatchLogAI;
class MessageAI;
class OpenCardsAI;
class PlayerAI;
class ResultsAI;
class MasterAI;
class RulesAI;
class ShowHideAI;
class TipsAI;
class UIRootAI;

// On the object "GameController": there is one per scene, and every other part finds it.
class GameAI : public Component, public SavedObject {
  public:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // --- Match state ---
    GameMode Mode = GameMode::Unset;
    int32_t CurrentRound = 0;
    PlayerAI* CurrentPlayer = nullptr;
    PlayerAI* OtherPlayer = nullptr;
    PlayerAI* Me = nullptr;
    GameObject* Players = nullptr;
    bool FirstTurnPlayed = false;
    bool NewGame = true;
    std::string MatchID;
    std::map<std::string, int32_t> Tasks;
    int32_t NrPauseTasks = 0;
    bool Paused = false;
    std::string ReplaySteps;
    bool Replaying = false;
    bool TriggeredByReplay = false;
    bool ShowTips = true;
    bool DebugModeOn = false;
    int32_t Quality = 1;
    std::optional<TweenId> endTurnAnimationId;
    // Counts the matches: raised when a match ends and when the board is reset for the next, so
    // that a waiting routine can tell that its match is over (MatchTicket).
    int32_t MatchNumber = 0;
    // Counts the hand-overs, so that the computer's turn can tell that its turn has passed.
    int32_t TurnNumber = 0;
    // Counts the times every pause task was dropped at once (ResetTasks), so that a routine
    // whose match has lapsed can tell whether the task it opened is still open: a loaded match
    // lapses every routine of the old one but drops none of their tasks (MatchTicket).
    int32_t TaskTableNumber = 0;

    // --- Sound ---
    bool SoundsEnabled = true;
    bool MusicEnabled = false;
    // The sound players of the last round-score and end-of-match sounds (object order numbers
    // of their temporary objects; 0 when none).
    uint64_t ScoreSound = 0;
    uint64_t EndGameSound = 0;

    // Whether black's turns in a single-player match are played by the computer opponent. The
    // simulator and tests switch it off to move black from outside, through the same operations
    // the computer uses.
    bool ComputerControlsBlack = true;

    // Whether the scene's start runs the controller's start-up: the wiring, then the menus. A
    // scene built by hand around one part of the game has no menus: it switches the start-up
    // off and calls WireScene() itself once the scene has started.
    bool RunsStartUp = true;

    // Makes a new player object (the player template); set with the scene.
    std::function<GameObject*(Scene&)> PlayerTemplate;
    // The board as the rules see it, set with the scene by the content (none on a board built
    // by hand).
    std::shared_ptr<const rules::BoardLayout> Board;
    // The match as the rules hold it: every move of a match is applied to it, whoever makes it.
    rules::MatchState State;
    // What the last move applied to State did.
    rules::Events LastEvents;
    // A shuffle the rules have made and the table has still to show: the round it deals for (in
    // the match of that number) and the exchanges of order numbers in their order.
    struct PendingShuffle {
        int32_t match = 0, round = 0;
        std::vector<std::pair<rules::CardId, rules::CardId>> exchanges;
    };
    std::vector<PendingShuffle> PendingShuffles;

    // --- References, found when the scene starts ---
    BridgesControllerAI* BridgesController = nullptr;
    IslandsControllerAI* IslandsController = nullptr;
    EffectsAI* Effects = nullptr;
    RulesAI* Rules = nullptr;
    // The master, who plays black instead of a character when the campaign chose it.
    MasterAI* Master = nullptr;
    ResultsAI* ResultsController = nullptr;
    MessageAI* Message = nullptr;
    DiscardedAI* Discarded = nullptr;
    UIRootAI* UIRoot = nullptr;
    Label* HistoryText = nullptr;
    // The match log, where every move of both sides is noted.
    MatchLogAI* MatchLog = nullptr;
    DialogScoreAI* DialogScore = nullptr;
    GameHubAI* GameHub = nullptr;
    ButtonEndTurnAI* ButtonEndTurn = nullptr;
    OpenCardsAI* OpenCards = nullptr;
    DeckAI* Deck = nullptr;
    DialogCampaignAI* DialogCampaign = nullptr;
    // --- Menus ---
    DialogDebugAI* DialogDebug = nullptr;
    DialogTitleAI* DialogTitle = nullptr;
    DialogInGameOptionsAI* InGameOptions = nullptr;
    DialogGamesListAI* DialogGamesList = nullptr;
    ShowHideAI* DialogGameOptionsShowHide = nullptr;
    ShowHideAI* DialogAboutShowHide = nullptr;
    ShowHideAI* DialogTutorialShowHide = nullptr;
    ShowHideAI* DialogAchievementListShowHide = nullptr;
    // The tutorial tips (found when the controller is created) and the achievements.
    TipsAI* Tips = nullptr;
    AchievementsAI* Achievements = nullptr;
    GameStateManagerAI* GameStateManager = nullptr;

    // --- Controller and pause tasks ---
    // Finds every other part of the game in the scene and creates the players when the scene
    // holds none; starts no match and opens nothing. The scene's start runs it first.
    void WireScene();
    // Opens the menus, from which every match starts, with the theme playing.
    void OpenMenus();
    // Opens one instance of the named pause task.
    void AddPauseTask(const std::string& Task);
    // Closes one instance of the named pause task; the last close resumes the match.
    void RemovePauseTask(const std::string& Task);
    // Closes every pause task at once.
    void ResetTasks();
    // Returns whether the computer is to move in a single-player match.
    bool ComputerIsPlaying() const;
    // Returns whether an online opponent is to move.
    bool IsRemoteTurn() const;
    // Returns the text of a key in the current language ("" for "").
    std::string Localize(const std::string& Key) const;
    // Returns the text of a key that says what to press: for a player with a mouse its variant
    // that says "click" (the key with "Click" after it) where there is one.
    std::string LocalizeForThePointer(const std::string& Key) const;
    // Writes a general diagnostic line.
    void Log(const std::string& Msg) const;
    // Writes a diagnostic line with a developer tag.
    void Log(const std::string& Msg, const std::string& Developer) const;
    // Appends a line to the history text.
    void ShowShortMessage(const std::string& Msg);
    // Flips whether tutorial tips are wanted.
    void ToggleTips();
    // Shows tutorial tip `nr` when it is due (nothing in a game without tips).
    void CheckTip(int32_t nr);
    // Lights the bridges and the discard pile for the mover's selection as it is now.
    void LightForSelection();
    // Shows a bridge's rating on the debug overlay, when it is open.
    void ShowInDebug(BridgeAI& bridge);
    // Returns the bridges the computer to move has chosen for its play, which alone light up
    // while it plays (none while a player moves).
    std::vector<const BridgeAI*> ComputerCandidates() const;

    // --- Turn cycle ---
    // Hands the turn to the other player.
    void ChangeTurn();
    // Checks for a premature ending, else performs the hand-over.
    Routine PreTurnConditions();
    // The hand-over itself.
    Routine PerformTurn();
    // The work after a hand-over (also after loading a saved match): the history line and, in a
    // remote turn, the end-turn button.
    void PostConditions(bool AfterLoad);
    // Starts the next round (called by the round-score dialog).
    void StartNewRound();
    // Shows the round number.
    void ShowRound();
    // Starts the end-turn button's pulse.
    void HighlightEndTurnButton();
    // Plays the computer's turn.
    Routine MakeAIMove();
    // Plays a turn for the player of the computer `rules` (the game's own plays black; the
    // simulator may give white to a second one): its moves up to its reach, then its draw.
    Routine PlayComputerTurn(RulesAI* rules);

    // --- Player input ---
    // Reads the back key and the pointer of this frame and hands touches to the operations below.
    void CheckInput();
    // The back key: closes the page or dialog on top, leaves a match, or quits at the title.
    void BackKeyPressed();
    // The debug key: the state manager's switch of debug mode and its overlay (refused in
    // two-player matches).
    void DebugKeyPressed();
    // A key of the keyboard: a number key selects that card of the local player's hand.
    void HandKeyPressed(const std::string& Key);
    // A touch on a card (on one of its faces when NeedParent is true).
    void CardTouched(GameObject* Card, bool NeedParent = true);
    // A touch on a bridge highlight: plays the selected cards onto its bridge.
    void HighlightTouched(GameObject* Highlight, bool WaitWhenPaused = true);
    // A touch on the discard pile: discards the selected cards face down.
    void DiscardPileTouched();

    // --- Match set-up ---
    // Creates the two players when the scene holds none.
    void CreatePlayers();
    // Creates one player from the template.
    void CreatePlayer(const std::string& PlayerName, const std::string& NewColor,
                      const std::string& ProfileName, int32_t Side);
    // Finds the draw pile.
    void CreateDeck();
    // Finds the open row.
    void CreateOpenCards();
    // Decides which player is the local one.
    void DetermineMe();
    // Binds the players to the online players' ids and names.
    void ShowMultiPlayers(bool ResumingMatch = false);
    // Starts a match against the computer.
    Routine StartSinglePlayer();
    // Starts an online match.
    void StartMultiPlayer();
    // Resets the board for a new match and deals when StartGame.
    Routine Reset(bool StartGame = true);
    // Clears the board without starting a match.
    void MPReset();
    // The controller's part of a completed sign-in.
    void OnAuthenticationComplete();
    // Opens the rating leaderboard of the game services, for a signed-in player only.
    void ShowLeaderboard();
    // Opens the game services' screen of achievements, for a signed-in player only.
    void ShowAchievements();
    // Opens the title menu, which leaves any match: no match, no pause task, an empty board.
    void ReturnToMenus();
    // Ends the match for everything still waiting in it: every pause task is dropped and every
    // routine's match ticket lapses, so nothing of this match reaches the next.
    void EndMatch();

    // --- Move log ---
    // Appends a step to the move log.
    void AddReplayStep(const std::string& Action, const GameObject* Obj);
    // Removes a card's selection steps from the move log.
    void RemoveReplayStep(const std::string& CardName);
    // Plays the move log of a received online turn back on the table, step by step, through
    // the operations a touch uses; then keeps the state at the start of the local player's turn.
    Routine Replay();
    // Counts the replays started, so that a replay overtaken by the next one leaves it alone.
    int32_t ReplayNumber = 0;

    // --- Sound ---
    // Plays a named sound or music.
    void PlaySound(const std::string& Sound);
    // Mutes the round-score and end-of-match sounds.
    void StopSound();
    // Plays a clip once through a temporary sound object; returns its order number.
    uint64_t PlayClipAt(int clip, const Vec3& pos, float volume = 1);
    // Applies the stored music setting.
    void DetermineMusicVolume();
    // Applies the stored sound-effects setting.
    void DetermineSoundVolume();
    // Chooses the interface language: the command line's, else the player's stored choice, else
    // the device's language.
    void ChooseLanguage();
    // Gives the labels of fixed texts the text of the current language.
    void LocalizeFixedTexts();

    // Restores the controller from its record, then shows the round and the board's totals.
    bool Deserialize(const PropertyRecord& Props) override;
    // Returns the text of a record.
    static std::string Hash2String(const PropertyRecord& Hash);
    // Reads the text form of a vector (RecordError when it holds fewer than three numbers).
    static Vec3 String2Vector3(const std::string& rString);
    // Returns whether the record holds every key of the list.
    static bool PropertySetComplete(const std::vector<std::string_view>& Keys,
                                    const PropertyRecord& Props);

    // --- The rules' state of the match ---
    // Takes the match as the table holds it now as the rules' state: after a new match's reset,
    // a load or an undo. Nothing without a board for the rules.
    void ReadStateFromTable();
    // Applies a move of the player to move to State; returns what it did (nothing without a
    // board for the rules).
    const rules::Events& ApplyMove(const rules::Move& move);
    // Begins a match in State: the rules' shuffle and deal, which the table then shows.
    void StartMatchState();
    // Returns the match's random stream: the rules' own, or the engine's on a board without the
    // rules' state.
    rules::Random& MatchRandom();
    const rules::Random& MatchRandom() const;
    // Takes the shuffle the rules made for `round` of this match, if the table has still to show
    // it; none on a board without the rules' state.
    std::optional<PendingShuffle> TakeShuffle(int32_t round);
    // Shows on the table, at their pace, the conquests, falls and losses that a play set off.
    void PlayBoard(std::vector<BoardStep> steps);
    // Returns the rules' id of a card or a bridge of the table, or none.
    std::optional<rules::CardId> RulesCard(const CardAI& card) const;
    std::optional<rules::BridgeId> RulesBridge(const BridgeAI& bridge) const;

    // --- Used by tests and the simulator ---
    // Returns the player object under "Players" of that colour, or none.
    PlayerAI* PlayerOfColor(const std::string& color) const;

  private:
    // Plays one step of a move log back; returns whether it touched a card or a bridge (the
    // player then watches it for a moment).
    bool ReplayStep(const std::string& Step);
    // Returns whether the game services say that the local player is to move online.
    bool LocalPlayerToMoveOnline() const;
    void FindReferences();
    void SetMatchButtonsEnabled(bool endTurn, bool menu);
    void AfterPlay(int32_t n);
    // Saves white's match against the computer once the move just made is over, so that a game
    // closed in the middle of a turn resumes with every move of it.
    void SaveAfterMove();
    void TipsHighlightsOff();
    void ClearHistory();
    // Keeps the shuffles of LastEvents for the table to show.
    void KeepShuffles();
    // Plays one lane of those steps, begun at `second` after the play.
    Routine PlayBoardLane(std::shared_ptr<const std::vector<BoardStep>> steps, int32_t lane,
                          int32_t second);
    // Shows one step (and holds the match for it, or lets the match go).
    void ShowBoardStep(const BoardStep& step);
};

}  // namespace pelumo
