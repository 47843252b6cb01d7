// The game state manager: the autosave at the start of white's turns, resuming, undo with at
// most five snapshots, the online turn's state, the panel and the debug switch.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "StateFixture.h"
#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "cards/CardAI.h"
#include "cards/CardView.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "online/GameHubAI.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {
namespace {

// Drives matches by the touches a player makes and checks what the manager then holds in UndoSlots
// and in the stored keys AutoSave, UndoSlot and MatchState. Select puts a card into white's hand
// and touches it, PlayOnLitBridge lays it down and waits until the game is idle, and PlayOne does
// both. An autosave can wait while something holds the match, so the tests let time pass before
// they read the stored text. Saved texts are often carried into a fresh game, to show that they
// are enough to resume from. A second fixture built on this one leaves matches in several ways and
// looks for leftover undo points.
class ManagerTest : public test::StateFixture {
  protected:
    // Selects white's card of the island, as a touch does.
    void Select(const std::string& island) {
        // The card is given, not drawn, so a test does not depend on how the cards were dealt.
        CardAI& card = Give(Player("white"), island);
        // The deck restacks after a card leaves it, as after a draw.
        Game().Deck->ShowCardsInDeck();
        Game().CardTouched(card.Front());
    }
    // Plays the selected card onto the first lit bridge of the list, as a touch does.
    void PlayOnLitBridge() {
        // The order of the list decides: PELUDUDA if it is lit for a play, otherwise PELUTAVA. The
        // break keeps it to one play. With neither lit, nothing is played and the call just waits.
        for (BridgeAI* bridge : {&Bridge("PELUDUDA"), &Bridge("PELUTAVA")}) {
            HighlightAI* h = bridge->GetHighlight();
            if (h->State == "occupy") {
                Game().HighlightTouched(&h->Object());
                break;
            }
        }
        // The autosave that follows a play is also written within this wait, so callers can
        // compare the stored text at once.
        RunUntilIdle();
    }
    void PlayOne(const std::string& island) {
        Select(island);
        PlayOnLitBridge();
    }
    Settings& Stored() { return game.GetSettings(); }
};

TEST_F(ManagerTest, TheMatchIsSavedAfterItsStartAndAtTheStartOfEachWhiteTurn) {
    StartMatch();
    ASSERT_TRUE(Stored().Has("AutoSave"));
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), State()), "");
    // Deleted so that finding the key again later proves a new save and not the one from the
    // start.
    Stored().Delete("AutoSave");
    // White draws: the hand-over is saved, with black to move; the rest of the computer's turn
    // saves nothing, the next white turn does.
    Game().ComputerControlsBlack = false;
    // With the computer switched off, black's turn lasts until EndTurn is called below. That
    // leaves time to see that nothing is saved during it.
    Game().CardTouched(Game().OpenCards->Card(0)->Front());
    RunFor(1.5);
    ASSERT_EQ(Game().CurrentPlayer->Color, "black");
    RunUntilIdle();
    ASSERT_TRUE(Stored().Has("AutoSave"));
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), State()), "");
    Stored().Delete("AutoSave");
    RunFor(2);
    EXPECT_FALSE(Stored().Has("AutoSave"));
    Game().ButtonEndTurn->EndTurn();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer->Color, "white");
    ASSERT_TRUE(Stored().Has("AutoSave"));
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), State()), "");
    // The save has been written and is not still waiting for its moment.
    EXPECT_FALSE(Manager().AutoSavePending());
}

// A game closed in the middle of a turn resumes with every move made in it: each play and each
// undo of white's is saved once it is over, conquests included.
TEST_F(ManagerTest, EveryPlayAndUndoOfTheTurnIsSavedOnceItIsOver) {
    StartMatch();
    PlayOne("PELU");
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), State()), "");
    // The second card of the same island completes the conquest, so the save checked below has to
    // include the island's new state.
    PlayOne("PELU");
    ASSERT_EQ(Island("PELU").State, "white");
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), State()), "");
    const std::string conquered = State();
    Manager().PerformUndo();
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), State()), "");
    // The card the undo gave back is still selected: it goes onto the same bridge again.
    PlayOnLitBridge();
    // Undoing and then repeating the play must lead to the very state before the undo, in the
    // stored text too.
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), conquered), "");

    auto resumed = test::FreshGame();
    // AutoLoad reads the settings of its own game, so the text is carried over by hand.
    resumed->GetSettings().SetString("AutoSave", Stored().GetString("AutoSave"));
    ASSERT_TRUE(resumed->Game().GameStateManager->AutoLoad());
    EXPECT_EQ(CompareSavedStates(test::StateOf(*resumed), conquered), "");
}

