// A property record: the flat table of keys and value texts through which one saved object
// writes its state and restores itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "match/GameTypes.h"
#include "platform/Math.h"

namespace pelumo {

// Keys and their values as text, in the order they were first set. Readers never depend on the
// order; a key appears once.
class PropertyRecord {
  public:
    using Entry = std::pair<std::string, std::string>;

    // Sets a text value (replacing an older value of the key).
    void SetText(std::string_view key, std::string_view value);
    // Sets a whole number.
    void SetInt(std::string_view key, int32_t value);
    // Sets a flag ("True" or "False").
    void SetBool(std::string_view key, bool value);
    // Sets a match mode by its name.
    void SetMode(std::string_view key, GameMode value);
    // Sets a vector ("(x,y,z)").
    void SetVector(std::string_view key, const Vec3& value);

    // Returns whether the record holds the key.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // Returns the value text of the key, or none.
    const std::string* Find(std::string_view key) const;
    // Returns the value text of the key; throws RecordError when the record lacks it.
    const std::string& Text(std::string_view key) const;
    // Reads the key's value as a whole number (RecordError when missing or unreadable).
    int32_t Int(std::string_view key) const;
    // Reads the key's value as a flag (RecordError when missing or neither "True" nor "False").
    bool Bool(std::string_view key) const;
    // Reads the key's value as a vector (RecordError when missing or unreadable).
    Vec3 Vector(std::string_view key) const;
    // Reads the key's value as a match mode (RecordError when missing or unknown).
    GameMode Mode(std::string_view key) const;

    // Returns the entries in the order they were set.
    const std::vector<Entry>& Entries() const { return entries_; }
    // Returns whether the record holds no entry.
    bool Empty() const { return entries_.empty(); }

  private:
    // Returns the place of the key in entries_, or entries_.size() when absent.
    size_t IndexOf(std::string_view key) const;

    std::vector<Entry> entries_;
    // Places of the keys, kept only once a record grows long (a damaged text can hold a record
    // of millions of entries; the game's own records hold a handful).
    std::unordered_map<std::string, size_t> index_;
};

// Writes a record's text: "key:value" entries joined by "|"; an empty record is "".
std::string RecordText(const PropertyRecord& record);
// Returns whether the record holds every key of the list (an empty list: true).
bool HasAllKeys(const std::vector<std::string_view>& keys, const PropertyRecord& record);

}  // namespace pelumo
