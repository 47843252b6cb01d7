// The ids that the game services issued for the game: one per achievement and one for the
// rating leaderboard, read from content/online/services.csv.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

class GameHubAI;

// The game's ids at the game services.
struct ServiceIds {
    // By the game's achievement numbers, 0 first.
    std::vector<std::string> achievements;
    std::string leaderboard;
};

// Parses the table (entry, identifier): "leaderboard" once, and every achievement number from 0
// to `achievementCount` - 1 once, each with an id of its own. False with "file:line: problem".
bool ParseServiceIds(std::string_view text, const std::string& fileName, int achievementCount,
                     ServiceIds& ids, std::string& error);
// Reads content/online/services.csv below `contentDir` and parses it as above.
bool LoadServiceIds(const std::string& contentDir, int achievementCount, ServiceIds& ids,
                    std::string& error);
// Gives the scene's game-services hubs their ids.
void ApplyServiceIds(const std::vector<GameHubAI*>& hubs, const ServiceIds& ids);

}  // namespace pelumo
