// The saved-state text of a game, written from the match as the rules hold it and the table's
// looks: the records of the nine saved groups in their order, each record's entries as the
// game has always written them. What follows from the rules' state (an island's holder and
// counters, a card's name, place and status, the players' counts of selected cards) is worked
// out from it, so a text that disagrees with itself cannot be written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "rules/BoardLayout.h"
#include "state/SavedGame.h"

namespace pelumo {

class SavedTable;

// Writes the records of `game` after the first `written` characters of `text`, the rest of
// which is room to write into, and moves `written` on past them: every group's, or only those
// of the group of the class `onlyType` ("BridgeAI"). Returns false when a group could not be
// written whole (an object lies in nothing that must lie in something, the controller has no
// players to move): its records stop there, and `report` hears why; the following groups are
// written all the same.
bool WriteSavedGame(SavedTable& table, const rules::BoardLayout& layout, const SavedGame& game,
                    std::string& text, size_t& written,
                    const std::function<void(const std::string&)>& report,
                    std::string_view onlyType = {});

}  // namespace pelumo
