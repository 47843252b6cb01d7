// The simulator's match loop.
#include "simulator/MatchRunner.h"

#include <algorithm>
#include <chrono>

#include "autoplay/DialogWatch.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "campaign/OpponentSet.h"
#include "cards/CardView.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "opponent/MasterAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "simulator/AfterTheMatch.h"
#include "simulator/MatchInvariants.h"
#include "simulator/SaveLoadCheck.h"
#include "state/GameStateManagerAI.h"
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

// The computer's and the master's choices so far.
int32_t ChoicesMade(const GameAI& game) {
    return (game.Rules ? game.Rules->NrMovesChosen : 0) +
           (game.Master ? game.Master->NrActionsChosen : 0);
}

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
    if (*setup.blackComputer == kMasterProfileNumber) {
        if (game.DialogCampaign->Master)
            game.DialogCampaign->Select(&game.DialogCampaign->Master->Object(), false);
        if (game.Master)
            game.Master->Settings.playouts = setup.masterPlayouts;
        return;
    }
    GameObject* characters = scene.Find("Characters");
    GameObject* character = characters ? characters->Child(*setup.blackComputer) : nullptr;
    if (character)
        game.DialogCampaign->Select(character, false);
}

// Adds a second computer for white: a rules object of its own playing white, with the profile
// of campaign character `profile` loaded into the white player.
// Adds a master for white: a master of its own playing the white player, which carries the
// master's name, picture and rating.
MasterAI* AddWhiteMaster(GameAI& game, Scene& scene, int32_t playouts) {
    PlayerAI* player = game.PlayerOfColor(kWhite);
    if (!player || !game.DialogCampaign || !game.Master)
        return nullptr;
    game.DialogCampaign->LoadMaster(*player);
    auto& master = scene.Create("MasterWhite").AddComponent<MasterAI>();
    master.Computer = player;
    master.Settings = game.Master->Settings;
    master.Settings.playouts = playouts;
    return &master;
}

RulesAI* AddWhiteComputer(GameAI& game, Scene& scene, int profile, OpponentSet opponents) {
    PlayerAI* player = game.PlayerOfColor(kWhite);
    GameObject* characters = scene.Find("Characters");
    GameObject* character = characters ? characters->Child(profile) : nullptr;
    auto* ai = character ? character->GetComponent<CharacterAI>() : nullptr;
    if (!player || !ai)
        return nullptr;
    DialogCampaignAI::LoadCharacter(*ai, profile + 1, *player, opponents);
    auto& rules = scene.Create("RulesWhite").AddComponent<RulesAI>();
    rules.PlayAs(kWhite);
    rules.Computer = player;
    return &rules;
}

// From the title menu the player goes on; the title leaves the campaign open or closed.
void LeaveTitle(GameAI& game, bool toCampaign) {
    if (DialogTitleAI* title = game.DialogTitle;
        title && title->Object().GetComponent<ShowHideAI>()->State == "Shown") {
        title->Hide();
        if (toCampaign && game.DialogCampaign)
            game.DialogCampaign->Show();
    }
}
}  // namespace

MatchDriver::MatchDriver(HeadlessGame& game, const MatchSetup& setup, RandomPlayer white,
                         RandomPlayer black)
    : headless_(game),
      setup_(setup),
      white_(std::move(white)),
      black_(std::move(black)),
      score_(WatchDialog(game.GetEngine().GetScene(), "DialogScore")),
      end_(WatchDialog(game.GetEngine().GetScene(), "DialogEndGame")) {
    if (setup_.whiteTouches) {
        white_.SetToucher([this](GameObject& target) {
            bool hit = false;
            if (auto* button = target.GetComponent<Button>()) {
                hit = headless_.Press(*button);
            } else {
                hit = headless_.Touch(target);
            }
            if (!hit)
                ++summary_.missedTouches;
        });
    }
}

bool MatchDriver::Begin() {
    GameAI& game = headless_.Game();
    // As the player chose in the options, before the campaign loads its character.
    StoreOpponentSet(headless_.GetSettings(), setup_.opponents);
    if (!setup_.startState.empty()) {
        LeaveTitle(game, false);
        ChooseOpponent(game, headless_.GetEngine().GetScene(), setup_);
        GameStateManagerAI* manager = game.GameStateManager;
        if (!manager) {
            Fail("the game has no saved-state manager");
            return false;
        }
        manager->IssueSlot = setup_.startState;
        const bool loaded = manager->Load();
        manager->IssueSlot.clear();
        if (!loaded) {
            Fail("the saved state does not load");
            return false;
        }
        BeginLoaded();
        return true;
    }
    LeaveTitle(game, true);
    ChooseOpponent(game, headless_.GetEngine().GetScene(), setup_);
    if (game.DialogCampaign) {
        game.DialogCampaign->Play();
    } else {
        game.StartSinglePlayer();
    }
    BeginLoaded();
    return true;
}