TEST_F(ManagerTest, ADiscardIsSavedAtOnce) {
    StartMatch();
    Select("PELU");
    Game().DiscardPileTouched();
    RunUntilIdle();
    // Proves that the discard took place; without it, the comparison below could pass on the save
    // made at the start.
    ASSERT_TRUE(Player("white").CardDiscardedInTurn);
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), State()), "");
}

// A game stopped during the computer's turn resumes with the draw that ended white's: the
// hand-over is saved before the computer's first move, and the resumed computer plays its turn.
TEST_F(ManagerTest, TheHandOverIsSavedBeforeTheComputersFirstMoveAndResumedWithIt) {
    StartMatch();
    PlayOne("PELU");
    // Drawing an open card ends white's turn and starts the hand-over.
    Game().CardTouched(Game().OpenCards->Card(0)->Front());
    // Goes on frame by frame until black is to move, nothing holds the match and the save is
    // written. Larger steps could run past that moment into the computer's first move. The limit
    // of 600 frames, ten seconds of game time, makes a hand-over that does not come fail the test
    // instead of hanging it.
    for (int frame = 0; frame < 600 && (Game().CurrentPlayer->Color != "black" || Game().Paused ||
                                        Manager().AutoSavePending());
         ++frame)
        RunFor(1.0 / 60);
    ASSERT_TRUE(Manager().ComputersTurnUntouched());
    const std::string handedOver = State();
    EXPECT_EQ(CompareSavedStates(Stored().GetString("AutoSave"), handedOver), "");

    auto resumed = test::FreshGame();
    resumed->GetSettings().SetString("AutoSave", Stored().GetString("AutoSave"));
    GameAI& again = resumed->Game();
    // Resumed from the title menu, as the player does.
    again.GetScene().FindObjectOfType<DialogInGameOptionsAI>()->ResumeGame();
    // Compared before any time runs, since the computer's first move would change the state.
    EXPECT_EQ(CompareSavedStates(test::StateOf(*resumed), handedOver), "");
    ASSERT_TRUE(again.ComputerIsPlaying());
    // Gives the computer up to 60 seconds of game time, in steps of one second, and stops as soon
    // as white is to move.
    for (int second = 0; second < 60 && again.CurrentPlayer->Color != "white"; ++second)
        resumed->RunFor(1);
    EXPECT_EQ(again.CurrentPlayer->Color, "white") << "the resumed computer plays its turn";
}

TEST_F(ManagerTest, AnAutosaveWaitingForAMatchThatWasLeftWritesNothing) {
    StartMatch();
    Stored().Delete("AutoSave");
    // While this task holds the match, AutoSave() can only leave its save waiting, which the
    // pending check below confirms.
    Game().AddPauseTask("TEST:HOLD");
    Manager().AutoSave();
    EXPECT_TRUE(Manager().AutoSavePending());
    Game().ReturnToMenus();
    // Gives a save that is still waiting the time to be written, so that the missing key below
    // means something.
    RunFor(1);
    EXPECT_FALSE(Manager().AutoSavePending());
    EXPECT_FALSE(Stored().Has("AutoSave"));
}

TEST_F(ManagerTest, AutoLoadResumesTheSavedMatchInAFreshGame) {
    StartMatch();
    Bridge("PELUDUDA").ShowStick("white", true);
    Game().ReadStateFromTable();
    RunUntilIdle();
    Manager().AutoSave();
    const std::string saved = Stored().GetString("AutoSave");
    auto fresh = test::FreshGame();
    fresh->GetSettings().SetString("AutoSave", saved);
    GameStateManagerAI& other = *fresh->Game().GameStateManager;
    EXPECT_TRUE(other.AutoLoad());
    EXPECT_EQ(other.CurrentSlot, "AutoSave");
    // AutoLoad has to take its own task out again, or the resumed match would stay held.
    EXPECT_EQ(fresh->Game().Tasks.count("GAMESTATEMANAGERAI: AutoLoad"), 0u);
    EXPECT_EQ(CompareSavedStates(saved, test::StateOf(*fresh)), "");
}

