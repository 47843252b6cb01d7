// The pace of a play's consequences: at which second each conquest, fall and loss that the
// rules decided shows on the table, in which lane, and that every one of them shows exactly once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardPacing.h"
#include "content/BoardData.h"
#include "frontend/headless/LogRecorder.h"
#include "rules/Apply.h"
#include "rules/RandomPlayer.h"
#include "support/CaseNames.h"

namespace pelumo::test {
namespace {
using rules::Holder;
using rules::Side;
using Kind = BoardStep::Kind;
using Joins = std::vector<std::pair<std::string, std::string>>;

// A step as a line: "second Llane what".
std::string Describe(const rules::BoardLayout& layout, const BoardStep& step) {
    std::string what;
    switch (step.kind) {
        case Kind::Conquer:
            what = "conquer " + layout.IslandName(step.island);
            break;
        case Kind::Fall:
            what = "fall " + layout.BridgeName(step.bridge);
            break;
        case Kind::Lose:
            what = "lose " + layout.IslandName(step.island);
            break;
        case Kind::BoardHeld:
            what = "board held";
            break;
        case Kind::Close:
            what = "close";
            break;
        case Kind::Start:
            what = "start L" + std::to_string(step.started);
            break;
    }
    return std::to_string(step.second) + " L" + std::to_string(step.lane) + " " + what;
}

// A board of islands and bridges with two cards per island, and a play on it.
struct Board {
    Board(const std::vector<std::string>& islands, const Joins& joins) {
        std::string error;
        uint8_t order = 1;
        for (const std::string& island : islands) {
            EXPECT_TRUE(layout.AddIsland(island, error)) << error;
            for (int copy = 0; copy < 2; ++copy, ++order) {
                EXPECT_TRUE(layout.AddCard(rules::CardObjectName(order, island),
                                           "Card" + std::to_string(order), error))
                    << error;
            }
        }
        for (const auto& [a, b] : joins)
            EXPECT_TRUE(layout.AddBridge(a, b, error)) << error;
        state = rules::NewMatchState(layout, 1);
    }

    void Hold(Holder holder, const std::vector<std::string>& bridges) {
        for (const std::string& name : bridges)
            state.bridges[rules::Index(*layout.FindBridge(name))] = holder;
    }

    // Gives the mover a selected card of an island, from the draw pile.
    void Select(Side mover, rules::IslandId island) {
        for (rules::CardId card : layout.Cards()) {
            if (layout.IslandOfCard(card) != island || state.IsSelected(card) ||
                rules::PlaceOf(state, card) != rules::CardPlace::DrawPile)
                continue;
            std::erase(state.drawPile, card);
            state.Player(mover).hand.push_back(card);
            state.selected[rules::Index(card)] = 1;
            return;
        }
    }

    // The mover occupies (or, with two cards, destroys) a bridge; returns the paced steps.
    std::vector<std::string> Play(Side mover, const std::string& bridgeName, bool destroy = false) {
        const rules::BridgeId bridge = *layout.FindBridge(bridgeName);
        state.toMove = mover;
        Select(mover, layout.BridgeOf(bridge).island1);
        if (destroy)
            Select(mover, layout.BridgeOf(bridge).island2);
        const rules::Events events = rules::Apply(
            layout, state, destroy ? rules::Move::Destroy(bridge) : rules::Move::Occupy(bridge));
        EXPECT_NE(events.back().kind, rules::EventKind::MoveRefused) << bridgeName;
        std::vector<std::string> lines;
        for (const BoardStep& step : PaceBoardEvents(layout, state, events))
            lines.push_back(Describe(layout, step));
        return lines;
    }

