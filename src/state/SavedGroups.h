// The nine groups of the saved state, in the order in which a save writes them and a load
// restores them: the controller names the players to move, the players settle who is local,
// the cards' restoring depends on that, and so on to the campaign.
#pragma once

#include <string_view>
#include <vector>

namespace pelumo {

class GameObject;
class SavedObject;

// One group: the tag of its objects and the class that each of them saves.
struct SavedGroup {
    std::string_view tag;
    std::string_view type;
    // Returns the object's saved part of the group's class, or none.
    SavedObject* (*part)(GameObject& object);
};

// Returns the groups in writing order.
const std::vector<SavedGroup>& SavedGroups();
// Returns the group of a class name, or none.
const SavedGroup* SavedGroupOfType(std::string_view type);

}  // namespace pelumo
