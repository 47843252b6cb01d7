// The rules core plays the same matches as the table: for the same seeds and players, a match
// played on the core alone ends with the same rounds, points and winner as the match played on
// the scene with its clock, its routines and its animations.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "CaseNames.h"

#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "platform/Settings.h"
#include "simulator/MatchRunner.h"
#include "simulator/RulesOnlyMatch.h"

namespace pelumo {
namespace {

// A match's rounds and totals, as the simulator prints them.
std::string Line(const MatchSummary& m) {
    std::string line;
    for (const RoundSummary& r : m.rounds)
        line += "round " + std::to_string(r.round) + " islands " + std::to_string(r.islandsWhite) +
                "-" + std::to_string(r.islandsBlack) + " points " + std::to_string(r.pointsWhite) +
                "-" + std::to_string(r.pointsBlack) + "  ";
    return line + "total " + std::to_string(m.totalWhite) + "-" + std::to_string(m.totalBlack) +
           " " + m.winner + (m.breach.empty() ? "" : " BREACH " + m.breach);
}

class RulesOnly : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SceneContent content;
        std::string error;
        ASSERT_TRUE(LoadSceneContent(PELUMO_SOURCE_CONTENT_DIR, content, error)) << error;
        ASSERT_TRUE(PlanScene(content, plan_, error)) << error;
    }
    // Plays a match on a fresh table, as the simulator does.
    static MatchSummary OnTheTable(const MatchSetup& setup) {
        HeadlessGame game(setup.seed);
        std::string error;
        EXPECT_TRUE(game.Build(plan_, error)) << error;
        game.GetSettings().SetInt("Tips", 0);
        game.Start();
        return PlayMatch(game, setup);
    }
    static inline ScenePlan plan_;
};

// Who plays: a random player or a campaign computer for each side, and how many seeds.
struct Sides {
    std::string name;
    std::optional<int> white, black;
    uint64_t seeds;
};

void PrintTo(const Sides& s, std::ostream* out) {
    *out << s.name;
}

class SameMatches : public RulesOnly, public ::testing::WithParamInterface<Sides> {};

TEST_P(SameMatches, OnTheCoreAsOnTheTable) {
    for (uint64_t seed = 1; seed <= GetParam().seeds; ++seed) {
        MatchSetup setup;
        setup.seed = seed;
        setup.whiteComputer = GetParam().white;
        setup.blackComputer = GetParam().black;
        const std::string table = Line(OnTheTable(setup));
        const std::string core = Line(PlayRulesOnlyMatch(plan_.board, setup));
        ASSERT_EQ(core, table) << "seed " << seed;
    }
}

const Sides kSides[] = {
    {"RandomPlayers", std::nullopt, std::nullopt, 300},
    {"TheWeakestComputer", std::nullopt, 0, 100},
    {"AMiddleComputer", std::nullopt, 7, 100},
    {"TheStrongestComputer", std::nullopt, 11, 100},
    {"TwoComputers", 5, 9, 100},
};

INSTANTIATE_TEST_SUITE_P(Players, SameMatches, ::testing::ValuesIn(kSides), test::NamedCase());

}  // namespace
}  // namespace pelumo