void MatchDriver::BeginLoaded() {
    GameAI& game = headless_.Game();
    // Played without touches, the match is neither seen nor touched, so the cards' presentation
    // (where they stand before the player, worked out every frame) is switched off, and so is
    // every update that only changes how the table looks: the rules never read them.
    if (!setup_.whiteTouches) {
        Scene& scene = headless_.GetEngine().GetScene();
        if (auto* view = scene.FindObjectOfType<CardView>())
            view->Object().SetActive(false);
        scene.SetSeen(false);
    }
    LeaveTitle(game, false);
    game.ComputerControlsBlack = setup_.blackComputer.has_value();
    if (setup_.whiteComputer == kMasterProfileNumber) {
        whiteMaster_ =
            AddWhiteMaster(game, headless_.GetEngine().GetScene(), setup_.masterPlayouts);
    } else if (setup_.whiteComputer) {
        whiteRules_ = AddWhiteComputer(game, headless_.GetEngine().GetScene(),
                                       *setup_.whiteComputer, setup_.opponents);
    }
    // A state saved while the computer was to move gives it its turn back.
    if (!setup_.startState.empty() && game.ComputerIsPlaying() && game.ComputerControlsBlack)
        game.MakeAIMove();
    start_ = lastFree_ = headless_.GetEngine().Time();
    decisions_ = decisionsAtTurn_ = ChoicesMade(game);
}

void MatchDriver::Fail(const std::string& what) {
    if (summary_.breach.empty()) {
        summary_.breach = "seed " + std::to_string(setup_.seed) + ", move " +
                          std::to_string(summary_.moves) + ": " + what;
    }
}

bool MatchDriver::TurnStarts(std::string& color) {
    GameAI& game = headless_.Game();
    if (!game.CurrentPlayer || game.CurrentPlayer == turnOf_ || game.Paused)
        return false;
    // The turn's autosave comes first, as it does before a player's first touch.
    if (game.GameStateManager && game.GameStateManager->AutoSavePending())
        return false;
    turnOf_ = game.CurrentPlayer;
    const int32_t chosen = ChoicesMade(game);
    const bool computer = game.ComputerIsPlaying() && game.ComputerControlsBlack;
    // A computer that chose before the match was ever free has begun its turn already.
    const bool begun = computer && chosen != decisionsAtTurn_;
    color = game.CurrentPlayer->Color;
    return !begun;
}

bool MatchDriver::AnswerDialogs() {
    GameAI& game = headless_.Game();
    Engine& engine = headless_.GetEngine();
    const WatchedDialog& score = score_;
    const WatchedDialog& end = end_;
    // A patient player answers a dialog once nothing else holds the match; a quick one a
    // moment after it opens, whatever else goes on.
    auto answerable = [&](const WatchedDialog& dialog, double& seen) {
        if (!dialog.Shown()) {
            seen = -1;
            return false;
        }
        if (seen < 0)
            seen = engine.Time();
        if (!setup_.quickAnswers)
            return dialog.WaitsForAnswer(game);
        return dialog.next && dialog.next->IsEnabled() &&
               engine.Time() - seen >= kQuickAnswerSeconds;
    };
    if (auto held = game.Tasks.find(score.task); held != game.Tasks.end() && held->second > 1) {
        Fail("the round-score dialog of round " + std::to_string(game.CurrentRound) +
             " is open twice");
        return true;
    }
    if (answerable(end, endSeen_)) {
        const RoundSummary last = SummariseRound(game);
        if (ResultAI* r = game.ResultsController->Result(game.CurrentRound)) {
            summary_.totalWhite = r->TotalScorePlayerWhite;
            summary_.totalBlack = r->TotalScorePlayerBlack;
        }
        if (summary_.rounds.empty() || summary_.rounds.back().round != last.round) {
            summary_.rounds.push_back(last);
        }
        end.next->Press();
        for (const auto& b : WatchAfterTheMatch(headless_, kWatchAfterTheMatch))
            Fail(b);
        over_ = true;
        return true;
    }
    if (answerable(score, scoreSeen_)) {
        summary_.rounds.push_back(SummariseRound(game));
        score.next->Press();
        lastFree_ = engine.Time();
        return true;
    }
    return false;
}

