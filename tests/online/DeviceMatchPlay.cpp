// Two people playing a match on one device in tests, and what the table must draw meanwhile.
#include "DeviceMatchPlay.h"

#include "OnlineDevice.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "content/BoardData.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "online/DeviceMatchAI.h"
#include "online/GameHubAI.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Parse.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "rules/Apply.h"
#include "rules/SavedMatch.h"
#include "ui/DialogDeviceMatchAI.h"
#include "ui/DialogHandOverAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/DialogTwoPlayersAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {

namespace {
// How long a person takes between two moves, and to answer a screen that has opened.
constexpr double kMovePause = 0.3;
constexpr double kAnswerPause = 0.5;
// Game time after which a match counts as stuck.
constexpr double kMatchLimit = 6000;

// A dialog's panel and its button to go on.
struct Dialog {
    // Both pointers stay null when the scene lacks the object or its component, and WaitsForAnswer
    // takes a null as not waiting.
    ShowHideAI* panel = nullptr;
    Button* next = nullptr;
};

// Looks the dialog up anew on each call, so no pointer is kept from one frame to the next.
Dialog FindDialog(GameAI& game, const char* name) {
    Dialog dialog;
    if (GameObject* o = game.GetScene().Find(name)) {
        dialog.panel = o->GetComponent<ShowHideAI>();
        if (GameObject* b = o->Find("Container/Panel/ButtonNext"))
            dialog.next = b->GetComponent<Button>();
    }
    return dialog;
}

// Whether a dialog is up with its button ready and nothing but it (and a replay that waits for
// it) holds the match: the moment a player presses the button.
bool WaitsForAnswer(GameAI& game, const Dialog& dialog) {
    if (!dialog.panel || dialog.panel->State != "Shown" || !dialog.next ||
        !dialog.next->IsEnabled())
        return false;
    // The dialog's own task and the replay's may be there; any third task means that something
    // else still runs, and the press has to wait.
    for (const auto& [task, count] : game.Tasks) {
        if (task != dialog.panel->TaskName() && task != kTaskReplay)
            return false;
    }
    return true;
}

// Gives null when there is no second player; callers then treat the hidden hand as empty.
const PlayerAI* OtherThan(GameAI& game, const PlayerAI* player) {
    for (const char* color : {"white", "black"}) {
        PlayerAI* p = game.PlayerOfColor(color);
        if (p && p != player)
            return p;
    }
    return nullptr;
}
}  // namespace

// Compares the way the face points with the way to the camera. With the face pointing up (0, 1, 0)
// and the eye 10 above it the product is 10, so it shows; turned over it is -10 and does not. A
// face that is switched off never counts as showing.
bool FaceShows(HeadlessGame& headless, const CardAI& card) {
    Camera* camera = headless.GetEngine().MainCamera();
    GameObject* face = card.Front();
    if (!camera || !face || !face->ActiveInHierarchy())
        return false;
    const Mat4 shown = ShownToWorld(*face);
    const Vec3 centre = TransformPoint(shown, {0, 0, 0});
    // Turned as a direction and not as a point, so the card's place on the table does not enter
    // the normal.
    const Vec3 normal = Normalize(TransformDirection(shown, {0, 1, 0}));
    const Vec3 eye = camera->Object().GetTransform().Position();
    return Dot(normal, eye - centre) > 0;
}

// Tells what a touch at the card's place on the screen would find: the tag of the object hit, or
// words for what went wrong. Callers compare it with "Front" or "Back" and put anything else
// straight into their message.
std::string PickedAt(HeadlessGame& headless, const CardAI& card) {
    Engine& engine = headless.GetEngine();
    Camera* camera = engine.MainCamera();
    if (!camera)
        return "no camera";
    const Vec2 pixel = headless.ScreenPointOf(card.Object());
    RaycastHit hit = Raycast(engine.GetScene(), camera->ScreenPointToRay(pixel), 100);
    if (!hit.object)
        return "nothing";
    // The object hit is taken for a part of a card, so its grandparent is what holds that card and
    // must be the parent of the card asked about.
    GameObject* holder = hit.object->Parent() ? hit.object->Parent()->Parent() : nullptr;
    if (holder != card.Object().Parent())
        return "something else: " + hit.object->Name();
    return hit.object->Tag();
}