TEST_F(ManagerTest, AutoLoadWithoutASaveOnlyLogs) {
    const std::string before = State();
    // No match was started in this test, so nothing has been stored under the key.
    EXPECT_FALSE(Manager().AutoLoad());
    EXPECT_TRUE(Logged("Load - could not find saved game for : AutoSave"));
    EXPECT_EQ(State(), before);
}

TEST_F(ManagerTest, SixUndoPointsKeepFiveAndSixUndosGoBackNewestFirst) {
    StartMatch();
    std::vector<std::string> states;
    for (int i = 0; i < 6; ++i) {
        states.push_back(State());
        // The snapshot is taken before the change below, so states[i] is what undoing step i has
        // to bring back.
        Manager().AddUndoState();
        // Something changes between the snapshots.
        Player("white").MadeFinalMove = i % 2 == 0;
        Game().ReplaySteps = "step" + std::to_string(i);
        BridgeAI& bridge = Bridge(i % 2 ? "PELUDUDA" : "LIRAZOKI");
        // Even steps switch LIRAZOKI between sleep and black, odd ones PELUDUDA between sleep and
        // white. Steps 0 to 5 give black, white, sleep, sleep, black, white, so each step differs
        // from the one before it on the board as well as in the log.
        bridge.ShowStick(bridge.State != "sleep" ? "sleep" : i % 2 ? "white" : "black", true);
        Game().ReadStateFromTable();
    }
    // Six were added, and the one of step 0, the oldest, has been dropped.
    ASSERT_EQ(Manager().UndoSlots.size(), 5u);
    EXPECT_EQ(Stored().GetString("UndoSlot"), Manager().UndoText(Manager().UndoSlots.back()))
        << "the newest snapshot writes the text stored when it was taken";
    // Runs from states[5] down to states[1]. states[0] cannot be reached any more, since its
    // snapshot is the dropped one.
    for (int i = 5; i >= 1; --i) {
        Manager().PerformUndo();
        EXPECT_EQ(CompareSavedStates(states[static_cast<size_t>(i)], State()), "") << i;
        // A text left in IssueSlot would go ahead of the stored key at the next load.
        EXPECT_EQ(Manager().IssueSlot, "");
    }
    const std::string oldest = State();
    Manager().PerformUndo();
    EXPECT_EQ(State(), oldest) << "the sixth undo does nothing";
}

TEST_F(ManagerTest, APlayOnABridgeCanBeUndone) {
    StartMatch();
    Select("PELU");
    GameObject& discardLight = *Game().Discarded->HighlightObject;
    ASSERT_TRUE(discardLight.ActiveSelf()) << "a selected card may be discarded";
    const std::string before = State();
    PlayOnLitBridge();
    // Shows that the play changed the state, so that finding the two equal after the undo proves
    // something. The same goes for the light checked next.
    ASSERT_NE(CompareSavedStates(before, State()), "");
    ASSERT_FALSE(discardLight.ActiveSelf());
    ASSERT_TRUE(Manager().CanUndo());
    Manager().PerformUndo();
    EXPECT_EQ(CompareSavedStates(before, State()), "");
    EXPECT_TRUE(discardLight.ActiveSelf()) << "the card selected again may be discarded again";
}

// What the player sees follows the selection: a card selected again by an undo stands out of the
// hand as it did, and the saved text still has it at the hand's column.
TEST_F(ManagerTest, AfterAnUndoTheSelectedCardStandsOutOfTheHandAsBefore) {
    StartMatch();
    CardAI& card = Give(Player("white"), "PELU");
    Game().Deck->ShowCardsInDeck();
    Game().CardTouched(card.Front());
    // Lets the view bring the card to its raised place before it is measured.
    RunFor(1);
    ASSERT_TRUE(card.Selected);
    // Measures where the card is drawn, in screen coordinates, apart from the position that is
    // saved. It gives -1 when the view has no pose for the card.
    auto shownHeight = [&] {
        auto pose = GetEngine().GetScene().FindObjectOfType<CardView>()->PoseOf(card);
        return pose ? GetEngine().MainCamera()->WorldToScreen(pose->position).y : -1.0f;
    };
    const float lifted = shownHeight();
    const float selectedX = card.Object().GetTransform().LocalPosition().x;
    const std::string before = State();
    PlayOnLitBridge();
    Manager().PerformUndo();
    EXPECT_EQ(CompareSavedStates(before, State()), "");
    RunFor(1);
    EXPECT_TRUE(card.Selected);
    // The position that goes into the saved text must match closely, while the drawn height below
    // may be off by 1.
    EXPECT_FLOAT_EQ(card.Object().GetTransform().LocalPosition().x, selectedX);
    EXPECT_NEAR(shownHeight(), lifted, 1);
    // Touched again, it goes back into the hand.
    Game().CardTouched(card.Front());
    RunFor(1);
    EXPECT_FALSE(card.Selected);
    // Screen y grows downwards here: the card that stood out had the smaller value, and back in
    // the hand it lies more than 10 lower.
    EXPECT_GT(shownHeight(), lifted + 10);
}

