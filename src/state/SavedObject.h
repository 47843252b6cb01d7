// What every object of the saved state offers: its record, and its restoring from one.
#pragma once

#include <optional>

#include "state/PropertyRecord.h"
#include "state/RecordWriter.h"

namespace pelumo {

// A saved class: the match controller, the players, cards, bridges, highlights, islands, the
// draw pile, the round results and the campaign dialog.
class SavedObject {
  public:
    virtual ~SavedObject() = default;
    // Writes the record of the object's state; returns false when it cannot be written (the
    // caller then takes back what was written).
    virtual bool WriteRecord(RecordWriter& record) = 0;
    // Restores the object from a record whose values are texts; returns whether every value
    // was restored (false when a required key is missing or a value cannot be read).
    virtual bool Deserialize(const PropertyRecord& Props) = 0;

    // Returns the record of the object's state as a load reads it, or none when it cannot be
    // written.
    std::optional<PropertyRecord> Serialize();
    // Returns the texts of the vectors of the object's last saved record, which the next save
    // copies where their values are the same.
    KeptVectorTexts& SavedVectorTexts() { return savedVectorTexts_; }

  private:
    KeptVectorTexts savedVectorTexts_;
};

}  // namespace pelumo
