// Checks the shipped archipelago: island names, positions, and how the bridges join and are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "Geometry.h"
#include "ShippedContent.h"

namespace pelumo {
namespace {

using BoardLayout = ShippedContent;

// Gives an island's centre on the table.
TablePoint Centre(const IslandData& island) {
    // Distances on the board are measured in the x-z plane, so the island's z becomes the point's
    // second coordinate.
    return {island.x, island.z};
}

// Finds an island by name; null when the board lacks it.
const IslandData* FindIsland(const BoardData& board, const std::string& name) {
    // The result points into the board's own list. It holds only as long as that list is
    // unchanged, and two lookups of one name give the same address, which the crossing test uses
    // to find a shared island.
    for (const IslandData& island : board.islands) {
        if (island.name == name)
            return &island;
    }
    return nullptr;
}

// Gives a bridge as "AAAA-BBBB" for failure messages.
std::string Label(const BridgeData& bridge) {
    return bridge.island1 + "-" + bridge.island2;
}

TEST_F(BoardLayout, IslandsAreTheTwelveOfTheSceneInOrder) {
    const std::vector<std::string> expected = {"PELU", "DUDA", "JOJO", "KIMO", "TAVA", "RONI",
                                               "SEBA", "MAKO", "LIRA", "NUFA", "WEPO", "ZOKI"};
    // Stops the test on a different size, because the loop below indexes the board's list by the
    // expected length and would read past the end of a shorter one.
    ASSERT_EQ(Board().islands.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Board().islands[i].name, expected[i]) << "island list position " << i;
    }
}

TEST_F(BoardLayout, IslandNamesHaveFourCharactersAndAreDistinct) {
    std::set<std::string> seen;
    for (const IslandData& island : Board().islands) {
        SCOPED_TRACE(island.name);
        // Other checks build on this length: the second name in a bridge's name starts at 4 and
        // the whole name has 8 characters.
        EXPECT_EQ(island.name.size(), 4u);
        EXPECT_TRUE(seen.insert(island.name).second) << "listed twice";
    }
}

// An island name may only be found at the start or right after the joint of two names, so a
// bridge named after its islands names no third island and a pair written together reads back.
TEST_F(BoardLayout, NoIslandNameOccursAcrossTheJointOfTwoNames) {
    // Both loops run over the full list, so each pair is tried in both orders: PELUDUDA and
    // DUDAPELU have different joints.
    for (const IslandData& first : Board().islands) {
        for (const IslandData& second : Board().islands) {
            if (first.name == second.name)
                continue;
            const std::string joined = first.name + second.name;
            SCOPED_TRACE(joined);
            for (const IslandData& other : Board().islands) {
                // Searching on from at + 1 also finds matches that overlap the last one. In
                // PELUDUDA, PELU is found at 0 and DUDA at 4, which is allowed; an island called
                // LUDU would be found at 2 and fail.
                for (std::size_t at = joined.find(other.name); at != std::string::npos;
                     at = joined.find(other.name, at + 1)) {
                    EXPECT_TRUE(at == 0 || at == 4) << other.name << " found at " << at;
                }
            }
        }
    }
}

// Finding an island in a bridge's name and comparing it with the bridge's two islands must agree.
TEST_F(BoardLayout, BridgeNamesNameExactlyTheirTwoIslands) {
    for (const BridgeData& bridge : Board().bridges) {
        SCOPED_TRACE(Label(bridge));
        EXPECT_EQ(bridge.Name(), bridge.island1 + bridge.island2);
        EXPECT_EQ(bridge.Name().size(), 8u);
        for (const IslandData& island : Board().islands) {
            // For the bridge PELUDUDA both ways must say yes for PELU and DUDA and no for the
            // other ten islands.
            const bool byName = bridge.Name().find(island.name) != std::string::npos;
            const bool byField = bridge.island1 == island.name || bridge.island2 == island.name;
            EXPECT_EQ(byName, byField) << island.name;
        }
    }
}

TEST_F(BoardLayout, IslandCentresLieOnTheBoardArea) {
    for (const IslandData& island : Board().islands) {
        SCOPED_TRACE(island.name);
        // These limits match the clearances in the next test: an x of 4.0 is 1.8 from the right
        // hand's line at 5.8, and a z of -4.0 is 1.9 from the open row's line at -5.9.
        EXPECT_GE(island.x, -4.0f);
        EXPECT_LE(island.x, 4.0f);
        EXPECT_GE(island.z, -4.0f);
        EXPECT_LE(island.z, 3.4f);
    }
}

// The hands, the open row and the two piles lie around the board; no island may sit under them.
TEST_F(BoardLayout, IslandsKeepClearOfHandsRowAndPiles) {
    const std::vector<std::pair<std::string, TablePoint>> piles = {{"draw pile", {-2.0, -6.15}},
                                                                   {"discard pile", {-4.4, -6.1}}};
    for (const IslandData& island : Board().islands) {
        SCOPED_TRACE(island.name);
        // The hands and the open row are treated as lines along the table's edges, so one
        // coordinate decides; the piles are single points and need the full distance.
        EXPECT_GE(std::abs(island.x - 5.8f), 1.8f) << "right hand";
        EXPECT_GE(std::abs(island.x + 5.8f), 1.8f) << "left hand";
        EXPECT_GE(island.z + 5.9f, 1.9f) << "open row";
        for (const auto& [name, where] : piles) {
            EXPECT_GE(Distance(Centre(island), where), 2.0) << name;
        }
    }
}

TEST_F(BoardLayout, IslandCentresAreAtLeastTwoApart) {
    const auto& islands = Board().islands;
    for (std::size_t i = 0; i < islands.size(); ++i) {
        // Starting at i + 1 takes each pair once and never measures an island against itself,
        // which would give 0.
        for (std::size_t j = i + 1; j < islands.size(); ++j) {
            SCOPED_TRACE(islands[i].name + "-" + islands[j].name);
            EXPECT_GE(Distance(Centre(islands[i]), Centre(islands[j])), 2.0);
        }
    }
}

TEST_F(BoardLayout, AtlasCellsAreDistinctAndInsideTheAtlas) {
    std::set<std::pair<int, int>> cells;
    for (const IslandData& island : Board().islands) {
        SCOPED_TRACE(island.name);
        EXPECT_GE(island.atlasColumn, 0);
        // Four columns and three rows make twelve cells, so twelve islands with distinct cells
        // fill the atlas exactly.
        EXPECT_LE(island.atlasColumn, 3);
        EXPECT_GE(island.atlasRow, 0);
        EXPECT_LE(island.atlasRow, 2);
        EXPECT_TRUE(cells.insert({island.atlasColumn, island.atlasRow}).second) << "cell shared";
    }
}

TEST_F(BoardLayout, BridgesJoinTwoListedIslandsAndAreListedOnce) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const BridgeData& bridge : Board().bridges) {
        SCOPED_TRACE(Label(bridge));
        EXPECT_NE(FindIsland(Board(), bridge.island1), nullptr) << bridge.island1 << " unknown";
        EXPECT_NE(FindIsland(Board(), bridge.island2), nullptr) << bridge.island2 << " unknown";
        EXPECT_NE(bridge.island1, bridge.island2) << "joins an island to itself";
        // Puts the two names in alphabetical order, so PELU-DUDA and DUDA-PELU give the same key
        // and count as one bridge listed twice. The pair only refers to the bridge's own strings;
        // the set stores copies.
        const auto key = std::minmax(bridge.island1, bridge.island2);
        EXPECT_TRUE(seen.insert({key.first, key.second}).second) << "listed twice";
    }
}