TEST_F(ManagerTest, TheComputersMovesMakeNoUndoPoints) {
    StartMatch();
    Game().CardTouched(Game().OpenCards->Card(0)->Front());
    const size_t mine = Manager().UndoSlots.size();
    // White's draw makes one undo point of its own. The computer's touches must not add to that
    // number.
    ASSERT_EQ(mine, 1u);
    // The computer plays its turn through the same touches.
    RunFor(1.5);
    // Makes sure that the computer really has the turn; otherwise the unchanged number at the end
    // would prove nothing.
    ASSERT_TRUE(Game().ComputerIsPlaying());
    while (Game().CurrentPlayer->Color == "black")
        RunFor(1);
    RunUntilIdle();
    EXPECT_EQ(Manager().UndoSlots.size(), mine);
}

TEST_F(ManagerTest, NothingIsSavedLoadedOrUndoneInAMultiPlayerMatch) {
    StartMatch();
    const std::string kept = Stored().GetString("AutoSave");
    // Placed after the autosave, so a save made by mistake would change the stored text, and a
    // load made by mistake would put this bridge back to sleep.
    Bridge("PELUDUDA").ShowStick("white", true);
    // Switching the mode in a match that was started for a single player keeps its autosave in the
    // settings, as something that could be overwritten or loaded.
    Game().Mode = GameMode::MultiPlayer;
    Manager().AutoSave();
    Manager().AddUndoState();
    RunFor(1);
    EXPECT_EQ(Manager().UndoSlots.size(), 0u);
    EXPECT_EQ(Stored().GetString("AutoSave"), kept);
    EXPECT_FALSE(Manager().AutoLoad());
    EXPECT_EQ(Game().Mode, GameMode::MultiPlayer);
    EXPECT_EQ(Bridge("PELUDUDA").State, "white");
    EXPECT_FALSE(Game().DebugModeOn);
    Manager().ToggleDebugMode();
    EXPECT_FALSE(Game().DebugModeOn);
}

TEST_F(ManagerTest, AnOnlineTurnSendsItsMovesAndTheStateAtItsStart) {
    StartMatch();
    Game().Mode = GameMode::MultiPlayer;
    // With false, the state at the start of the turn is stored under MatchState. With true, below,
    // the moves made since are put in front of that stored text.
    Manager().SaveMatch(false);
    const std::string atStart = Stored().GetString("MatchState");
    ASSERT_FALSE(atStart.empty());
    Game().ReplaySteps = "C05PELU,HHighlightPELUDUDA,C01KIMO";
    Manager().SaveMatch(true);
    // The form is the one Load() reads: the move log, a dollar, then the state. The state is the
    // one from the start of the turn, so the moves can be played on top of it.
    EXPECT_EQ(Manager().SaveGame, "C05PELU,HHighlightPELUDUDA,C01KIMO$" + atStart);
    EXPECT_EQ(Stored().GetString("MatchState"), atStart) << "ending the turn stores nothing";
    EXPECT_EQ(Manager().CurrentSlot, "AutoSave");
    EXPECT_EQ(Game().Tasks.count("GAMESTATEMANAGERAI: SaveMatch"), 0u);
}

