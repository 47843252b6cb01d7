// Building the board the computer walks.
#include "rules/ComputerView.h"

namespace pelumo::rules {

int32_t ComputerBoard::IslandNamed(std::string_view name) const {
    for (size_t i = 0; i < islandNames.size(); ++i) {
        if (islandNames[i] == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ComputerBoard::AddIsland(std::string_view name) {
    int32_t island = IslandNamed(name);
    if (island < 0) {
        island = static_cast<int32_t>(islandNames.size());
        islandNames.emplace_back(name);
        bridgesAt.emplace_back();
    }
    return island;
}

void ComputerBoard::AddBridge(std::string_view island1, std::string_view island2) {
    const int32_t bridge = static_cast<int32_t>(islandsOf.size());
    const std::array<int32_t, 2> islands{AddIsland(island1), AddIsland(island2)};
    islandsOf.push_back(islands);
    bridgesAt[static_cast<size_t>(islands[0])].push_back(bridge);
    if (islands[1] != islands[0])
        bridgesAt[static_cast<size_t>(islands[1])].push_back(bridge);
}

}  // namespace pelumo::rules
