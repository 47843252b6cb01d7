// The simulator's match loop.
#include "simulator/MatchRunner.h"

#include <algorithm>
#include <chrono>

#include "autoplay/DialogWatch.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "simulator/AfterTheMatch.h"
#include "simulator/MatchInvariants.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// Longer than any routine of a match waits before its next step (the premature ending's score
// comes 7 s after its hand-over).
constexpr double kWatchAfterTheMatch = 10;
// How long a player who clicks through takes to press a dialog's button.
constexpr double kQuickAnswerSeconds = 1.2;

RoundSummary SummariseRound(GameAI& game) {
    RoundSummary r;
    if (ResultAI* result = game.ResultsController->Result(game.CurrentRound)) {
        r.round = result->Round;
        r.islandsWhite = result->NrIslandsWhite;
        r.islandsBlack = result->NrIslandsBlack;
        r.pointsWhite = result->ScorePlayerWhite;
        r.pointsBlack = result->ScorePlayerBlack;
    }
    return r;
}

void ChooseOpponent(GameAI& game, Scene& scene, const MatchSetup& setup) {
    game.ComputerControlsBlack = setup.blackComputer.has_value();
    if (!setup.blackComputer || !game.DialogCampaign)
        return;
    GameObject* characters = scene.Find("Characters");
    GameObject* character = characters ? characters->Child(*setup.blackComputer) : nullptr;
    if (character)
        game.DialogCampaign->Select(character, false);
}
}  // namespace

MatchSummary PlayMatch(HeadlessGame& headless, const MatchSetup& setup) {
    using Clock = std::chrono::steady_clock;
    MatchSummary summary;
    GameAI& game = headless.Game();
    Engine& engine = headless.GetEngine();
    Scene& scene = engine.GetScene();
    WatchedDialog score = WatchDialog(scene, "DialogScore");
    WatchedDialog end = WatchDialog(scene, "DialogEndGame");
    RandomPlayer white(kWhite, setup.seed * 2 + 1);
    RandomPlayer black(kBlack, setup.seed * 2 + 2);

    if (setup.whiteTouches) {
        white.SetToucher([&headless, &summary](GameObject& target) {
            bool hit = false;
            if (auto* button = target.GetComponent<Button>()) {
                hit = headless.Press(*button);
            } else {
                hit = headless.Touch(target);
            }
            if (!hit)
                ++summary.missedTouches;
        });
    }
    // From the title menu the player goes on to the campaign, which the title leaves open.
    if (DialogTitleAI* title = game.DialogTitle;
        title && title->Object().GetComponent<ShowHideAI>()->State == "Shown") {
        title->Hide();
        if (game.DialogCampaign)
            game.DialogCampaign->Show();
    }
    ChooseOpponent(game, scene, setup);
    if (game.DialogCampaign) {
        game.DialogCampaign->Play();
    } else {
        game.StartSinglePlayer();
    }
    double start = engine.Time();
    double lastFree = start;
    int32_t decisions = game.Rules ? game.Rules->NrMovesChosen : 0;
    // A patient player answers a dialog once nothing else holds the match; a quick one a
    // moment after it opens, whatever else goes on.
    double scoreSeen = -1, endSeen = -1;
    auto answerable = [&](const WatchedDialog& dialog, double& seen) {
        if (!dialog.Shown()) {
            seen = -1;
            return false;
        }
        if (seen < 0)
            seen = engine.Time();
        if (!setup.quickAnswers)
            return dialog.WaitsForAnswer(game);
        return dialog.next && dialog.next->IsEnabled() &&
               engine.Time() - seen >= kQuickAnswerSeconds;
    };
    auto fail = [&](const std::string& what) {
        if (summary.breach.empty()) {
            summary.breach = "seed " + std::to_string(setup.seed) + ", move " +
                             std::to_string(summary.moves) + ": " + what;
        }
    };
    while (summary.breach.empty()) {
        if (engine.Time() - start > setup.timeLimit) {
            fail("the match did not end within " + std::to_string(setup.timeLimit) + " s");
            break;
        }
        if (game.Tasks.count(score.panel->TaskName()) &&
            game.Tasks.at(score.panel->TaskName()) > 1) {
            fail("the round-score dialog of round " + std::to_string(game.CurrentRound) +
                 " is open twice");
            break;
        }
        if (answerable(end, endSeen)) {
            const RoundSummary last = SummariseRound(game);
            if (ResultAI* r = game.ResultsController->Result(game.CurrentRound)) {
                summary.totalWhite = r->TotalScorePlayerWhite;
                summary.totalBlack = r->TotalScorePlayerBlack;
            }
            if (summary.rounds.empty() || summary.rounds.back().round != last.round) {
                summary.rounds.push_back(last);
            }
            end.next->Press();
            for (const auto& b : WatchAfterTheMatch(headless, kWatchAfterTheMatch))
                fail(b);
            break;
        }
        if (answerable(score, scoreSeen)) {
            summary.rounds.push_back(SummariseRound(game));
            score.next->Press();
            lastFree = engine.Time();
            continue;
        }
        RandomPlayer* mover = nullptr;
        if (white.CanAct(game))
            mover = &white;
        if (!setup.blackComputer && black.CanAct(game))
            mover = &black;
        if (mover) {
            lastFree = engine.Time();
            if (setup.beforeMove)
                setup.beforeMove(game, mover->Color());
            std::string move = mover->Act(game);
            ++summary.moves;
            if (move.empty()) {
                fail(mover->Color() + " found no move");
                break;
            }
            for (const auto& b : CheckMatchInvariants(game, false))
                fail(b + " after " + move);
            headless.Step(0);
            continue;
        }
        if (!game.Paused) {
            lastFree = engine.Time();
            for (const auto& b : CheckMatchInvariants(game, true))
                fail(b);
        } else if (engine.Time() - lastFree > 30) {
            // Nobody could move and no dialog could be answered for that long.
            std::string open;
            for (const auto& [task, count] : game.Tasks)
                open += " '" + task + "'";
            fail("the match stayed held for 30 s by" + open);
            break;
        }
        Clock::time_point before = Clock::now();
        engine.StepToNextEvent(0.5);
        if (game.Rules && game.Rules->NrMovesChosen != decisions) {
            summary.computerSeconds += std::chrono::duration<double>(Clock::now() - before).count();
            summary.computerMoves += game.Rules->NrMovesChosen - decisions;
            decisions = game.Rules->NrMovesChosen;
        }
    }
    summary.winner = summary.totalWhite > summary.totalBlack   ? "white"
                     : summary.totalBlack > summary.totalWhite ? "black"
                                                               : "draw";
    return summary;
}

}  // namespace pelumo
