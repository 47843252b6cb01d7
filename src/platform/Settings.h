// The stored settings: the game's only persistent state, integers and texts by key.
#pragma once

#include <cstdint>
#include <string>

namespace pelumo {

// A store of settings by key; each value keeps its kind (integer or text).
class Settings {
  public:
    // Releases the store.
    virtual ~Settings() = default;
    // Tells whether `key` holds a value of either kind.
    virtual bool Has(const std::string& key) const = 0;
    // Gives the integer under `key`, or `fallback` when absent or stored as text.
    virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
    // Gives the text under `key`, or `fallback` when absent or stored as an integer.
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    // Stores an integer under `key`, replacing any value.
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    // Stores a text under `key`, replacing any value.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Removes `key`; removing an absent key does nothing.
    virtual void Delete(const std::string& key) = 0;
    // Makes everything durable now (called when the app goes to the background).
    virtual void Flush() {}

    // Opens a group of changes that reach the store as one: reads see every change at once,
    // and the store takes all of them or none when the group is committed. Groups may nest;
    // only the outermost commit writes. Use SettingsGroup rather than calling these directly.
    virtual void BeginGroup() = 0;
    // Writes the changes of the outermost group, all together.
    virtual void CommitGroup() = 0;
    // Tells whether the last write could not be stored (a full disk, say); the values are kept
    // for the session all the same. A write that succeeds clears it.
    virtual bool WriteFailing() const { return false; }
};

// Keeps every change made while it lives in one group of the store (Settings::BeginGroup), so
// that a crash leaves all of them or none: what a match end records goes through one.
class SettingsGroup {
  public:
    // Opens the group.
    explicit SettingsGroup(Settings& settings) : settings_(settings) { settings_.BeginGroup(); }
    // Commits the group.
    ~SettingsGroup() { settings_.CommitGroup(); }
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;

  private:
    Settings& settings_;
};

}  // namespace pelumo