// "CA,E$state" gives "CA,E". Without a '$' the search gives npos and the whole text comes back.
std::string MoveLogOf(const std::string& turnData) {
    return turnData.substr(0, turnData.find('$'));
}

// The seeds differ by one so that the two players do not draw the same choices. CheckTurnStart
// later replaces each player with a newly seeded one.
TwoAtOneDevice::TwoAtOneDevice(HeadlessGame& game, uint64_t seed)
    : game_(game), seed_(seed), white_("white", seed), black_("black", seed + 1) {
    GiveTouches(white_);
    GiveTouches(black_);
}

// Sends the player's choices through the screen, as presses and touches, instead of calling the
// game directly. A miss is counted and play goes on, so the caller decides what missedTouches may
// be. The function handed over keeps a pointer to this object, which must outlive its use.
void TwoAtOneDevice::GiveTouches(RandomPlayer& player) {
    player.SetToucher([this](GameObject& target) {
        bool hit = false;
        if (auto* button = target.GetComponent<Button>()) {
            hit = game_.Press(*button);
        } else {
            hit = game_.Touch(target);
        }
        if (!hit)
            ++missedTouches;
    });
}

// Needs a built scene: the component is used without a check for null. The same holds for Cover.
DeviceMatchAI& TwoAtOneDevice::Match() {
    return *game_.GetEngine().GetScene().FindComponent<DeviceMatchAI>("GameHub");
}

DialogHandOverAI& TwoAtOneDevice::Cover() {
    return *game_.GetEngine().GetScene().FindComponent<DialogHandOverAI>("DialogHandOver");
}

// Waits at most 40 steps of 0.05 s, that is 2 s, for the button to appear, then the time a person
// needs to answer. If it never appeared the press is still tried, and its result tells the caller.
bool TwoAtOneDevice::PressWhenShown(Button& button) {
    for (int i = 0; i < 40 && !button.Object().ActiveInHierarchy(); ++i)
        game_.RunFor(0.05);
    game_.RunFor(kAnswerPause);
    return game_.Press(button);
}

// Starts at the title screen, which must be the one that is up. It returns nothing because ASSERT
// can only be used in void functions.
void TwoAtOneDevice::OpenOnThisDevice() {
    GameAI& game = game_.Game();
    ASSERT_TRUE(PressWhenShown(*game.DialogTitle->ButtonTwoPlayers));
    ASSERT_TRUE(PressWhenShown(*game.DialogTitle->DialogTwoPlayers->ButtonOnThisDevice));
    game_.RunFor(kAnswerPause);
}

void TwoAtOneDevice::BeginFromTheTitle(const std::string& first, const std::string& second) {
    OpenOnThisDevice();
    DialogTwoPlayersAI& choice = *game_.Game().DialogTitle->DialogTwoPlayers;
    TypeName("FirstName", first);
    TypeName("SecondName", second);
    ASSERT_TRUE(PressWhenShown(*choice.DeviceMatchSetUp->ButtonPlay));
}

// Types into a field as a person does: press it, clear it, type, confirm. Each kind of input gets
// a step of its own, so that the clearing is over before the new text arrives.
void TwoAtOneDevice::TypeName(const std::string& field, const std::string& name) {
    Scene& scene = game_.GetEngine().GetScene();
    auto* box = scene.FindComponent<Button>(("DialogDeviceMatch/Container/Panel/" + field).c_str());
    ASSERT_NE(box, nullptr) << field;
    ASSERT_TRUE(game_.Press(*box)) << field;
    InputState& input = game_.GetEngine().Input();
    // Twenty is more than the sixteen letters a cleaned name can have, so no old name is left in
    // front of the new one.
    for (int i = 0; i < 20; ++i)
        input.keysDown.push_back("Backspace");
    game_.Step(0.02);
    input.textTyped = name;
    game_.Step(0.02);
    input.keysDown.push_back("Return");
    game_.Step(0.02);
}

