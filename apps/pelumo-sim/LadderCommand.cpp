// pelumo-sim ladder: every pair of a set of the campaign's computer opponents meets in
// colour-balanced matches on all cores; the report gives the table of scores, the ratings fitted
// to it and how well they follow the ratings the campaign shows.
#include "LadderCommand.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "campaign/OpponentSet.h"
#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "platform/CommandLine.h"
#include "platform/Parse.h"
#include "simulator/Ladder.h"
#include "simulator/MatchRunner.h"
#include "simulator/RulesOnlyMatch.h"

namespace pelumo {

namespace {

// Turns the ladder's command line into a round robin and its printed report. The options keep the
// entrants as text, which is read into contenders; these run parallel to the plan's entrants, so
// the pair of indices the runner passes to its callback finds both players of a match. Each match
// is then played from its own setup, on the rules core or on a game built for it, and reduced to
// white's points, needless discards and a breach text. The ratings are fitted to the finished
// tallies, and the exit status reflects both the breaches and the fit.
constexpr int kCharacters = 12;

// Who an entrant is: a campaign character by profile number, or the random player.
struct Contender {
    // Empty means the random player; the master is held as kMasterProfileNumber, which is not an
    // index into the board's characters.
    std::optional<int> profile;
};

struct LadderOptions {
    std::string entrants = "0-11";
    int matches = 200;
    uint64_t seed = 1;
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the floor of
    // one thread.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    OpponentSet opponents = OpponentSet::Classic;
    // The matches on the whole scene, as a player's, rather than on the rules core alone (the
    // same matches, many times slower).
    bool scene = false;
    int32_t masterPlayouts = 700;
    bool help = false;
};

// Reads "0-11,random": profile numbers and ranges of them, and "random".
std::string ReadEntrants(const std::string& text, std::vector<Contender>& contenders) {
    // The list is replaced, not extended. After an error it still holds the items read before the
    // bad one, so only an empty return text makes it usable.
    contenders.clear();
    for (std::string_view item : SplitAt(text, ',')) {
        item = Trim(item);
        if (item == "random") {
            contenders.push_back({});
            continue;
        }
        if (item == "master") {
            contenders.push_back({kMasterProfileNumber});
            continue;
        }
        const size_t dash = item.find('-');
        // For "3-7" the dash is at 1, giving "3" and "7". For "5" there is no dash: substr with
        // npos takes the whole item, and both ends become 5.
        const std::string_view from = item.substr(0, dash);
        const std::string_view to = dash == std::string_view::npos ? from : item.substr(dash + 1);
        const auto first = ReadWholeNumber<int>(from, 0, kCharacters - 1);
        const auto last = ReadWholeNumber<int>(to, 0, kCharacters - 1);
        if (!first || !last || *last < *first)
            return "profile numbers 0 to 11, ranges of them (3-7), random and master, "
                   "separated by commas, are needed";
        // Both ends count, so "0-11" adds twelve contenders. Repeats are kept: "3,3" makes two
        // entrants of the same profile and passes the check for two.
        for (int p = *first; p <= *last; ++p)
            contenders.push_back({p});
    }
    if (contenders.size() < 2)
        return "at least two entrants are needed";
    return "";
}

// The handlers keep a reference to the options, so these must outlive the returned command line.
CommandLine LadderCommandLine(LadderOptions& o) {
    CommandLine line("pelumo-sim ladder", "[options]");
    line.Value("--entrants", "LIST",
               "who plays: campaign profiles 0 to 11 and ranges of them, random (the\n"
               "built-in random player) and master (the master, who looks ahead),\n"
               "separated by commas (default 0-11)",
               [&o](const std::string& v) {
                   // The list is parsed here only so that a bad one is refused with the command
                   // line; RunLadder reads the stored text again for the contenders.
                   std::vector<Contender> unused;
                   o.entrants = v;
                   return ReadEntrants(v, unused);
               });
    line.Value("--profiles", "classic|graded",
               "which ladder the characters' profiles come from (default classic)",
               [&o](const std::string& v) -> std::string {
                   if (v == kOpponentsClassic || v == kOpponentsGraded) {
                       o.opponents =
                           v == kOpponentsGraded ? OpponentSet::Graded : OpponentSet::Classic;
                       return "";
                   }
                   return "classic or graded is needed";
               });
    line.Number("--matches", "N",
                "matches a pair: each seed once with either entrant as white (default 200)",
                o.matches, 2, 1'000'000);
    // The upper bound leaves room to count up from the first seed: 2^62 plus a million matches is
    // still far below the 2^64 at which uint64_t wraps.
    line.Number("--seed", "S", "the first seed; a pair plays seeds S, S + 1, ... (default 1)",
                o.seed, uint64_t{0}, uint64_t{1} << 62);
    line.Number("--jobs", "J", "threads that play side by side (default: every core)", o.jobs, 1,
                256);
    line.Number("--master-playouts", "N",
                "imagined matches the master plays out for each of its actions\n"
                "(default 700)",
                o.masterPlayouts, 1, 1'000'000);
    line.Flag({"--scene"},
              "play every match on the whole scene, as the window does, instead of\n"
              "on the rules core alone (the same matches, many times slower)",
              [&o] { o.scene = true; });
    line.Flag({"--help", "-h"}, "print this text and exit", [&o] { o.help = true; });
    return line;
}

// The entrant as the report shows it: the profile number, the character's name and rating.
Entrant Describe(const Contender& c, const ScenePlan& plan, OpponentSet set) {
    // The order matters: an empty profile must not be dereferenced, and the master's number must
    // be caught before it is used as an index. Neither of the two has a campaign rating to compare
    // with.
    if (!c.profile)
        return {"random", "random", std::nullopt};
    if (*c.profile == kMasterProfileNumber)
        return {"master", "master", std::nullopt};
    const auto& characters = plan.board.characters;
    const size_t p = static_cast<size_t>(*c.profile);
    // The content may hold fewer characters than the twelve the option accepts; such an entrant is
    // listed as "?" without a rating.
    if (p >= characters.size())
        return {std::to_string(*c.profile), "?", std::nullopt};
    const CharacterData& character = characters[p];
    // The name is shown without its first two characters; substr throws if the object name is
    // shorter than that.
    return {std::to_string(*c.profile), character.objectName.substr(2),
            (set == OpponentSet::Graded ? character.graded : character.profile).rating};
}

// One match on the rules core alone, or on a fresh game of the scene with the setup the
// simulator's own matches use.
LadderOutcome PlayLadderMatch(const ScenePlan& plan, const LadderOptions& options,
                              const Contender& white, const Contender& black, uint64_t seed) {
    LadderOutcome outcome;
    MatchSetup setup;
    setup.seed = seed;
    setup.whiteComputer = white.profile;
    setup.blackComputer = black.profile;
    setup.opponents = options.opponents;
    setup.masterPlayouts = options.masterPlayouts;
    setup.plan = &plan;
    MatchSummary m;
    if (options.scene) {
        HeadlessGame game(seed);
        std::string error;
        if (!game.Build(plan, error)) {
            // A scene that cannot be built is reported as a breach with its seed, so it reaches
            // the exit status through the results.
            outcome.breach = "seed " + std::to_string(seed) + ": " + error;
            return outcome;
        }
        game.GetSettings().SetInt("Tips", 0);
        game.Start();
        m = PlayMatch(game, setup);
    } else {
        m = PlayRulesOnlyMatch(plan.board, setup);
    }
    outcome.breach = m.breach;
    outcome.whiteNeedlessDiscards = m.whiteDiscardsWhilePlayable;
    outcome.blackNeedlessDiscards = m.blackDiscardsWhilePlayable;
    // Only white's share is stored: 1 for a win, 0.5 for a draw, and 0 for any other winner text.
    outcome.whitePoints = m.winner == "white" ? 1.0 : m.winner == "draw" ? 0.5 : 0.0;
    return outcome;
}

}  // namespace

int RunLadder(int argc, char** argv, const ScenePlan& plan) {
    LadderOptions options;
    CommandLine line = LadderCommandLine(options);
    // Skipping one argument puts "ladder" where the program's name normally stands, so Read sees
    // the same shape as main's own call: "pelumo-sim ladder --jobs 4" arrives as "ladder --jobs
    // 4".
    if (std::string error = line.Read(argc - 1, argv + 1); !error.empty())
        return RefuseCommandLine(line, error);
    if (options.help) {
        std::fputs(line.Usage().c_str(), stdout);
        return 0;
    }
    std::vector<Contender> contenders;
    // The result can be ignored: a list given by option was already accepted by the same function,
    // and the default "0-11" is valid.
    ReadEntrants(options.entrants, contenders);
    LadderPlan ladder;
    ladder.matchesPerPair = options.matches;
    ladder.firstSeed = options.seed;
    ladder.threads = options.jobs;
    for (const Contender& c : contenders)
        ladder.entrants.push_back(Describe(c, plan, options.opponents));
    // The callback holds references to locals of this function, which live until the round robin
    // has returned its results.
    const LadderResults results =
        PlayRoundRobin(ladder, [&](size_t white, size_t black, uint64_t seed) {
            return PlayLadderMatch(plan, options, contenders[white], contenders[black], seed);
        });
    const FittedRatings fit = FitRatings(results.tallies);
    const std::string title = std::string(OpponentSetName(options.opponents)) +
                              (options.scene ? ", on the scene" : ", on the rules core");
    std::fputs(LadderReport(title, ladder, results, fit).c_str(), stdout);
    // The report is printed in either case; status 0 needs both no breach and a fit that
    // converged.
    return results.breaches.empty() && fit.converged ? 0 : 1;
}

}  // namespace pelumo
