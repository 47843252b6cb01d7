// The built-in player behind --autoplay: the simulator's seeded random player plays white in the
// window, at a pace a person can follow, answers the dialogs and starts the next match. With
// --two-players it plays both players of a match on this device, taking the device at every
// hand-over, and asks for a rematch at the end.
#include "Autoplay.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <tuple>

#include "autoplay/DialogWatch.h"
#include "autoplay/RandomPlayer.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardPiles.h"
#include "cards/DiscardedAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"
#include "ui/DialogDeviceMatchAI.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogHandOverAI.h"
#include "ui/DialogQuestionAI.h"

namespace pelumo {

namespace {
// Seconds between two moves of the player, and how long a dialog stays up before its answer.
constexpr double kMovePause = 0.8;
constexpr double kDialogPause = 2.0;

struct AutoplayState {
    explicit AutoplayState(uint64_t seed) : white(kWhite, seed), black(kBlack, seed * 31 + 7) {}
    RandomPlayer white, black;
    WatchedDialog score, end;
    Button* play = nullptr;
    Button* singlePlayer = nullptr;
    DialogQuestionAI* question = nullptr;
    Button* rematch = nullptr;
    DialogDeviceMatchAI* setUp = nullptr;
    DialogHandOverAI* handOver = nullptr;
    double nextAction = 0;
    double dialogSince = -1;
    // What the trace last told: the position white moves on from (the match, its turn and the
    // cards played so far), the match whose end it told, the last round it saw scored.
    std::tuple<int32_t, int32_t, size_t> position{-1, -1, 0};
    int32_t endToldFor = -1;
    bool lastRoundToldShown = false;
};

// The trace of the match on stdout, line by line as it happens (each line flushed, so that a game
// stopped at any moment has told all it did): the positions white moves on from and those the
// computer's turns start from, which are the ones the game has saved, each move, the last round's
// score and the end of each match.
void Trace(const std::string& line) {
    std::fputs(("autoplay: " + line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Tells the position white moves on from when it is one the game saves: a turn's start, or the
// table after a play or a discard; or the position the computer's turn starts from.
void TracePosition(AutoplayState& s, GameAI& game) {
    const size_t played = game.Discarded ? CardsOf(game.Discarded->Object()).size() : 0;
    const auto position = std::make_tuple(game.MatchNumber, game.TurnNumber, played);
    if (position == s.position || !game.GameStateManager)
        return;
    s.position = position;
    bool whole = true;
    const std::string text = game.GameStateManager->WriteState(whole);
    char line[64];
    std::snprintf(line, sizeof line, "position %016" PRIx64, PositionFingerprint(text));
    Trace(line);
}

// Tells the position the computer's turn starts from once the game has saved it: the hand-over
// (or the resumed match), before the computer's first move.
void TraceHandOver(AutoplayState& s, GameAI& game) {
    const GameStateManagerAI* manager = game.GameStateManager;
    if (manager && !game.Paused && !manager->HandOverSavePending() &&
        manager->ComputersTurnUntouched())
        TracePosition(s, game);
}

// Tells the end of a match once, when its dialog shows: the result, the rounds white won and the
// campaign's place of the opponent. The game has recorded it by then.
void TraceMatchEnd(AutoplayState& s, GameAI& game) {
    if (!s.end.Shown() || s.endToldFor == game.MatchNumber)
        return;
    s.endToldFor = game.MatchNumber;
    int won = 0;
    for (int round = 1; round <= 3; ++round) {
        const ResultAI* result =
            game.ResultsController ? game.ResultsController->Result(round) : nullptr;
        won += result && result->Outcome == "WhiteWon";
    }
    auto* dialog = game.GetScene().FindComponent<DialogEndGameAI>("DialogEndGame");
    Trace("match over " + (dialog ? dialog->ResultWord() : std::string("?")) + " " +
          std::to_string(won) + " " +
          std::to_string(game.DialogCampaign ? game.DialogCampaign->CurrentAIOpponent : -1));
}

void TraceLastRound(AutoplayState& s, GameAI& game) {
    const bool shown = s.score.Shown() && game.CurrentRound == 3;
    if (shown && !s.lastRoundToldShown)
        Trace("last round scored");
    s.lastRoundToldShown = shown;
}

// Presses a dialog's button once it has been up for a moment.
bool AnswerWhenDue(AutoplayState& s, double now, Button* button, bool waiting) {
    if (!waiting || !button)
        return false;
    if (s.dialogSince < 0)
        s.dialogSince = now;
    if (now - s.dialogSince < kDialogPause)
        return true;
    s.dialogSince = -1;
    button->Press();
    s.nextAction = now + kMovePause;
    return true;
}

// A question (a saved match to resume) gets its cautious answer, as a hurried key would.
bool AnswerQuestion(AutoplayState& s, double now) {
    if (!s.question || !s.question->IsOpen())
        return false;
    const bool positive = s.question->Shown().cautious == Device::Cautious::Positive;
    AnswerWhenDue(s, now, positive ? s.question->ButtonPositive : s.question->ButtonNegative, true);
    return true;
}

// One step of the match against the computer: white's moves and the dialogs on the way to the
// next match.
void PlayAgainstTheComputer(AutoplayState& s, GameAI& game, double now) {
    if (AnswerWhenDue(s, now, s.end.next, s.end.WaitsForAnswer(game)))
        return;
    if (AnswerQuestion(s, now))
        return;
    if (AnswerWhenDue(s, now, s.score.next, s.score.WaitsForAnswer(game)))
        return;
    // At the title menu the player goes on to a single-player game.
    bool titleOpen = s.singlePlayer && s.singlePlayer->Object().ActiveInHierarchy() &&
                     game.Mode == GameMode::None && game.Tasks.size() == 1;
    if (AnswerWhenDue(s, now, s.singlePlayer, titleOpen))
        return;
    bool campaignOpen = s.play->Object().ActiveInHierarchy() && s.play->IsEnabled();
    if (AnswerWhenDue(s, now, s.play, campaignOpen && game.Tasks.size() == 1))
        return;
    if (s.white.CanAct(game)) {
        // A save that waits for the table to come to rest is written in this frame: the player
        // moves on in the next, as no one moves within the frame the table comes to rest.
        if (game.GameStateManager && game.GameStateManager->AutoSavePending())
            return;
        TracePosition(s, game);
        s.white.Act(game);
        Trace("move");
        s.nextAction = now + kMovePause;
    }
}

// Returns whether a dialog waits for its answer while the other player's turn is played back:
// the score of a round that the turn ended shows during the replay, which waits for it.
bool WaitsDuringReplay(const WatchedDialog& dialog, const GameAI& game) {
    if (!dialog.Shown() || !dialog.next || !dialog.next->IsEnabled())
        return false;
    return std::all_of(game.Tasks.begin(), game.Tasks.end(), [&dialog](const auto& task) {
        return task.first == dialog.task || task.first == kTaskReplay;
    });
}

// One step of a match of two players at this device: the set-up, the hand-overs, the moves of
// whoever holds the device, the dialogs, and a rematch at the end.
void PlayBothSidesHere(AutoplayState& s, GameAI& game, double now) {
    const bool rematchReady = s.rematch && s.rematch->Object().ActiveInHierarchy() &&
                              s.rematch->IsEnabled() && WaitsDuringReplay(s.end, game);
    if (AnswerWhenDue(s, now, s.rematch, rematchReady))
        return;
    if (AnswerQuestion(s, now))
        return;
    if (AnswerWhenDue(s, now, s.score.next, WaitsDuringReplay(s.score, game)))
        return;
    if (s.handOver && AnswerWhenDue(s, now, s.handOver->ButtonStart, s.handOver->Covers()))
        return;
    if (s.setUp && AnswerWhenDue(s, now, s.setUp->ButtonPlay, s.setUp->IsOpen()))
        return;
    // Only the player who holds the device moves, and not while the other's turn plays back.
    if (game.Replaying || !game.Me || game.CurrentPlayer != game.Me)
        return;
    for (RandomPlayer* player : {&s.white, &s.black}) {
        if (player->CanAct(game)) {
            player->Act(game);
            s.nextAction = now + kMovePause;
            return;
        }
    }
}
}  // namespace

AutoplayHook MakeAutoplay(Engine& engine, uint64_t seed, bool twoPlayers) {
    auto state = std::make_shared<AutoplayState>(seed);
    Scene& scene = engine.GetScene();
    state->score = WatchDialog(scene, "DialogScore");
    state->end = WatchDialog(scene, "DialogEndGame");
    if (GameObject* play = scene.Find("PlayCampaign"))
        state->play = play->GetComponent<Button>();
    if (GameObject* single = scene.Find("ButtonSinglePlayer"))
        state->singlePlayer = single->GetComponent<Button>();
    state->question = scene.FindComponent<DialogQuestionAI>("DialogQuestion");
    state->rematch = scene.FindComponent<Button>("DialogEndGame/Container/Panel/ButtonRematch");
    state->setUp = scene.FindComponent<DialogDeviceMatchAI>("DialogDeviceMatch");
    state->handOver = scene.FindComponent<DialogHandOverAI>("DialogHandOver");
    auto* game = scene.FindObjectOfType<GameAI>();
    if (!game || !state->play || (twoPlayers && !state->handOver)) {
        Log::Warn("--autoplay: this scene has no match to play; the game waits for you");
        return {};
    }
    return [state, game, twoPlayers](Engine& e) {
        AutoplayState& s = *state;
        double now = e.Time();
        if (!twoPlayers) {
            TraceMatchEnd(s, *game);
            TraceLastRound(s, *game);
            TraceHandOver(s, *game);
        }
        if (now < s.nextAction)
            return;
        if (twoPlayers) {
            PlayBothSidesHere(s, *game, now);
        } else {
            PlayAgainstTheComputer(s, *game, now);
        }
    };
}

}  // namespace pelumo