// The cover alone is not enough: its button must be ready and a turn must really wait, or the
// press in Play would start nothing.
bool TwoAtOneDevice::HandOverWaits() {
    DialogHandOverAI& cover = Cover();
    return cover.Covers() && cover.ButtonStart && cover.ButtonStart->IsEnabled() &&
           Match().Services.Waiting().has_value();
}

// Keeps only the first breach, with the moment it happened; later ones do not overwrite it.
void TwoAtOneDevice::Breach(std::string& first, const std::string& what) {
    if (first.empty())
        first = what + " (at " + std::to_string(game_.GetEngine().Time()) + " s, round " +
                std::to_string(game_.Game().CurrentRound) + ", after " +
                std::to_string(turns.size()) + " hand-overs)";
}

// Runs on every frame, not only at the start of a turn, so that a hand showing its face for a
// single frame is caught.
void TwoAtOneDevice::CheckDrawn() {
    GameAI& game = game_.Game();
    const bool covered = Cover().Covers();
    // The device changes hands only behind the hand-over screen.
    if (game.Me != lastMe_ && lastMe_ && game.Me && !lastCovered_ &&
        game.Mode == GameMode::MultiPlayer)
        Breach(drawnBreach, "the player at the device changed while the table showed");
    // Stored before the return for covered frames below. The next frame is judged by what this one
    // showed: a change of player passes if the screen was covered just before it.
    lastMe_ = game.Me;
    lastCovered_ = covered;
    // Behind the cover the cards may lie as they like. The two counts let a test see that frames
    // of both kinds really came up.
    if (covered) {
        ++framesCovered;
        return;
    }
    ++framesDrawn;
    if (game.Mode != GameMode::MultiPlayer || !game.Me)
        return;
    const PlayerAI* hidden = OtherThan(game, game.Me);
    for (CardAI* card : hidden ? hidden->Cards() : std::vector<CardAI*>{}) {
        if (FaceShows(game_, *card))
            Breach(drawnBreach, "the card " + card->Object().Name() + " of " + hidden->ProfileName +
                                    "'s hidden hand showed its face");
    }
}

// Checks each turn once, on the first frame on which the mover holds the device and neither a
// pause nor a replay is on. Until then it returns without marking the turn, so the check is put
// off and not lost.
void TwoAtOneDevice::CheckTurnStart() {
    GameAI& game = game_.Game();
    if (game.Mode != GameMode::MultiPlayer || game.Paused || game.Replaying || !game.Me ||
        game.CurrentPlayer != game.Me || game.TurnNumber == checkedTurn_)
        return;
    checkedTurn_ = game.TurnNumber;
    ++turnStartsChecked;
    // PlayTurnsInTheSimulator notes the table at the same points, so the two lists can be compared
    // turn by turn.
    end.turnStarts.push_back(Board(game));
    if (game.Me->PlayerID != game.GameHub->LocalPlayerId)
        Breach(turnStartBreach, "the mover is not the player who took the device");
    if (Cover().IsOpen())
        Breach(turnStartBreach, "the hand-over screen is still up at the start of the turn");
    // Drawing and touching are checked apart: a card can look right and still be found from its
    // wrong side.
    for (CardAI* card : game.Me->Cards()) {
        if (!FaceShows(game_, *card))
            Breach(turnStartBreach,
                   "the mover's card " + card->Object().Name() + " shows its back");
        if (std::string picked = PickedAt(game_, *card); picked != "Front")
            Breach(turnStartBreach,
                   "a touch on the mover's card " + card->Object().Name() + " finds " + picked);
    }
    const PlayerAI* hidden = OtherThan(game, game.Me);
    for (CardAI* card : hidden ? hidden->Cards() : std::vector<CardAI*>{}) {
        if (FaceShows(game_, *card))
            Breach(turnStartBreach, "the hidden card " + card->Object().Name() + " shows its face");
        if (std::string picked = PickedAt(game_, *card); picked != "Back")
            Breach(turnStartBreach,
                   "a touch on the hidden card " + card->Object().Name() + " finds " + picked);
    }
    // The mover's choices follow from the table as the turn begins: a match resumed there goes
    // on as the one that was never left.
    const uint64_t turnSeed = seed_ * 1000003 + std::hash<std::string>{}(end.turnStarts.back());
    RandomPlayer& mover = game.Me->Color == "white" ? white_ : black_;
    // A new player forgets how many random numbers the earlier turns used up, so the choices
    // depend only on the seed and the table. It also has no toucher yet, hence the call after it.
    mover = RandomPlayer(game.Me->Color, turnSeed);
    GiveTouches(mover);
}

