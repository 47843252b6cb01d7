// Settings kept in memory only, for tests and for a store whose file could not be opened.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/Settings.h"

namespace pelumo {

// One stored value: an integer or a text.
using SettingValue = std::variant<int32_t, std::string>;

// A settings store that forgets everything when it is destroyed.
class MemorySettings final : public Settings {
  public:
    // Tells whether `key` holds a value of either kind.
    bool Has(const std::string& key) const override;
    // Gives the integer under `key`, or `fallback` when absent or stored as text.
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
    // Gives the text under `key`, or `fallback` when absent or stored as an integer.
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    // Stores an integer under `key`.
    void SetInt(const std::string& key, int32_t value) override;
    // Stores a text under `key`.
    void SetString(const std::string& key, const std::string& value) override;
    // Removes `key`.
    void Delete(const std::string& key) override;
    // Opens a group of changes that count as one write.
    void BeginGroup() override;
    // Closes the group: its changes, made at once, count as one write.
    void CommitGroup() override;

    // Returns how many writes reached the store: one per change made outside a group, and one
    // per group that changed anything.
    int32_t Writes() const { return writes_; }

  private:
    // Counts a change: one write of its own outside a group, part of the group's inside one.
    void Changed();

    std::map<std::string, SettingValue> values_;
    int32_t groupDepth_ = 0;
    bool groupChanged_ = false;
    int32_t writes_ = 0;
};

}  // namespace pelumo
