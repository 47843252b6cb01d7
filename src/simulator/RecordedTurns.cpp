// Playing an online match between two headless devices and keeping its turns.
#include "simulator/RecordedTurns.h"

#include "autoplay/RandomPlayer.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// The most game time a device may take for a turn before the recording gives up.
constexpr double kTurnLimit = 600;

// One side of the match: a headless game signed in to its own recording services, and the random
// player that acts on it. When the game cannot be built, the constructor returns early with
// `built` still false and nothing started, so `built` must be tested before the device is used.
struct OnlineDevice {
    // The player's seed is derived from the game's, so one number fixes both: seed 3 gives the
    // player 3 * 31 + 7 = 100.
    OnlineDevice(uint64_t seed, const std::string& playerId, const std::string& color)
        : id(playerId), player(color, seed * 31 + 7), game(seed) {
        std::string error;
        built = game.Build(error);
        if (!built)
            return;
        game.Start();
        // The local user and its profile are set before the sign-in completes, so that whatever
        // the sign-in sets off already finds them.
        RecordingGameServices& services = game.Online();
        services.localUser = {playerId, playerId};
        services.profiles[playerId] = services.localUser;
        game.Call([&] { services.CompleteSignIn(true); });
        game.RunFor(1);
    }
    std::string id;
    RandomPlayer player;
    HeadlessGame game;
    bool built = false;
};

// Presses the button of a round-score or end-of-match dialog that waits for it.
void AnswerDialogs(OnlineDevice& device) {
    GameAI& game = device.game.Game();
    for (const char* name : {"DialogScore", "DialogEndGame"}) {
        GameObject* o = game.GetScene().Find(name);
        auto* panel = o ? o->GetComponent<ShowHideAI>() : nullptr;
        GameObject* b = o ? o->Find("Container/Panel/ButtonNext") : nullptr;
        auto* next = b ? b->GetComponent<Button>() : nullptr;
        if (!panel || panel->State != "Shown" || !next || !next->IsEnabled())
            continue;
        // The button is pressed only when the task list names nothing but this panel's own task
        // and the replay task. Another entry, whatever its count, puts the press off to a later
        // call; an empty list allows it.
        bool waits = true;
        for (const auto& [task, count] : game.Tasks)
            waits = waits && (task == panel->TaskName() || task == kTaskReplay);
        if (waits)
            device.game.Call([&] { next->Press(); });
    }
}

// Steps the device until its services hold one more turn than at the start. False when the game
// time passes the limit first.
bool PlayTurn(OnlineDevice& device) {
    const size_t sent = device.game.Online().turns.size();
    const double until = device.game.GetEngine().Time() + kTurnLimit;
    while (device.game.Online().turns.size() == sent) {
        if (device.game.GetEngine().Time() > until)
            return false;
        AnswerDialogs(device);
        GameAI& game = device.game.Game();
        // The player holds still while a replay runs; the loop goes on stepping the game until it
        // is over.
        if (!game.Replaying && device.player.CanAct(game))
            device.game.Call([&] { device.player.Act(game); });
        device.game.RunFor(0.25);
    }
    return true;
}

bool Deliver(OnlineDevice& sender, OnlineDevice& receiver) {
    const std::vector<unsigned char> data = sender.game.Online().turns.back().data;
    GameAI& game = receiver.game.Game();
    // Read before the turn is handed over, so that a higher number later shows that this turn's
    // replay has begun.
    const int32_t replays = game.ReplayNumber;
    receiver.game.Call([&] { receiver.game.Online().ReceiveTurn(data); });
    const double until = receiver.game.GetEngine().Time() + kTurnLimit;
    while (receiver.game.GetEngine().Time() <= until) {
        receiver.game.RunFor(0.25);
        AnswerDialogs(receiver);
        // The sender is stepped along with the receiver, so its own dialogs are answered too.
        AnswerDialogs(sender);
        sender.game.RunFor(0.25);
        // The turn has arrived once a new replay has begun and the game is neither replaying nor
        // paused, or once the receiver is in no game mode at all.
        if ((game.ReplayNumber > replays && !game.Replaying && !game.Paused) ||
            game.Mode == GameMode::None)
            return true;
    }
    return false;
}
}  // namespace

// The list is empty when a device cannot be built, and shorter than `count` when a turn or its
// delivery does not finish in time.
std::vector<std::string> RecordTurns(uint64_t seed, int count) {
    OnlineDevice white(seed, "white-id", "white");
    OnlineDevice black(seed + 1, "black-id", "black");
    std::vector<std::string> turns;
    if (!white.built || !black.built)
        return turns;
    OnlineMatch match;
    match.id = "recorded";
    match.participants = {white.id, black.id};
    match.currentParticipant = white.id;
    match.status = "it is your turn";
    // Black does not open the match itself: it gets the same one as its current match, with the
    // status of the side that waits.
    black.game.Online().current = match;
    black.game.Online().current->status = "waiting for turn";
    white.game.Call([&] { white.game.Online().OpenMatch(match, true); });
    white.game.RunFor(8);
    for (int turn = 0; turn < count; ++turn) {
        OnlineDevice& from = turn % 2 == 0 ? white : black;
        OnlineDevice& to = turn % 2 == 0 ? black : white;
        if (!PlayTurn(from))
            break;
        // The turn is kept before it is delivered, so one whose delivery fails is still in the
        // list.
        const std::vector<unsigned char>& data = from.game.Online().turns.back().data;
        turns.emplace_back(data.begin(), data.end());
        // The last turn wanted is not delivered, since nobody has to answer it.
        if (turn + 1 < count && !Deliver(from, to))
            break;
    }
    return turns;
}

}  // namespace pelumo