// Collects each turn's data out of the services' record. The data is the last entry and may hold
// line breaks itself, so everything after "\ndata=", six characters, belongs to it. A text equal
// to the last one seen is the same turn on a later frame and is not added again.
void TwoAtOneDevice::FollowTurns() {
    const std::string record = Match().Services.Record();
    const size_t at = record.find("\ndata=");
    const std::string data = at == std::string::npos ? "" : record.substr(at + 6);
    if (!data.empty() && data != lastTurn_) {
        lastTurn_ = data;
        turns.push_back(data);
    }
}

void TwoAtOneDevice::Frame() {
    Engine& engine = game_.GetEngine();
    // Goes no further than a twentieth of a second, so the checks below also see what happens
    // between two moves.
    engine.StepToNextEvent(1.0 / 20);
    CheckDrawn();
    FollowTurns();
    // The banner that asks for the last move of round 3, as it comes up.
    GameAI& game = game_.Game();
    auto* banner = engine.GetScene().FindComponent<Label>("LabelMessage");
    const bool shown = banner && banner->Object().ActiveInHierarchy() &&
                       banner->text == game.Localize(kTextLastMove);
    // Counts only the frame on which the banner comes up; one that stays for thirty frames still
    // counts once.
    if (shown && !lastMoveShown_) {
        ++lastMoveBanners;
        if (game.CurrentPlayer != game.Me)
            ++lastMoveBannersToTheOther;
    }
    lastMoveShown_ = shown;
}

// Answers the score and the end of the match. Returns true also while the pause before the press
// is running, which keeps Play from moving under an open dialog.
bool TwoAtOneDevice::AnswerDialogs() {
    GameAI& game = game_.Game();
    for (const char* name : {"DialogScore", "DialogEndGame"}) {
        Dialog dialog = FindDialog(game, name);
        if (!WaitsForAnswer(game, dialog)) {
            continue;
        }
        // A negative value means that no wait is running. Play uses the same field for the
        // hand-over screen, so each wait has to set it back to -1 when it ends.
        if (waitingSince_ < 0)
            waitingSince_ = game_.GetEngine().Time();
        if (game_.GetEngine().Time() - waitingSince_ < kAnswerPause)
            return true;
        waitingSince_ = -1;
        // The totals and the winner are read before the press below, while the dialog is still up.
        if (std::string(name) == "DialogEndGame") {
            endClosed_ = true;
            if (ResultAI* result = game.ResultsController->Result(game.CurrentRound))
                end.white = result->TotalScorePlayerWhite,
                end.black = result->TotalScorePlayerBlack;
            if (GameObject* o = game.GetScene().Find("DialogEndGame"))
                if (GameObject* label = o->Find("Container/Panel/LabelProfileName"))
                    end.winner = label->GetComponent<Label>()->text;
        }
        EXPECT_TRUE(game_.Press(*dialog.next)) << name;
        return true;
    }
    return false;
}

