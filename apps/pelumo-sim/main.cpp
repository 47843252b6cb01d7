// pelumo-sim: plays whole matches headless at full speed and checks the board after every move.
//
//   pelumo-sim [--matches N] [--seed S] [--black random|computer:P] [--quiet] (--help for all)
//
// White is a seeded random player; black is another random player or the campaign computer of
// profile P (0 to 11). Each match prints its rounds and totals; the end prints the counts and
// the speed. A broken rule is reported with its seed and move and makes the exit status 1, as
// does damaged content; a command line it does not understand is refused with status 2.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/DeckAI.h"
#include "cards/PlayerAI.h"
#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/CommandLine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "simulator/MatchRunner.h"

namespace {

struct Options {
    int matches = 1;
    uint64_t seed = 1;
    std::optional<int> blackComputer;
    bool quiet = false;
    bool quick = false;
    bool describe = false;
    bool help = false;
};

// Reads who plays a side: "random", or "computer:P" with P a campaign profile from 0 to 11.
std::string ReadPlayer(const std::string& value, std::optional<int>& computer) {
    if (value == "random") {
        computer.reset();
        return "";
    }
    const std::string prefix = "computer:";
    if (value.rfind(prefix, 0) == 0) {
        if (auto profile = pelumo::ReadWholeNumber<int>(value.substr(prefix.size()), 0, 11)) {
            computer = *profile;
            return "";
        }
    }
    return "random or computer:P with P a whole number from 0 to 11 is needed";
}

// The simulator's options; new options go here, one line each.
pelumo::CommandLine SimCommandLine(Options& o) {
    pelumo::CommandLine line("pelumo-sim", "[options]");
    line.Number("--matches", "N", "number of matches to play (default 1)", o.matches, 1,
                std::numeric_limits<int>::max());
    line.Number("--seed", "S", "seed of the first match; match k uses S + k (default 1)", o.seed,
                uint64_t{0}, std::numeric_limits<uint64_t>::max());
    line.Value("--black", "random|computer:P",
               "who plays black: a random player (default) or the campaign\n"
               "computer of profile P, 0 (weakest) to 11 (strongest)",
               [&o](const std::string& v) { return ReadPlayer(v, o.blackComputer); });
    line.Flag({"--quick"},
              "answer the dialogs 1.2 s after they open, as a player who clicks\n"
              "through, not once nothing else holds the match",
              [&o] { o.quick = true; });
    line.Flag({"--quiet"}, "print only the summary", [&o] { o.quiet = true; });
    line.Flag({"--describe"}, "print the board the scene is built of and stop",
              [&o] { o.describe = true; });
    line.Flag({"--help", "-h"}, "print this text and exit", [&o] { o.help = true; });
    return line;
}

// Prints the islands, bridges, cards and players that the scene was built of.
void Describe(pelumo::HeadlessGame& game) {
    pelumo::GameAI& g = game.Game();
    std::printf("islands:");
    for (pelumo::IslandAI* island : g.IslandsController->IslandsAI) {
        std::printf(" %s(%d)", island->Name.c_str(), island->NrTotalBridges);
    }
    std::printf("\nbridges (%zu):", g.BridgesController->Bridges().size());
    for (pelumo::BridgeAI* bridge : g.BridgesController->Bridges()) {
        std::printf(" %s", g.Rules->BridgeName(bridge->Object().Name()).c_str());
    }
    std::printf("\ncards (%zu):", g.Deck->CardSet.size());
    for (const std::string& card : g.Deck->CardSet)
        std::printf(" %s", card.c_str());
    std::printf("\nplayers:");
    for (pelumo::GameObject* p : g.Players->Children()) {
        auto* player = p->GetComponent<pelumo::PlayerAI>();
        std::printf(" %s (%s, side %d, \"%s\")", p->Name().c_str(), player->Color.c_str(),
                    player->Side, player->ProfileName.c_str());
    }
    std::printf("\n");
}

void PrintMatch(int index, uint64_t seed, const pelumo::MatchSummary& m) {
    std::printf("match %d (seed %llu):", index + 1, static_cast<unsigned long long>(seed));
    for (const auto& r : m.rounds) {
        std::printf("  round %d islands %d-%d points %d-%d", r.round, r.islandsWhite,
                    r.islandsBlack, r.pointsWhite, r.pointsBlack);
    }
    std::printf("  total %d-%d %s\n", m.totalWhite, m.totalBlack, m.winner.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    pelumo::CommandLine line = SimCommandLine(options);
    if (std::string error = line.Read(argc, argv); !error.empty())
        return pelumo::RefuseCommandLine(line, error);
    if (options.help) {
        std::fputs(line.Usage().c_str(), stdout);
        return 0;
    }
    pelumo::Log::SetSink([](std::string_view level, std::string_view, std::string_view message) {
        if (level != "Developer")
            std::cerr << "[" << level << "] " << message << "\n";
    });
    int white = 0, black = 0, draws = 0, breaches = 0;
    double pointsWhite = 0, pointsBlack = 0, computerSeconds = 0;
    int computerMoves = 0;
    auto started = std::chrono::steady_clock::now();
    // The content is read and parsed once; every match gets a fresh game built from it, so that
    // nothing of one match reaches the next.
    pelumo::SceneContent content;
    std::string loadError;
    if (!pelumo::LoadSceneContent(PELUMO_SOURCE_CONTENT_DIR, content, loadError)) {
        std::cerr << "pelumo-sim: " << loadError << "\n";
        return 1;
    }
    for (int i = 0; i < options.matches; ++i) {
        uint64_t seed = options.seed + static_cast<uint64_t>(i);
        pelumo::HeadlessGame game(seed);
        std::string error;
        if (!game.Build(content, error)) {
            std::cerr << "pelumo-sim: " << error << "\n";
            return 1;
        }
        game.Start();
        if (options.describe) {
            Describe(game);
            return 0;
        }
        pelumo::MatchSetup setup;
        setup.seed = seed;
        setup.blackComputer = options.blackComputer;
        setup.quickAnswers = options.quick;
        pelumo::MatchSummary m = pelumo::PlayMatch(game, setup);
        if (!m.breach.empty()) {
            ++breaches;
            std::printf("BREACH %s\n", m.breach.c_str());
        }
        if (!options.quiet)
            PrintMatch(i, seed, m);
        white += m.winner == "white";
        black += m.winner == "black";
        draws += m.winner == "draw";
        pointsWhite += m.totalWhite;
        pointsBlack += m.totalBlack;
        computerSeconds += m.computerSeconds;
        computerMoves += m.computerMoves;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("matches %d  white %d  black %d  draw %d  breaches %d  %.1f matches/s\n",
                options.matches, white, black, draws, breaches, options.matches / seconds);
    std::printf("mean points white %.2f  black %.2f\n", pointsWhite / options.matches,
                pointsBlack / options.matches);
    if (options.blackComputer) {
        std::printf(
            "computer %d: wins %d  losses %d  draws %d  win rate %.1f%%  mean move %.3f ms\n",
            *options.blackComputer, black, white, draws, 100.0 * black / options.matches,
            computerMoves ? 1000.0 * computerSeconds / computerMoves : 0.0);
    }
    return breaches == 0 ? 0 : 1;
}