    rules::BoardLayout layout;
    rules::MatchState state;
};

TEST(BoardPacing, APlayThatSetsNothingOffHasNoSteps) {
    Board board({"PELU", "QUAR", "RENO"}, {{"PELU", "QUAR"}, {"PELU", "RENO"}, {"QUAR", "RENO"}});
    EXPECT_TRUE(board.Play(Side::White, "PELUQUAR").empty());
}

// XENO (seven bridges, last in the list) is contested; YOLK is black's by two of its three
// bridges, one of them to XENO. Every other island has two bridges.
Board Contest() {
    Board board({"AMOR", "BELL", "CORA", "DUNE", "EDEN", "FERN", "GALA", "HAZE", "YOLK", "XENO"},
                {{"XENO", "AMOR"},
                 {"XENO", "BELL"},
                 {"XENO", "CORA"},
                 {"XENO", "DUNE"},
                 {"XENO", "EDEN"},
                 {"XENO", "FERN"},
                 {"XENO", "YOLK"},
                 {"YOLK", "GALA"},
                 {"YOLK", "HAZE"},
                 {"AMOR", "BELL"},
                 {"CORA", "DUNE"},
                 {"EDEN", "FERN"},
                 {"GALA", "HAZE"}});
    board.Hold(Holder::Black, {"XENOAMOR", "XENOBELL", "XENOYOLK", "YOLKGALA"});
    board.Hold(Holder::White, {"XENOCORA", "XENODUNE", "XENOEDEN"});
    return board;
}

TEST(BoardPacing, TheLastIslandsConquestFellsTheLosersBridgesASecondApartThenTheLossFollows) {
    Board board = Contest();
    // XENO is last in the list: one removal frees black's three bridges there in list order,
    // and only when it ends do the checks find that YOLK lost its majority.
    EXPECT_EQ(
        board.Play(Side::White, "XENOFERN"),
        (std::vector<std::string>{"0 L0 start L1", "0 L1 conquer XENO", "1 L1 close",
                                  "1 L1 start L2", "1 L2 fall XENOAMOR", "2 L2 close",
                                  "2 L2 fall XENOBELL", "3 L2 close", "3 L2 fall XENOYOLK",
                                  "4 L2 close", "4 L2 start L3", "4 L3 lose YOLK", "5 L3 close"}));
}

TEST(BoardPacing, ARemovalStartedAgainAtEachLaterNeutralIslandFreesTheBridgesTogether) {
    // XENO comes first; the walk goes on past five neutral islands.
    Board board({"XENO", "AMOR", "BELL", "CORA", "DUNE", "EDEN"}, {{"XENO", "AMOR"},
                                                                   {"XENO", "BELL"},
                                                                   {"XENO", "CORA"},
                                                                   {"XENO", "DUNE"},
                                                                   {"XENO", "EDEN"},
                                                                   {"AMOR", "BELL"},
                                                                   {"CORA", "DUNE"},
                                                                   {"DUNE", "EDEN"}});
    board.Hold(Holder::Black, {"XENODUNE", "XENOEDEN"});
    board.Hold(Holder::White, {"XENOAMOR", "XENOBELL"});
    EXPECT_EQ(board.Play(Side::White, "XENOCORA"),
              (std::vector<std::string>{"0 L0 start L1", "0 L1 conquer XENO", "1 L1 close",
                                        "1 L1 start L2", "1 L2 fall XENODUNE", "1 L1 start L3",
                                        "1 L3 fall XENOEDEN", "2 L2 close", "2 L3 close"}));
}

TEST(BoardPacing, ADestroyThatBreaksAMajorityLosesTheIslandAtOnce) {
    Board board({"PELU", "QUAR", "RENO", "SALT"},
                {{"PELU", "QUAR"}, {"PELU", "RENO"}, {"QUAR", "RENO"}, {"RENO", "SALT"}});
    board.Hold(Holder::Black, {"PELURENO", "QUARRENO"});
    ASSERT_EQ(rules::IslandHolder(board.layout, board.state, *board.layout.FindIsland("RENO")),
              Holder::Black);
    EXPECT_EQ(board.Play(Side::White, "QUARRENO", true),
              (std::vector<std::string>{"0 L0 start L1", "0 L1 lose RENO", "1 L1 close"}));
}

TEST(BoardPacing, BothEndsOfTheBridgeAreConqueredOneAfterTheOther) {
    Board board(
        {"AMOR", "BELL", "CORA", "DUNE", "EDEN"},
        {{"AMOR", "BELL"}, {"AMOR", "CORA"}, {"BELL", "DUNE"}, {"CORA", "EDEN"}, {"DUNE", "EDEN"}});
    board.Hold(Holder::White, {"AMORCORA", "BELLDUNE"});
    EXPECT_EQ(board.Play(Side::White, "AMORBELL"),
              (std::vector<std::string>{"0 L0 start L1", "0 L1 conquer AMOR", "1 L1 close",
                                        "1 L1 conquer BELL", "2 L1 close"}));
}

struct HeldCase {
    std::string name;
    Joins joins;
    std::vector<std::string> white;
    std::string play;
    std::vector<std::string> steps;
};
class BoardTakenWhole : public ::testing::TestWithParam<HeldCase> {};

// The board held by one player scores at every check that sees it whole, as the table's checks
// always have.
TEST_P(BoardTakenWhole, ScoresAtEveryCheckThatSeesItWhole) {
    const HeldCase& c = GetParam();
    Board board({"AMOR", "BELL", "CORA", "DUNE"}, c.joins);
    board.Hold(Holder::White, c.white);
    EXPECT_EQ(board.Play(Side::White, c.play), c.steps);
    EXPECT_EQ(board.state.ended, rules::MatchEnd::BoardHeld);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardTakenWhole,
    ::testing::Values(
        // The last island falls in the play's own check, and the walk's check sees it again.
        HeldCase{"LastIslandAtOnce",
                 {{"AMOR", "BELL"}, {"BELL", "CORA"}, {"BELL", "DUNE"}},
                 {"BELLCORA", "BELLDUNE"},
                 "AMORBELL",
                 {"0 L0 start L1", "0 L1 conquer AMOR", "0 L0 board held", "1 L1 close",
                  "1 L1 board held"}},
        // Two islands to take: the board is whole only when the walk ends.
        HeldCase{"TwoIslandsInTheWalk",
                 {{"AMOR", "BELL"}, {"AMOR", "CORA"}, {"BELL", "DUNE"}, {"CORA", "DUNE"}},
                 {"AMORCORA", "BELLDUNE", "CORADUNE"},
                 "AMORBELL",
                 {"0 L0 start L1", "0 L1 conquer AMOR", "1 L1 close", "1 L1 conquer BELL",
                  "2 L1 close", "2 L1 board held"}}),
    [](const auto& test) { return test.param.name; });

// Every play of many random matches on the shipped board: each conquest, fall and loss of the
// rules shows once, each step that holds the match is closed a second later in its lane, a lane
// starts before its steps, and nothing is left for the end.
TEST(BoardPacing, EveryConsequenceOfRandomMatchesShowsOnceAndEveryHoldEnds) {
    BoardData shipped;
    std::string error;
    ASSERT_TRUE(LoadBoardData(PELUMO_SOURCE_CONTENT_DIR, shipped, error)) << error;
    const rules::BoardLayout& layout = *shipped.layout;
    LogRecorder log;
    int plays = 0, paced = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        rules::MatchState state = rules::NewMatchState(layout, seed);
        rules::Events events;
        rules::StartMatch(layout, state, events);
        rules::Random players[2] = {rules::Random(seed * 2 + 1), rules::Random(seed * 2 + 2)};
        while (state.ended == rules::MatchEnd::None) {
            const rules::Action action =
                rules::ChooseRandomAction(layout, state, players[rules::Index(state.toMove)]);
            ASSERT_FALSE(action.Empty());
            for (const rules::Move& move : action) {
                events.clear();
                rules::Apply(layout, state, move, events);
                if (move.kind != rules::MoveKind::Occupy && move.kind != rules::MoveKind::Destroy)
                    continue;
                ++plays;
                const std::vector<BoardStep> steps = PaceBoardEvents(layout, state, events);
                paced += steps.empty() ? 0 : 1;
                std::map<std::pair<int, int>, int> wanted, shown;
                for (const rules::Event& event : events) {
                    if (event.kind == rules::EventKind::IslandConquered)
                        ++wanted[{0, rules::Index(event.island)}];
                    if (event.kind == rules::EventKind::IslandLost)
                        ++wanted[{2, rules::Index(event.island)}];
                    if (event.kind == rules::EventKind::BridgeFreed &&
                        event.freedBy == rules::FreedBy::Conquest)
                        ++wanted[{1, rules::Index(event.bridge)}];
                }
                std::map<int, std::vector<const BoardStep*>> lanes;
                std::vector<bool> started(steps.size() + 1, false);
                started[0] = true;
                for (const BoardStep& step : steps) {
                    ASSERT_TRUE(started[static_cast<size_t>(step.lane)]) << "seed " << seed;
                    if (step.kind == Kind::Start)
                        started[static_cast<size_t>(step.started)] = true;
                    if (step.kind == Kind::Conquer)
                        ++shown[{0, rules::Index(step.island)}];
                    if (step.kind == Kind::Lose)
                        ++shown[{2, rules::Index(step.island)}];
                    if (step.kind == Kind::Fall)
                        ++shown[{1, rules::Index(step.bridge)}];
                    lanes[step.lane].push_back(&step);
                }
                EXPECT_EQ(shown, wanted) << "seed " << seed;
                for (const auto& [lane, laneSteps] : lanes) {
                    for (size_t k = 0; k < laneSteps.size(); ++k) {
                        const BoardStep& step = *laneSteps[k];
                        if (step.kind != Kind::Conquer && step.kind != Kind::Fall &&
                            step.kind != Kind::Lose)
                            continue;
                        ASSERT_LT(k + 1, laneSteps.size()) << "seed " << seed;
                        EXPECT_EQ(laneSteps[k + 1]->kind, Kind::Close) << "seed " << seed;
                        EXPECT_EQ(laneSteps[k + 1]->task, step.task) << "seed " << seed;
                        EXPECT_EQ(laneSteps[k + 1]->second, step.second + 1) << "seed " << seed;
                    }
                }
            }
        }
    }
    EXPECT_GT(paced, plays / 10) << "too few plays set anything off to be telling";
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

}  // namespace
}  // namespace pelumo::test