bool MatchDriver::Run(const std::function<bool(const std::string& color)>& stop) {
    using Clock = std::chrono::steady_clock;
    GameAI& game = headless_.Game();
    Engine& engine = headless_.GetEngine();
    const void* seenPlayer = nullptr;
    while (!Over()) {
        if (engine.Time() - start_ > setup_.timeLimit) {
            Fail("the match did not end within " + std::to_string(setup_.timeLimit) + " s");
            break;
        }
        // The computer's choices are counted when the turn changes hands, to tell later whether
        // it chose before the match was first free.
        if (game.CurrentPlayer != seenPlayer) {
            seenPlayer = game.CurrentPlayer;
            decisionsAtTurn_ = ChoicesMade(game);
        }
        if (AnswerDialogs())
            continue;
        std::string color;
        if (TurnStarts(color)) {
            if (setup_.atTurnStart) {
                if (std::string breach = setup_.atTurnStart(headless_, color); !breach.empty())
                    Fail(breach);
            }
            if (stop && stop(color))
                return false;
            continue;
        }
        if ((whiteRules_ || whiteMaster_) && game.CurrentPlayer == turnOf_ && white_.CanAct(game) &&
            whiteTurn_.Done()) {
            // White's computer plays its whole turn as black's does, from the same checks.
            lastFree_ = engine.Time();
            whiteTurn_ =
                whiteMaster_ ? whiteMaster_->PlayTurn() : game.PlayComputerTurn(whiteRules_);
            ++summary_.moves;
        }
        RandomPlayer* mover = nullptr;
        if (game.CurrentPlayer == turnOf_) {
            if (!whiteRules_ && !whiteMaster_ && white_.CanAct(game))
                mover = &white_;
            if (!setup_.blackComputer && black_.CanAct(game))
                mover = &black_;
        }
        if (mover) {
            lastFree_ = engine.Time();
            if (setup_.beforeMove)
                setup_.beforeMove(game, mover->Color());
            std::string move = mover->Act(game);
            ++summary_.moves;
            if (move.empty()) {
                Fail(mover->Color() + " found no move");
                break;
            }
            for (const auto& b : invariants_.Check(game, false))
                Fail(b + " after " + move);
            headless_.Step(0);
            continue;
        }
        if (!game.Paused) {
            lastFree_ = engine.Time();
            for (const auto& b : invariants_.Check(game, true))
                Fail(b);
        } else if (engine.Time() - lastFree_ > 30) {
            // Nobody could move and no dialog could be answered for that long.
            std::string open;
            for (const auto& [task, count] : game.Tasks)
                open += " '" + task + "'";
            Fail("the match stayed held for 30 s by" + open);
            break;
        }
        Clock::time_point before = Clock::now();
        // A player who clicks through answers a moment after the dialog opens, whatever else is
        // due: the clock goes on in short steps while a dialog waits for that.
        if (setup_.quickAnswers && (score_.Shown() || end_.Shown())) {
            engine.StepToNextEvent(0.5);
        } else {
            engine.StepToNextChange(0.5);
        }
        if (ChoicesMade(game) != decisions_) {
            summary_.computerSeconds +=
                std::chrono::duration<double>(Clock::now() - before).count();
            summary_.computerMoves += ChoicesMade(game) - decisions_;
            decisions_ = ChoicesMade(game);
        }
    }
    if (game.Rules && setup_.blackComputer)
        summary_.blackDiscardsWhilePlayable = game.Rules->NrDiscardsWhilePlayable;
    if (whiteRules_)
        summary_.whiteDiscardsWhilePlayable = whiteRules_->NrDiscardsWhilePlayable;
    summary_.winner = summary_.totalWhite > summary_.totalBlack   ? "white"
                      : summary_.totalBlack > summary_.totalWhite ? "black"
                                                                  : "draw";
    return true;
}

MatchSummary PlayMatch(HeadlessGame& headless, const MatchSetup& setup) {
    MatchSetup own = setup;
    std::unique_ptr<SaveLoadCheck> check;
    MatchDriver* driver = nullptr;
    if (setup.checkSaveLoad) {
        check = std::make_unique<SaveLoadCheck>(setup);
        auto outer = setup.atTurnStart;
        own.atTurnStart = [&check, &driver, outer](HeadlessGame& game, const std::string& color) {
            std::string breach = outer ? outer(game, color) : "";
            if (breach.empty() && color == kWhite)
                breach = check->AtWhiteTurn(game, driver->White(), driver->Black());
            return breach;
        };
    }
    MatchDriver match(headless, own, RandomPlayer(kWhite, setup.seed * 2 + 1),
                      RandomPlayer(kBlack, setup.seed * 2 + 2));
    driver = &match;
    const Engine& engine = headless.GetEngine();
    const uint64_t framesBefore = engine.FrameCount(), nudgesBefore = engine.ClockNudges();
    if (match.Begin())
        match.Run();
    match.Summary().frames = engine.FrameCount() - framesBefore;
    match.Summary().clockNudges = engine.ClockNudges() - nudgesBefore;
    if (check) {
        match.Summary().savedAndLoaded = check->Checked();
        if (std::string breach = check->AtEnd(match.Summary());
            match.Summary().breach.empty() && !breach.empty())
            match.Summary().breach = "seed " + std::to_string(setup.seed) + ": " + breach;
    }
    return match.Summary();
}

}  // namespace pelumo
