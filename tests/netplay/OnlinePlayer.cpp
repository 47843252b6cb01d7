// One player's game of an online match, as a process of its own: the whole headless game on the
// network game services, talking to a real pelumo-server, its moves made by the random player
// and its dialogs answered, from the sign-in to the end of the match. The netplay tests start
// two of them against one server. It prints what the test follows, one line each:
//   code ABC123        the invite code of the match it opened
//   sent N             the server took this side's turn that made version N
//   heard N            the opponent's turn that made version N arrived
//   received N         the game played back the opponent's turn that made version N
//   summary <text>     the table when the end of the match showed (lines joined by " / ")
//   ended              the match is over on this device
//
//   online_player --server ADDR --name NAME --seed N (--open | --join CODE) [--limit SECONDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "TableSummary.h"
#include "autoplay/RandomPlayer.h"
#include "frontend/headless/HeadlessGame.h"
#include "frontend/network/NetworkGameServices.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "online/GameHubAI.h"
#include "platform/OnlineSettings.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/ShowHideAI.h"

namespace {

using namespace pelumo;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string server, name, code;
    uint64_t seed = 1;
    bool open = false;
    double limit = 240;
};

bool Read(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--server" && value)
            options.server = argv[++i];
        else if (arg == "--name" && value)
            options.name = argv[++i];
        else if (arg == "--seed" && value)
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--join" && value)
            options.code = argv[++i];
        else if (arg == "--limit" && value)
            options.limit = std::atof(argv[++i]);
        else if (arg == "--open")
            options.open = true;
        else
            return false;
    }
    return !options.server.empty() && !options.name.empty() &&
           (options.open != !options.code.empty());
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Whether a dialog is up with its button ready and nothing but it (and a replay waiting for
// it) holds the match: the moment a player presses the button.
Button* ReadyButton(GameAI& game, const char* dialog) {
    GameObject* o = game.GetScene().Find(dialog);
    auto* panel = o ? o->GetComponent<ShowHideAI>() : nullptr;
    GameObject* b = o ? o->Find("Container/Panel/ButtonNext") : nullptr;
    auto* next = b ? b->GetComponent<Button>() : nullptr;
    if (!panel || panel->State != "Shown" || !next || !next->IsEnabled())
        return nullptr;
    for (const auto& [task, count] : game.Tasks) {
        if (task != panel->TaskName() && task != kTaskReplay)
            return nullptr;
    }
    return next;
}

std::string OneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, " / ");
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Read(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: online_player --server ADDR --name NAME --seed N "
                     "(--open | --join CODE) [--limit SECONDS]\n");
        return 2;
    }
    HeadlessGame game(options.seed, "", [](Settings& settings) {
        return std::make_unique<NetworkGameServices>(settings);
    });
    game.GetSettings().SetString(kOnlineServerKey, options.server);
    game.GetSettings().SetString(kOnlineNameKey, options.name);
    std::string error;
    if (!game.Build(error)) {
        std::fprintf(stderr, "online_player: %s\n", error.c_str());
        return 1;
    }
    game.Start();
    auto& services = static_cast<NetworkGameServices&>(game.Services());
    GameAI& table = game.Game();
    GameHubAI& hub = *table.GameHub;
    RandomPlayer player(options.open ? "white" : "black", options.seed * 31 + 7);

    const auto until =
        Clock::now() + std::chrono::milliseconds(static_cast<int>(options.limit * 1000));
    auto idle = [&] {
        game.RunFor(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    while (!services.IsSignedIn() && Clock::now() < until)
        idle();
    if (options.open) {
        game.Call([&] { hub.StartInvite(); });
        while (hub.LoadedMatch.inviteCode.empty() && Clock::now() < until)
            idle();
        Say("code " + hub.LoadedMatch.inviteCode);
    } else {
        game.Call([&] { hub.StartJoin(options.code); });
    }

    int32_t replays = table.ReplayNumber;
    int64_t sent = 0;
    int64_t heard = 0;
    bool summarised = false;
    while (Clock::now() < until) {
        if (services.LastTurnTaken() != sent) {
            sent = services.LastTurnTaken();
            Say("sent " + std::to_string(sent));
        }
        if (services.LastTurnHeard() != heard) {
            heard = services.LastTurnHeard();
            Say("heard " + std::to_string(heard));
        }
        if (table.ReplayNumber > replays && !table.Replaying) {
            replays = table.ReplayNumber;
            Say("received " + std::to_string(services.CurrentVersion()));
        }
        for (const char* dialog : {"DialogScore", "DialogEndGame"}) {
            Button* next = ReadyButton(table, dialog);
            if (!next)
                continue;
            if (std::string(dialog) == "DialogEndGame" && !summarised) {
                summarised = true;
                Say("summary " + OneLine(test::TableSummary(table)));
            }
            game.Call([&] { next->Press(); });
        }
        if (hub.MPGameEnded && table.Mode == GameMode::None && services.Unsent() == 0) {
            Say("ended");
            return 0;
        }
        if (!table.Replaying && player.CanAct(table))
            game.Call([&] { player.Act(table); });
        idle();
    }
    std::string tasks;
    for (const auto& [task, count] : table.Tasks)
        tasks += " '" + task + "' (" + std::to_string(count) + ")";
    std::fprintf(stderr, "online_player: %s ran out of time; replaying %d; tasks open:%s\n",
                 options.name.c_str(), table.Replaying ? 1 : 0, tasks.c_str());
    return 3;
}
