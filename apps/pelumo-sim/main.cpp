// pelumo-sim: plays whole matches headless at full speed and checks the board after every move.
//
//   pelumo-sim [--matches N] [--seed S] [--black random|computer:P] [--white random|computer:Q]
//              [--profiles classic|graded] [--quiet] [--verbose] (--help for all)
//   pelumo-sim rate FILE...
//   pelumo-sim ladder [--profiles classic|graded] [--entrants LIST] [--matches N] [--jobs J]
//
// Each side is a seeded random player or a campaign computer of profile 0 to 11; black's is the
// game's own, white's a second one with the same rating and choice. Each match prints its rounds
// and totals; the end prints the counts and the speed. A broken rule is reported with its seed and
// move and makes the exit status 1, as does damaged content; a command line it does not
// understand is refused with status 2.
// Matches can start from a saved state, write the state at every computer turn, or check
// saving and loading at every white turn; `rate` prints what the computer makes of saved
// positions; `ladder` plays a round robin of computer opponents and fits their ratings.
// `--rules-only` plays the same matches on the rules core alone, without the scene or the clock.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "LadderCommand.h"
#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "campaign/OpponentSet.h"
#include "cards/DeckAI.h"
#include "cards/PlayerAI.h"
#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "opponent/RulesAI.h"
#include "platform/CommandLine.h"
#include "platform/Csv.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "simulator/MatchRunner.h"
#include "simulator/PositionRating.h"
#include "simulator/RulesOnlyMatch.h"
#include "state/GameStateManagerAI.h"

