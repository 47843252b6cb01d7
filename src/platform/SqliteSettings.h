// The real settings store: one SQLite file in the player's data folder, written in transactions.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/MemorySettings.h"
#include "platform/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pelumo {

// Settings kept in an SQLite file; every change is its own transaction, so a crash leaves the
// old or the new value. Reads come from a copy in memory.
class SqliteSettings final : public Settings {
  public:
    // Opens or creates the file at `path` (and its folders). A file whose index alone is
    // damaged gets its index rebuilt; any other damaged file is moved aside to `<path>.damaged`
    // (or `.damaged.2`, `.damaged.3`, ... when earlier ones are there) and replaced by a fresh
    // store.
    explicit SqliteSettings(std::string path);
    // Closes the file.
    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    // Tells whether the file is in use; when false the store works in memory only.
    bool IsOpen() const;
    // Gives the file's path.
    const std::string& Path() const { return path_; }

    // Tells whether `key` holds a value of either kind.
    bool Has(const std::string& key) const override;
    // Gives the integer under `key`, or `fallback` when absent or stored as text.
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
    // Gives the text under `key`, or `fallback` when absent or stored as an integer.
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    // Stores an integer under `key` and commits it.
    void SetInt(const std::string& key, int32_t value) override;
    // Stores a text under `key` and commits it.
    void SetString(const std::string& key, const std::string& value) override;
    // Removes `key` and commits it.
    void Delete(const std::string& key) override;
    // Makes everything durable now.
    void Flush() override;
    // Sets the largest text, in bytes, that the file takes (SQLite's own limit is a billion);
    // a larger one is refused with a log line and the file keeps the last value it stored.
    void LimitValueSize(int bytes);

  private:
    // Result of one attempt to open the file.
    enum class OpenResult { Ok, Damaged, Unusable };

    // Opens the file, checks its layout and reads every value; `reason` says what failed.
    OpenResult TryOpen(std::string& reason);
    // Runs the full integrity check, and rebuilds the index when only the index is wrong.
    OpenResult CheckIntegrity(std::string& reason);
    // Collects what the integrity check finds wrong; returns SQLite's result of running it.
    int IntegrityProblems(std::vector<std::string>& problems);
    // Reads every stored value into the cache.
    bool LoadAll(std::string& reason);
    // Prepares the statements used by every change.
    bool Prepare(std::string& reason);
    // Closes the file and forgets the prepared statements.
    void Close();
    // Moves the damaged file and its journal aside to `target`; false when it could not.
    bool MoveAside(std::string& target, std::string& reason);
    // Returns the first name for a damaged copy that no earlier damaged copy has taken.
    std::string FreeDamagedName() const;
    // Binds the key of a change; false when SQLite refuses it.
    bool BindKey(sqlite3_stmt* statement, const std::string& key);
    // Logs a change that SQLite refused to take and drops it, leaving the file as it was.
    void Refuse(sqlite3_stmt* statement, const std::string& key);
    // Runs a bound statement inside its own transaction; logs a failure.
    bool RunInTransaction(sqlite3_stmt* statement, const std::string& key);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::map<std::string, SettingValue> cache_;
    bool writeFailureLogged_ = false;
};

}  // namespace pelumo