TEST_F(ManagerTest, LoadingAReceivedTurnRestoresItsStateMovesAndPlayers) {
    StartMatch();
    Player("white").PlayerID = "g:local";
    // Emptied before the state is taken, so the received text names one player and leaves the
    // other open.
    Player("black").PlayerID = "";
    Game().Mode = GameMode::MultiPlayer;
    const std::string state = State();
    auto fresh = test::FreshGame();
    GameHubAI& hub = *fresh->Game().GameHub;
    // Set before LoadMatch, which picks Me by it: white bears the same identifier and so becomes
    // the local player.
    hub.LocalPlayerId = "g:local";
    fresh->Game().GameStateManager->LoadMatch("C05PELU,E$" + state);
    EXPECT_EQ(fresh->Game().ReplaySteps, "C05PELU,E");
    PlayerAI* black = fresh->Game().PlayerOfColor("black");
    PlayerAI* white = fresh->Game().PlayerOfColor("white");
    EXPECT_EQ(white->PlayerID, "g:local");
    // The player without an identifier is given the one the other player does not have.
    EXPECT_EQ(black->PlayerID, hub.RemotePlayerId);
    EXPECT_EQ(fresh->Game().Me, white);
    EXPECT_EQ(fresh->Game().GameStateManager->IssueSlot, "");
    // LoadMatch's task is looked for after some time has run, as it may outlast the call itself.
    fresh->RunFor(1.5);
    EXPECT_EQ(fresh->Game().Tasks.count("GAMESTATEMANAGERAI: LoadMatch"), 0u);
}

TEST_F(ManagerTest, ThePanelHoldsTheMatchUntilClosedAndCloseAloneDoesNothing) {
    ShowHideAI& panel = *Manager().Object().GetComponent<ShowHideAI>();
    // The panel is still hidden, so this call must neither show it nor change its state.
    Manager().Close();
    EXPECT_EQ(panel.State, "Hidden");
    EXPECT_FALSE(Manager().GameStateUIShown);

    // The key press is set on the input and takes effect in the next step.
    GetEngine().Input().statePanelDown = true;
    game.Step();
    EXPECT_TRUE(Manager().GameStateUIShown);
    EXPECT_EQ(panel.State, "Shown");
    // This task holds the match while the panel is open. Close() removes it at once, before the
    // panel itself has finished hiding.
    EXPECT_EQ(Game().Tasks.count("GAMESTATEMANAGER:HIDE"), 1u);
    Manager().OnSelectionChange("IssueSlot");
    EXPECT_EQ(Manager().CurrentSlot, "IssueSlot");
    Manager().Close();
    EXPECT_FALSE(Manager().GameStateUIShown);
    EXPECT_EQ(Game().Tasks.count("GAMESTATEMANAGER:HIDE"), 0u);
    RunFor(1);
    EXPECT_EQ(panel.State, "Hidden");
}

