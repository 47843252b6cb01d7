// What every object of the saved state offers: its restoring from its record, and the record a
// save of the game as it stands writes for it.
#pragma once

#include <optional>

#include "state/PropertyRecord.h"

namespace pelumo {

// A saved class: the match controller, the players, cards, bridges, highlights, islands, the
// draw pile, the round results and the campaign dialog. A save writes their records from the
// match as the rules hold it and from the table's looks (state/SavedGameText.h).
class SavedObject {
  public:
    virtual ~SavedObject() = default;
    // Restores the object from a record whose values are texts; returns whether every value
    // was restored (false when a required key is missing or a value cannot be read).
    virtual bool Deserialize(const PropertyRecord& Props) = 0;

    // Returns the object's record as a save of the game as it stands writes it and a load reads
    // it, or none when the save cannot write it.
    std::optional<PropertyRecord> Serialize();
};

}  // namespace pelumo
