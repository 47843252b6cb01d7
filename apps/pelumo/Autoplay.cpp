// The built-in player behind --autoplay: the simulator's seeded random player plays white in the
// window, at a pace a person can follow, answers the dialogs and starts the next match.
#include "Autoplay.h"

#include <memory>

#include "autoplay/DialogWatch.h"
#include "autoplay/RandomPlayer.h"
#include "campaign/DialogCampaignAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "ui/DialogQuestionAI.h"

namespace pelumo {

namespace {
// Seconds between two moves of the player, and how long a dialog stays up before its answer.
constexpr double kMovePause = 0.8;
constexpr double kDialogPause = 2.0;

struct AutoplayState {
    explicit AutoplayState(uint64_t seed) : white(kWhite, seed) {}
    RandomPlayer white;
    WatchedDialog score, end;
    Button* play = nullptr;
    Button* singlePlayer = nullptr;
    DialogQuestionAI* question = nullptr;
    double nextAction = 0;
    double dialogSince = -1;
};

// Presses a dialog's button once it has been up for a moment.
bool AnswerWhenDue(AutoplayState& s, double now, Button* button, bool waiting) {
    if (!waiting)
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
}  // namespace

AutoplayHook MakeAutoplay(Engine& engine, uint64_t seed) {
    auto state = std::make_shared<AutoplayState>(seed);
    Scene& scene = engine.GetScene();
    state->score = WatchDialog(scene, "DialogScore");
    state->end = WatchDialog(scene, "DialogEndGame");
    if (GameObject* play = scene.Find("PlayCampaign"))
        state->play = play->GetComponent<Button>();
    if (GameObject* single = scene.Find("ButtonSinglePlayer"))
        state->singlePlayer = single->GetComponent<Button>();
    state->question = scene.FindComponent<DialogQuestionAI>("DialogQuestion");
    auto* game = scene.FindObjectOfType<GameAI>();
    if (!game || !state->play) {
        Log::Warn("--autoplay: this scene has no match to play; the game waits for you");
        return {};
    }
    return [state, game](Engine& e) {
        AutoplayState& s = *state;
        double now = e.Time();
        if (now < s.nextAction)
            return;
        if (AnswerWhenDue(s, now, s.end.next, s.end.WaitsForAnswer(*game)))
            return;
        // A question (a saved match to resume) gets its cautious answer, as a hurried key would.
        if (s.question && s.question->IsOpen()) {
            const bool positive = s.question->Shown().cautious == Device::Cautious::Positive;
            AnswerWhenDue(s, now,
                          positive ? s.question->ButtonPositive : s.question->ButtonNegative, true);
            return;
        }
        if (AnswerWhenDue(s, now, s.score.next, s.score.WaitsForAnswer(*game)))
            return;
        // At the title menu the player goes on to a single-player game.
        bool titleOpen = s.singlePlayer && s.singlePlayer->Object().ActiveInHierarchy() &&
                         game->Mode == GameMode::None && game->Tasks.size() == 1;
        if (AnswerWhenDue(s, now, s.singlePlayer, titleOpen))
            return;
        bool campaignOpen = s.play->Object().ActiveInHierarchy() && s.play->IsEnabled();
        if (AnswerWhenDue(s, now, s.play, campaignOpen && game->Tasks.size() == 1))
            return;
        if (s.white.CanAct(*game)) {
            s.white.Act(*game);
            s.nextAction = now + kMovePause;
        }
    };
}

}  // namespace pelumo