TEST_F(BoardLayout, BridgeCountSuitsTwelveIslands) {
    // With twelve islands and two ends to a bridge, 18 bridges mean 3 per island on average and 26
    // mean about 4.3.
    EXPECT_GE(Board().bridges.size(), 18u);
    EXPECT_LE(Board().bridges.size(), 26u);
}

TEST_F(BoardLayout, EveryIslandHasTwoToFiveBridges) {
    int withThree = 0;
    int ends = 0;
    for (const IslandData& island : Board().islands) {
        SCOPED_TRACE(island.name);
        const int count = BridgeCount(Board(), island.name);
        EXPECT_GE(count, 2);
        EXPECT_LE(count, 5);
        if (count == 3)
            ++withThree;
        ends += count;
    }
    // The computer opponent weighs islands of exactly three bridges; the board must offer some.
    EXPECT_GE(withThree, 3);
    // A bridge between two listed islands is counted once at each end, so 20 bridges must give 40.
    // An end that names an unlisted island is counted nowhere and makes the sum fall short.
    EXPECT_EQ(ends, 2 * static_cast<int>(Board().bridges.size())) << "a bridge names no island";
}

TEST_F(BoardLayout, EveryIslandCanBeReachedOverBridges) {
    // The search starts from the first island, and front() on an empty list is undefined.
    ASSERT_FALSE(Board().islands.empty());
    std::set<std::string> reached = {Board().islands.front().name};
    // One pass is not enough, because a bridge may be listed before the one that leads to it. With
    // B-C listed before A-B and a start at A, the first pass reaches B and the second C. A pass
    // that adds nothing ends the loop, and as names are only ever added, that must come.
    for (bool grew = true; grew;) {
        grew = false;
        for (const BridgeData& bridge : Board().bridges) {
            const bool has1 = reached.count(bridge.island1) > 0;
            const bool has2 = reached.count(bridge.island2) > 0;
            // Exactly one end reached means the bridge leads somewhere new; with both or neither
            // reached there is nothing to add yet.
            if (has1 != has2) {
                reached.insert(has1 ? bridge.island2 : bridge.island1);
                grew = true;
            }
        }
    }
    for (const IslandData& island : Board().islands) {
        EXPECT_EQ(reached.count(island.name), 1u) << island.name << " cannot be reached";
    }
}

