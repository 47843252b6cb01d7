// Reading the game's ids at the game services and handing them to the hub.
#include "content/ServiceIds.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "content/TableData.h"
#include "online/GameHubAI.h"
#include "platform/Csv.h"
#include "platform/Parse.h"

namespace pelumo {

bool ParseServiceIds(std::string_view text, const std::string& fileName, int achievementCount,
                     ServiceIds& ids, std::string& error) {
    ids = ServiceIds{};
    TableData table;
    std::size_t entryColumn = 0, idColumn = 0;
    if (!table.Parse(text, fileName, error) || !table.Column("entry", entryColumn, error) ||
        !table.Column("identifier", idColumn, error)) {
        return false;
    }
    // One slot for each achievement number; an empty slot means not given yet. That works because
    // a row with an empty identifier is refused before it reaches a slot.
    std::vector<std::string> achievements(static_cast<std::size_t>(achievementCount));
    std::vector<std::string> seen;
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        const std::string& entry = table.Field(r, entryColumn);
        const std::string& id = table.Field(r, idColumn);
        if (id.empty()) {
            error = table.Where(r) + ": the entry '" + entry + "' has no identifier";
            return false;
        }
        // Identifiers must differ across the whole table, so an achievement cannot share the
        // leaderboard's either.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            error = table.Where(r) + ": the identifier '" + id + "' is given twice";
            return false;
        }
        seen.push_back(id);
        std::string* slot = nullptr;
        if (entry == "leaderboard") {
            slot = &ids.leaderboard;
        } else if (std::optional<int> n = ReadWholeNumber<int>(entry, 0, achievementCount - 1)) {
            slot = &achievements[static_cast<std::size_t>(*n)];
        } else {
            error = table.Where(r) + ": '" + entry + "' is neither 'leaderboard' nor an " +
                    "achievement number from 0 to " + std::to_string(achievementCount - 1);
            return false;
        }
        // Catches an entry repeated with a different identifier, which the search above lets
        // through.
        if (!slot->empty()) {
            error = table.Where(r) + ": the entry '" + entry + "' is there twice";
            return false;
        }
        *slot = id;
    }
    if (ids.leaderboard.empty()) {
        error = fileName + ": the leaderboard has no identifier";
        return false;
    }
    // Rows can only fill slots, so a number without a row shows up only here. The lowest missing
    // number is reported.
    for (std::size_t n = 0; n < achievements.size(); ++n) {
        if (achievements[n].empty()) {
            error = fileName + ": achievement " + std::to_string(n) + " has no identifier";
            return false;
        }
    }
    // Handed over last, so the caller never gets a partly filled list.
    ids.achievements = std::move(achievements);
    return true;
}

bool LoadServiceIds(const std::string& contentDir, int achievementCount, ServiceIds& ids,
                    std::string& error) {
    const std::string path = contentDir + "/online/services.csv";
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = path + ": cannot be opened";
        return false;
    }
    return ParseServiceIds(text, path, achievementCount, ids, error);
}

// Every hub in the list gets the same ids, replacing what it held; an empty list changes nothing.
void ApplyServiceIds(const std::vector<GameHubAI*>& hubs, const ServiceIds& ids) {
    for (GameHubAI* hub : hubs) {
        hub->achievementsMapping2 = ids.achievements;
        hub->leaderBoardID = ids.leaderboard;
    }
}

}  // namespace pelumo