// Makes at most one move in a call and none until kMovePause has passed since the last one. When
// the player cannot act yet, nextMove_ stays as it is and the next frame tries again.
void TwoAtOneDevice::Move() {
    GameAI& game = game_.Game();
    Engine& engine = game_.GetEngine();
    if (game.Replaying || !game.Me || game.CurrentPlayer != game.Me || engine.Time() < nextMove_)
        return;
    RandomPlayer& player = game.Me->Color == "white" ? white_ : black_;
    if (!player.CanAct(game))
        return;
    player.Act(game);
    nextMove_ = engine.Time() + kMovePause;
}

// Plays until stop says so or the match is over, and returns true for both. Each frame first
// looks, then answers a dialog, then the hand-over screen, and only then moves, so a move is made
// only when neither of them waits.
bool TwoAtOneDevice::Play(const std::function<bool()>& stop) {
    Engine& engine = game_.GetEngine();
    const double limit = engine.Time() + kMatchLimit;
    while (engine.Time() < limit) {
        Frame();
        // Asked before anything is answered, so a test can leave the match with a dialog or the
        // hand-over screen still up.
        if (stop && stop())
            return true;
        // The mode alone would not do, as it says nothing of whether the end was reached;
        // endClosed_ is set only when the closing dialog has been answered.
        if (endClosed_ && game_.Game().Mode == GameMode::None)
            return true;
        if (AnswerDialogs())
            continue;
        if (HandOverWaits()) {
            if (waitingSince_ < 0)
                waitingSince_ = engine.Time();
            if (engine.Time() - waitingSince_ >= kAnswerPause) {
                waitingSince_ = -1;
                // Noted before the press, which takes the screen away.
                askedFor.push_back(Cover().AskedFor());
                EXPECT_TRUE(game_.Press(*Cover().ButtonStart));
            }
            continue;
        }
        // Must come before Move: it notes the table untouched and seeds the player who is about to
        // act.
        CheckTurnStart();
        Move();
    }
    GameAI& game = game_.Game();
    std::string tasks;
    for (const auto& [task, count] : game.Tasks)
        tasks += task + " (" + std::to_string(count) + ") ";
    ADD_FAILURE() << "the match did not end in " << kMatchLimit
                  << " s of game time: " << turns.size() << " turns handed over, round "
                  << game.CurrentRound << ", mode " << static_cast<int>(game.Mode)
                  << ", tasks: " << tasks << (Cover().IsOpen() ? ", the hand-over screen up" : "")
                  << (game.Me == game.CurrentPlayer ? ", the mover holds the device" : "")
                  << ", waiting: " << Match().Services.Waiting().has_value();
    return false;
}