// Bridges are drawn straight from centre to centre; each must be short and pass no other island.
TEST_F(BoardLayout, BridgesJoinNeighboursAndPassNoOtherIsland) {
    for (const BridgeData& bridge : Board().bridges) {
        SCOPED_TRACE(Label(bridge));
        const IslandData* a = FindIsland(Board(), bridge.island1);
        const IslandData* b = FindIsland(Board(), bridge.island2);
        // The centres below are read through these pointers, so an unknown name must end the test
        // here.
        ASSERT_TRUE(a && b);
        EXPECT_LE(Distance(Centre(*a), Centre(*b)), 3.6);
        for (const IslandData& other : Board().islands) {
            // The bridge's own islands lie on the segment's ends, at distance 0, and would always
            // fail.
            if (other.name == a->name || other.name == b->name)
                continue;
            // Measured to the segment and not to the endless line through it, so an island that
            // lies in line beyond one end is judged by its distance to that end.
            EXPECT_GE(DistanceToSegment(Centre(other), Centre(*a), Centre(*b)), 0.9)
                << "passes " << other.name;
        }
    }
}

// The board must be drawable without one bridge crossing, touching or running along another.
TEST_F(BoardLayout, BridgesNeitherCrossNorOverlap) {
    const auto& bridges = Board().bridges;
    for (std::size_t i = 0; i < bridges.size(); ++i) {
        for (std::size_t j = i + 1; j < bridges.size(); ++j) {
            const BridgeData& p = bridges[i];
            const BridgeData& q = bridges[j];
            SCOPED_TRACE(Label(p) + " and " + Label(q));
            const IslandData* a = FindIsland(Board(), p.island1);
            const IslandData* b = FindIsland(Board(), p.island2);
            const IslandData* c = FindIsland(Board(), q.island1);
            const IslandData* d = FindIsland(Board(), q.island2);
            ASSERT_TRUE(a && b && c && d);
            const std::set<std::string> ends = {a->name, b->name, c->name, d->name};
            // Four different names mean the bridges share no island. Crossing or touching segments
            // are 0 apart, so a gap above 0.3 rules out both. Bridges with a shared island always
            // meet there, which is why they are judged by angle instead.
            if (ends.size() == 4) {
                EXPECT_GT(SegmentDistance(Centre(*a), Centre(*b), Centre(*c), Centre(*d)), 0.3);
                continue;
            }
            // Two bridges from one island must leave it in clearly different directions.
            const IslandData* shared = (a == c || a == d) ? a : b;
            // Picks the end of each bridge that is not shared. For PELU-DUDA and JOJO-PELU the
            // shared island is PELU, far1 is DUDA and far2 is JOJO.
            const IslandData* far1 = shared == a ? b : a;
            const IslandData* far2 = (c == shared) ? d : c;
            const double angle1 = std::atan2(far1->z - shared->z, far1->x - shared->x);
            const double angle2 = std::atan2(far2->z - shared->z, far2->x - shared->x);
            double between = std::abs(angle1 - angle2) * 180.0 / std::numbers::pi;
            // atan2 gives angles from -180 to 180, so directions close together can differ by
            // almost a full turn: 170 and -170 are 340 apart by subtraction but really 20.
            if (between > 180.0)
                between = 360.0 - between;
            // Two bridges between the same pair of islands would have an angle of 0 and fail here
            // too.
            EXPECT_GT(between, 15.0) << "from " << shared->name;
        }
    }
}

TEST(BridgeCount, CountsBridgesAtEitherEnd) {
    BoardData board;
    // Only bridges are filled in, as BridgeCount goes by the names in them and needs no list of
    // islands. AAAA stands first in one bridge and second in another, so a count of one end alone
    // would give 1.
    board.bridges = {{"AAAA", "BBBB"}, {"CCCC", "AAAA"}, {"BBBB", "CCCC"}};
    EXPECT_EQ(BridgeCount(board, "AAAA"), 2);
    EXPECT_EQ(BridgeCount(board, "BBBB"), 2);
    // A name that no bridge mentions counts as 0 and is not an error.
    EXPECT_EQ(BridgeCount(board, "DDDD"), 0);
    // The name keeps the order in which the bridge lists its islands; it is not sorted.
    EXPECT_EQ(board.bridges[1].Name(), "CCCCAAAA");
}

}  // namespace
}  // namespace pelumo