namespace {

struct Options {
    int matches = 1;
    uint64_t seed = 1;
    std::optional<int> blackComputer;
    std::optional<int> whiteComputer;
    bool quiet = false;
    // Print the game's information lines as well as its warnings.
    bool verbose = false;
    bool quick = false;
    bool describe = false;
    bool tips = false;
    bool help = false;
    // A saved-state text to start every match from, read from --load.
    std::string loadFile;
    std::string startState;
    // Where --save-states writes the state at the start of every computer turn.
    std::string saveStatesDir;
    bool checkSaveLoad = false;
    pelumo::OpponentSet opponents = pelumo::OpponentSet::Classic;
    // Plays on the rules core alone, without the scene.
    bool rulesOnly = false;
    int32_t masterPlayouts = 700;
};

// Reads which ladder the computers come from: "classic" or "graded".
std::string ReadOpponents(const std::string& value, pelumo::OpponentSet& set) {
    if (value == pelumo::kOpponentsClassic) {
        set = pelumo::OpponentSet::Classic;
        return "";
    }
    if (value == pelumo::kOpponentsGraded) {
        set = pelumo::OpponentSet::Graded;
        return "";
    }
    return "classic or graded is needed";
}

// Returns how the summary names a computer side: "computer P" for a campaign profile, or "the
// master".
std::string ComputerName(int32_t computer) {
    if (computer == pelumo::kMasterProfileNumber)
        return "the master";
    return "computer " + std::to_string(computer);
}

// Reads who plays a side: "random", "computer:P" with P a campaign profile from 0 to 11, or
// "computer:master".
std::string ReadPlayer(const std::string& value, std::optional<int>& computer) {
    if (value == "random") {
        computer.reset();
        return "";
    }
    if (value == "computer:master") {
        computer = pelumo::kMasterProfileNumber;
        return "";
    }
    const std::string prefix = "computer:";
    if (value.rfind(prefix, 0) == 0) {
        if (auto profile = pelumo::ReadWholeNumber<int>(value.substr(prefix.size()), 0, 11)) {
            computer = *profile;
            return "";
        }
    }
    return "random, computer:P with P a whole number from 0 to 11, or computer:master is needed";
}

// The simulator's options; new options go here, one line each.
pelumo::CommandLine SimCommandLine(Options& o) {
    pelumo::CommandLine line(
        "pelumo-sim",
        "[options]\n"
        "       pelumo-sim rate FILE...      every bridge's rating and the move the computer\n"
        "                                    chooses in each saved state, one JSON line a file\n"
        "       pelumo-sim ladder [options]  a round robin of computer opponents and their\n"
        "                                    fitted ratings (pelumo-sim ladder --help)");
    line.Number("--matches", "N", "number of matches to play (default 1)", o.matches, 1,
                std::numeric_limits<int>::max());
    line.Number("--seed", "S", "seed of the first match; match k uses S + k (default 1)", o.seed,
                uint64_t{0}, std::numeric_limits<uint64_t>::max());
    line.Value("--black", "random|computer:P",
               "who plays black: a random player (default), the campaign\n"
               "computer of profile P, 0 (weakest) to 11 (strongest), or the master\n"
               "above them (computer:master), who looks ahead",
               [&o](const std::string& v) { return ReadPlayer(v, o.blackComputer); });
    line.Value("--white", "random|computer:Q",
               "who plays white: a random player (default) or a second computer\n"
               "of profile Q with the same rating and choice as black's, so that two\n"
               "characters can be measured against each other",
               [&o](const std::string& v) { return ReadPlayer(v, o.whiteComputer); });
    line.Value("--profiles", "classic|graded",
               "which ladder the computers' profiles come from: the campaign's classic\n"
               "characters (default) or the graded ones",
               [&o](const std::string& v) { return ReadOpponents(v, o.opponents); });
    line.Number("--master-playouts", "N",
                "imagined matches the master plays out for each of its actions\n"
                "(default 700)",
                o.masterPlayouts, 1, 1'000'000);
    line.Flag({"--quick"},
              "answer the dialogs 1.2 s after they open, as a player who clicks\n"
              "through, not once nothing else holds the match",
              [&o] { o.quick = true; });
    line.Flag({"--quiet"}, "print only the summary", [&o] { o.quiet = true; });
    line.Flag({"--verbose"},
              "also print the game's information lines (a won match's leaderboard\n"
              "score, the sounds and saves it reports); warnings are always printed",
              [&o] { o.verbose = true; });
    line.Value(
        "--load", "FILE", "start every match from the saved-state text in FILE",
        [&o](const std::string& v) -> std::string {
            o.loadFile = v;
            // A folder opens as a file that reads as nothing, and nothing would start
            // a fresh match instead of the one asked for.
            std::error_code error;
            if (std::filesystem::is_directory(v, error) || !pelumo::ReadTextFile(v, o.startState))
                return "a readable file is needed";
            if (o.startState.find_first_not_of(" \t\r\n") == std::string::npos)
                return "the file holds no saved state";
            return "";
        });
    line.Value("--save-states", "DIR",
               "write the saved state at the start of every turn of the computer,\n"
               "one file per position: DIR/seed-S-move-M.txt",
               [&o](const std::string& v) -> std::string {
                   std::error_code error;
                   std::filesystem::create_directories(v, error);
                   if (!std::filesystem::is_directory(v))
                       return "a folder that can be made is needed";
                   o.saveStatesDir = v;
                   return "";
               });
    line.Flag({"--check-save-load"},
              "at every white turn save, load into a fresh game and save again, and\n"
              "play the loaded game on: a difference is a breach",
              [&o] { o.checkSaveLoad = true; });
    line.Flag({"--rules-only"},
              "play on the rules core alone, without the scene or the clock: the\n"
              "same players and seeds give the same matches, many times faster",
              [&o] { o.rulesOnly = true; });
    line.Flag({"--tips"},
              "show the tutorial tips as on a fresh install (off by default: the\n"
              "random players read none, and typing them costs a third of the time)",
              [&o] { o.tips = true; });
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
        std::printf(" %s(%d)", island->Name.c_str(), island->NrTotalBridges());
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

// Writes the state of a game's position to DIR/seed-S-move-M.txt.
std::string SaveState(const std::string& dir, uint64_t seed, int move, pelumo::HeadlessGame& game) {
    bool whole = false;
    std::string text = game.Game().GameStateManager->WriteState(whole);
    char name[64];
    std::snprintf(name, sizeof name, "seed-%llu-move-%03d.txt",
                  static_cast<unsigned long long>(seed), move);
    std::ofstream out(std::filesystem::path(dir) / name, std::ios::binary | std::ios::trunc);
    out << text;
    return out && whole ? "" : std::string("the state could not be written to ") + name;
}

// pelumo-sim rate FILE...: one JSON object per file, each rated on a fresh game.
int Rate(int argc, char** argv, const pelumo::ScenePlan& plan) {
    if (argc < 3) {
        std::cerr << "usage: pelumo-sim rate FILE...\n";
        return 2;
    }
    int failed = 0;
    for (int i = 2; i < argc; ++i) {
        std::string text;
        pelumo::HeadlessGame game(1);
        std::string error;
        if (!game.Build(plan, error)) {
            std::cerr << "pelumo-sim: " << error << "\n";
            return 1;
        }
        game.Start();
        std::string json;
        if (!pelumo::ReadTextFile(argv[i], text)) {
            json = std::string("{\"file\":\"") + argv[i] + "\",\"error\":\"cannot be read\"}";
        } else {
            json = pelumo::RatePosition(game, argv[i], text);
        }
        failed += json.find("\"error\"") != std::string::npos;
        std::printf("%s\n", json.c_str());
    }
    return failed == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    const std::string command = argc >= 2 ? argv[1] : "";
    if (command == "rate" || command == "ladder") {
        pelumo::Log::SetSink([](std::string_view level, std::string_view, std::string_view m) {
            if (level == "Warn")
                std::cerr << "[" << level << "] " << m << "\n";
        });
        pelumo::SceneContent content;
        pelumo::ScenePlan plan;
        std::string error;
        if (!pelumo::LoadSceneContent(PELUMO_SOURCE_CONTENT_DIR, content, error) ||
            !pelumo::PlanScene(content, plan, error)) {
            std::cerr << "pelumo-sim: " << error << "\n";
            return 1;
        }
        return command == "rate" ? Rate(argc, argv, plan) : pelumo::RunLadder(argc, argv, plan);
    }
    Options options;
    pelumo::CommandLine line = SimCommandLine(options);
    if (std::string error = line.Read(argc, argv); !error.empty())
        return pelumo::RefuseCommandLine(line, error);
    if (options.help) {
        std::fputs(line.Usage().c_str(), stdout);
        return 0;
    }
    if (options.rulesOnly) {
        if (!options.startState.empty() || !options.saveStatesDir.empty() ||
            options.checkSaveLoad || options.describe || options.tips || options.quick)
            return pelumo::RefuseCommandLine(
                line,
                "--rules-only plays whole matches from their start, with no scene: leave "
                "out --load, --save-states, --check-save-load, --describe, --tips and "
                "--quick");
    }
    // The warnings always; the game's information lines (a won match's leaderboard score, for
    // one) only when asked for, since one a match would bury the matches' own lines.
    const bool verbose = options.verbose;
    pelumo::Log::SetSink(
        [verbose](std::string_view level, std::string_view, std::string_view message) {
            if (level == "Warn" || (level == "Info" && verbose))
                std::cerr << "[" << level << "] " << message << "\n";
        });
    int white = 0, black = 0, draws = 0, breaches = 0;
    double pointsWhite = 0, pointsBlack = 0, computerSeconds = 0;
    int computerMoves = 0;
    int blackNeedless = 0, whiteNeedless = 0;
    auto started = std::chrono::steady_clock::now();
    // The content is read and parsed once, and its layout lines read into ready values; every
    // match gets a fresh game built from them, so that nothing of one match reaches the next.
    pelumo::SceneContent content;
    pelumo::ScenePlan plan;
    std::string loadError;
    if (!pelumo::LoadSceneContent(PELUMO_SOURCE_CONTENT_DIR, content, loadError) ||
        !pelumo::PlanScene(content, plan, loadError)) {
        std::cerr << "pelumo-sim: " << loadError << "\n";
        return 1;
    }
    int checkedTurns = 0;
    uint64_t frames = 0, clockNudges = 0;
    // Prints a match (unless quiet) and adds it to the counts.
    auto count = [&](int i, uint64_t seed, const pelumo::MatchSummary& m) {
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
        blackNeedless += m.blackDiscardsWhilePlayable;
        whiteNeedless += m.whiteDiscardsWhilePlayable;
        checkedTurns += m.savedAndLoaded;
        frames += m.frames;
        clockNudges += m.clockNudges;
    };
    for (int i = 0; i < options.matches; ++i) {
        uint64_t seed = options.seed + static_cast<uint64_t>(i);
        if (options.rulesOnly) {
            pelumo::MatchSetup setup;
            setup.seed = seed;
            setup.blackComputer = options.blackComputer;
            setup.whiteComputer = options.whiteComputer;
            setup.opponents = options.opponents;
            setup.masterPlayouts = options.masterPlayouts;
            count(i, seed, pelumo::PlayRulesOnlyMatch(plan.board, setup));
            continue;
        }
        pelumo::HeadlessGame game(seed);
        std::string error;
        if (!game.Build(plan, error)) {
            std::cerr << "pelumo-sim: " << error << "\n";
            return 1;
        }
        // As a player who switched the tips off, unless they are wanted.
        if (!options.tips)
            game.GetSettings().SetInt("Tips", 0);
        game.Start();
        if (options.describe) {
            Describe(game);
            return 0;
        }
        pelumo::MatchSetup setup;
        setup.seed = seed;
        setup.blackComputer = options.blackComputer;
        setup.whiteComputer = options.whiteComputer;
        setup.opponents = options.opponents;
        setup.masterPlayouts = options.masterPlayouts;
        setup.quickAnswers = options.quick;
        setup.startState = options.startState;
        setup.checkSaveLoad = options.checkSaveLoad;
        setup.plan = &plan;
        if (!options.saveStatesDir.empty()) {
            // The move is the turn of the match, counted from its first.
            auto turn = std::make_shared<int>(0);
            setup.atTurnStart = [&options, seed, turn](pelumo::HeadlessGame& g,
                                                       const std::string& color) {
                ++*turn;
                if (color != pelumo::kBlack || !g.Game().ComputerControlsBlack)
                    return std::string();
                return SaveState(options.saveStatesDir, seed, *turn, g);
            };
        }
        count(i, seed, pelumo::PlayMatch(game, setup));
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("matches %d  white %d  black %d  draw %d  breaches %d  %.1f matches/s\n",
                options.matches, white, black, draws, breaches, options.matches / seconds);
    std::printf("mean points white %.2f  black %.2f\n", pointsWhite / options.matches,
                pointsBlack / options.matches);
    if (!options.rulesOnly) {
        std::printf("frames per match %.1f  clock nudges %llu\n",
                    static_cast<double>(frames) / options.matches,
                    static_cast<unsigned long long>(clockNudges));
    }
    if (options.checkSaveLoad) {
        std::printf("save and load checked at %d white turns: %s\n", checkedTurns,
                    breaches == 0 ? "no difference" : "see the breaches above");
    }
    if (options.whiteComputer && options.blackComputer) {
        std::printf(
            "%s (white) against %s (black): white wins %d  black wins %d"
            "  draws %d  white's win rate %.1f%%\n",
            ComputerName(*options.whiteComputer).c_str(),
            ComputerName(*options.blackComputer).c_str(), white, black, draws,
            100.0 * white / options.matches);
    } else if (options.whiteComputer) {
        std::printf("%s (white): wins %d  losses %d  draws %d  win rate %.1f%%\n",
                    ComputerName(*options.whiteComputer).c_str(), white, black, draws,
                    100.0 * white / options.matches);
    }
    if (options.blackComputer) {
        std::printf("%s: wins %d  losses %d  draws %d  win rate %.1f%%  mean move %.3f ms\n",
                    ComputerName(*options.blackComputer).c_str(), black, white, draws,
                    100.0 * black / options.matches,
                    computerMoves ? 1000.0 * computerSeconds / computerMoves : 0.0);
    }
    if (options.blackComputer || options.whiteComputer) {
        std::printf("discards while a card of the hand had a free bridge: black %d  white %d\n",
                    blackNeedless, whiteNeedless);
    }
    return breaches == 0 ? 0 : 1;
}