TEST_F(ManagerTest, TheDebugSwitchShowsTheOverlayAndClosesThePanel) {
    StartMatch();
    GameObject& overlay = Object("DialogDebugInfo");
    // Opened first, because only an open panel can show that the debug switch closes it.
    Manager().TogglePanel();
    Manager().ToggleDebugMode();
    EXPECT_TRUE(Game().DebugModeOn);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FALSE(Manager().GameStateUIShown);
    Manager().ToggleDebugMode();
    EXPECT_FALSE(Game().DebugModeOn);
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(ManagerTest, TheUndoControlIsThereInAMatchAndGreyedWhileHeldOrEmpty) {
    GameObject& undo = Object("ButtonUndo");
    Button& button = *undo.GetComponent<Button>();
    // The control is brought up to date frame by frame, so a step comes before each look at it.
    game.Step();
    EXPECT_FALSE(undo.ActiveSelf()) << "no match, no undo";
    StartMatch();
    game.Step();
    EXPECT_TRUE(undo.ActiveSelf());
    EXPECT_FALSE(button.IsEnabled()) << "no snapshot yet";
    PlayOne("PELU");
    game.Step();
    EXPECT_TRUE(button.IsEnabled());
    // A snapshot exists by now, so the hold is the one reason left for the control to be greyed.
    Game().AddPauseTask("TEST:HOLD");
    game.Step();
    EXPECT_FALSE(button.IsEnabled()) << "held";
    GetEngine().Input().undoDown = true;
    game.Step();
    // The key press did not use up the snapshot. The press on the button below takes it, once the
    // hold is gone.
    EXPECT_EQ(Manager().UndoSlots.size(), 1u) << "Ctrl+Z waits too";
    Game().RemovePauseTask("TEST:HOLD");
    game.Step();
    EXPECT_TRUE(game.Press(button));
    EXPECT_EQ(Manager().UndoSlots.size(), 0u);
    // PlayOne had put its stick on PELUDUDA, the first bridge in its list, so the undo frees that
    // one.
    EXPECT_EQ(Bridge("PELUDUDA").State, "sleep");
}

TEST_F(ManagerTest, CtrlZUndoesThePlayersLastMove) {
    StartMatch();
    Select("PELU");
    const std::string before = State();
    PlayOnLitBridge();
    // Set before the step that reads it; the undo happens within that one step.
    GetEngine().Input().undoDown = true;
    // A frame without time: the lit highlight does not spin on.
    game.Step(0);
    EXPECT_EQ(CompareSavedStates(before, State()), "");
}

// Declared ahead because the two types need each other: LeavingCase takes the fixture by
// reference, and the fixture's base needs the complete LeavingCase.
class UndoAfterLeaving;

// A way a match ends or gives way to another.
struct LeavingCase {
    const char* name;
    // A plain function pointer, so the lambdas in the list cannot capture anything and get the
    // game through the fixture passed in.
    void (*leave)(UndoAfterLeaving& test);
};

class UndoAfterLeaving : public ManagerTest, public ::testing::WithParamInterface<LeavingCase> {
  public:
    // What the cases reach of the fixture.
    GameAI& TheGame() { return Game(); }
    // Public because the lambdas of the cases are not members of the fixture.
    void StartAnother() { StartMatch(); }
};

// Undo points belong to their match: after any of these the undo control is off, and an undo
// changes nothing (it would bring back the finished match, to be recorded a second time).
TEST_P(UndoAfterLeaving, LeavesNoUndoPointOfTheMatchBefore) {
    StartMatch();
    PlayOne("PELU");
    // There has to be an undo point first, or its absence after leaving would prove nothing.
    ASSERT_TRUE(Manager().CanUndo());
    GetParam().leave(*this);
    RunUntilIdle();
    // Each way must end with the local player to move. The greyed control then comes from the
    // empty list and not from the other player's turn.
    ASSERT_EQ(Game().CurrentPlayer, Game().Me);
    // Lets the undo control follow the emptied list before it is looked at.
    game.Step();
    EXPECT_FALSE(Manager().CanUndo());
    EXPECT_TRUE(Manager().UndoSlots.empty());
    EXPECT_FALSE(Object("ButtonUndo").GetComponent<Button>()->IsEnabled());
    const std::string before = State();
    Manager().PerformUndo();
    EXPECT_EQ(State(), before);
}

// The first four ways end in a newly started match. The last two load the autosave that PlayOne
// has just left in the settings, so they return to the same match and must still drop its undo
// points.
INSTANTIATE_TEST_SUITE_P(
    Ways, UndoAfterLeaving,
    ::testing::Values(
        LeavingCase{"TheMatchEnds",
                    [](UndoAfterLeaving& test) {
                        auto* end = test.TheGame().GetScene().FindComponent<DialogEndGameAI>(
                            "DialogEndGame");
                        // Show() comes before Next(), as when a player reads the result and then
                        // goes on.
                        end->Show();
                        end->Next();
                        test.StartAnother();
                    }},
        LeavingCase{"GivingUp",
                    [](UndoAfterLeaving& test) {
                        test.TheGame().InGameOptions->GiveUp();
                        test.StartAnother();
                    }},
        LeavingCase{"LeavingToTheTitle",
                    [](UndoAfterLeaving& test) {
                        test.TheGame().ReturnToMenus();
                        test.StartAnother();
                    }},
        LeavingCase{"ANewMatchAtOnce", [](UndoAfterLeaving& test) { test.StartAnother(); }},
        LeavingCase{"ResumingTheSavedMatch",
                    [](UndoAfterLeaving& test) { test.TheGame().GameStateManager->AutoLoad(); }},
        LeavingCase{"LoadingFromThePanel",
                    [](UndoAfterLeaving& test) {
                        GameStateManagerAI& manager = *test.TheGame().GameStateManager;
                        // LoadFromPanel() loads the slot that is chosen here, as a selection in
                        // the panel would set it.
                        manager.CurrentSlot = "AutoSave";
                        manager.LoadFromPanel();
                    }}),
    test::NamedCase());

}  // namespace
}  // namespace pelumo