// Plays the logs again in a game of its own for one player, with the same seed, and gives back the
// tables and the result to compare. It takes move logs as MoveLogOf cuts them, without the state.
MatchEnd PlayTurnsInTheSimulator(uint64_t seed, const std::vector<std::string>& moveLogs) {
    HeadlessGame sim(seed);
    std::string error;
    EXPECT_TRUE(sim.Build(error)) << error;
    sim.Start();
    GameAI& game = sim.Game();
    // Both colours follow the logs, so the computer must not make black's moves.
    game.ComputerControlsBlack = false;
    // From the title menu to the campaign's play, as a player goes.
    game.DialogTitle->StartSinglePlayer();
    sim.RunFor(0.5);
    game.DialogCampaign->Play();
    Engine& engine = sim.GetEngine();
    // Runs on until nothing holds the match for a moment (the next round dealt after its score
    // was answered), or the end of the match is up.
    auto settle = [&] {
        const double until = engine.Time() + 600;
        int quiet = 0;
        // At rest means three looks in a row, 0.25 s apart, with nothing holding the match. A
        // single quiet look could fall between two steps of one movement.
        while (engine.Time() < until && quiet < 3) {
            sim.RunFor(0.25);
            if (FindDialog(game, "DialogEndGame").panel->State == "Shown")
                return;
            Dialog score = FindDialog(game, "DialogScore");
            if (WaitsForAnswer(game, score)) {
                score.next->Press();
                // The count starts over because the answer may bring the deal of the next round.
                quiet = 0;
                continue;
            }
            quiet = game.Paused || score.panel->State == "Shown" ? 0 : quiet + 1;
        }
        // Reached with fewer than three quiet looks only when the 600 s ran out; the tasks still
        // listed tell what held the match.
        if (quiet < 3) {
            std::string tasks;
            for (const auto& [task, count] : game.Tasks)
                tasks += task + " ";
            ADD_FAILURE() << "the simulator's match does not come to rest: " << tasks;
        }
    };
    settle();
    MatchEnd end;
    for (const std::string& log : moveLogs) {
        end.turnStarts.push_back(Board(game));
        for (std::string_view step : SplitAt(log, ',')) {
            // An empty log or a comma at the end gives an empty step. It is skipped before
            // substr(1) and front(), neither of which may be used on an empty text.
            if (step.empty())
                continue;
            // The first letter is the kind of step and the rest the object's name: "CA" touches
            // the card "A". The steps 'D' and 'E' need no target.
            const std::string name(step.substr(1));
            GameObject* target = game.GetScene().Find(name);
            switch (step.front()) {
                case 'C':
                    if (target)
                        game.CardTouched(target, false);
                    break;
                case 'H':
                    if (target)
                        game.HighlightTouched(target, false);
                    break;
                case 'D':
                    game.DiscardPileTouched();
                    break;
                case 'E':
                    game.ButtonEndTurn->EndTurn();
                    break;
                default:
                    break;
            }
            // The next step must find the table at rest, or it would act on cards still on their
            // way.
            settle();
        }
    }
    settle();
    if (ResultAI* result = game.ResultsController->Result(game.CurrentRound))
        end.white = result->TotalScorePlayerWhite, end.black = result->TotalScorePlayerBlack;
    if (GameObject* o = game.GetScene().Find("DialogEndGame"))
        if (GameObject* label = o->Find("Container/Panel/LabelProfileName"))
            end.winner = label->GetComponent<Label>()->text;
    return end;
}

// Plays the logs by the rules alone, without a scene. Only the totals are filled in, not the
// winner's name or the tables. The caller learns of a failure through error, and must pass it in
// empty to tell the two apart.
MatchEnd PlayTurnsOnTheRules(uint64_t seed, const std::vector<std::string>& moveLogs,
                             std::string& error) {
    BoardData board;
    MatchEnd end;
    if (!LoadBoardData(PELUMO_SOURCE_CONTENT_DIR, board, error))
        return end;
    const rules::BoardLayout& layout = *board.layout;
    rules::MatchState state = rules::NewMatchState(layout, seed);
    rules::Events events;
    rules::StartMatch(layout, state, events);
    for (size_t turn = 0; turn < moveLogs.size(); ++turn) {
        // Each log goes on from the state the last one left, so the first that fails ends the
        // replay. Turns count from 0 in the message: the third log gives "turn 2: ...".
        if (!rules::ReplayMoveLog(layout, state, moveLogs[turn], events, error)) {
            error = "turn " + std::to_string(turn) + ": " + error;
            return end;
        }
    }
    if (state.ended == rules::MatchEnd::None)
        error = "the match has not ended after its last turn";
    // Entries with round 0 are passed over as not played. The totals are replaced and not added
    // up, so those of the last round played remain; index 0 is white and 1 is black.
    for (const rules::RoundResult& result : state.results) {
        if (result.round == 0)
            continue;
        end.white = result.totals[0];
        end.black = result.totals[1];
    }
    return end;
}

}  // namespace pelumo::test
