// Checks where the islands' names and the bridges' flags are placed on small boards: each stays in
// its middle unless a name would cover a flag there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/BoardPlaces.h"

namespace pelumo {
namespace {

struct Island {
    std::string name;
    float x, z;
};

BoardData Board(const std::vector<Island>& islands,
                const std::vector<std::pair<std::string, std::string>>& bridges) {
    BoardData board;
    for (const Island& island : islands) {
        IslandData data;
        data.name = island.name;
        data.x = island.x;
        data.z = island.z;
        board.islands.push_back(data);
    }
    for (const auto& [first, second] : bridges) {
        BridgeData data;
        data.island1 = first;
        data.island2 = second;
        board.bridges.push_back(data);
    }
    return board;
}

// Returns the area of the flag of the board's first bridge that lies under the first island's
// name, as they are placed.
float FirstFlagUnderFirstName(const BoardData& board) {
    const IslandData &a = board.islands[0], &b = board.islands[1];
    const float dx = b.x - a.x, dz = b.z - a.z, distance = std::hypot(dx, dz);
    const float along = board.bridges[0].flagShift;
    const float flagX = (a.x + b.x) / 2 + along * dx / distance;
    const float flagZ = (a.z + b.z) / 2 + along * dz / distance;
    const float nameX = a.x + a.nameShift, nameZ = a.z - kNameAhead;
    const float half = kFlagSize / 2;
    const float across = std::min(flagX + half, nameX + kNamePlateHalfWidth) -
                         std::max(flagX - half, nameX - kNamePlateHalfWidth);
    const float ahead = std::min(flagZ + half, nameZ + kNamePlateHalfLength) -
                        std::max(flagZ - half, nameZ - kNamePlateHalfLength);
    return std::max(0.0f, across) * std::max(0.0f, ahead);
}

TEST(BoardPlaces, NamesAndFlagsStayInTheMiddleWhereNoNameCoversAFlag) {
    BoardData board = Board({{"AAAA", 0, 0}, {"BBBB", 4, 0}, {"CCCC", 8, 0.5f}},
                            {{"AAAA", "BBBB"}, {"BBBB", "CCCC"}});
    PlaceNamesAndFlags(board);
    for (const IslandData& island : board.islands)
        EXPECT_EQ(island.nameShift, 0) << island.name;
    for (const BridgeData& bridge : board.bridges)
        EXPECT_EQ(bridge.flagShift, 0) << bridge.Name();
}

TEST(BoardPlaces, AFlagUnderTheNameAboveItMovesAlongItsPlanksAndTheNameStays) {
    // The bridge runs straight down from AAAA, whose name lies across its middle.
    BoardData board = Board({{"AAAA", 0, 2}, {"BBBB", 0, -1}}, {{"AAAA", "BBBB"}});
    ASSERT_GT(FirstFlagUnderFirstName(board), 0.1f * kFlagSize * kFlagSize);
    PlaceNamesAndFlags(board);
    EXPECT_EQ(board.islands[0].nameShift, 0);
    EXPECT_GT(board.bridges[0].flagShift, 0) << "towards BBBB, away from the name";
    EXPECT_LT(board.bridges[0].flagShift, PlankLength(3) / 2) << "still on the planks";
    EXPECT_EQ(FirstFlagUnderFirstName(board), 0);
}

TEST(BoardPlaces, ANameMovesSidewaysOffAFlagThatCannotLeaveIt) {
    // Too short a bridge for its flag to step from under AAAA's name.
    BoardData board = Board({{"AAAA", 0, 1.6f}, {"BBBB", 0, -0.4f}}, {{"AAAA", "BBBB"}});
    const float unmoved = FirstFlagUnderFirstName(board);
    PlaceNamesAndFlags(board);
    EXPECT_NE(board.islands[0].nameShift, 0);
    EXPECT_LE(std::abs(board.islands[0].nameShift), 0.6f) << "still under its island";
    EXPECT_LT(FirstFlagUnderFirstName(board), unmoved);
}

}  // namespace
}  // namespace pelumo
