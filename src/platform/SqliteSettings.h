// The real settings store: one SQLite file in the player's data folder, written in transactions.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/MemorySettings.h"
#include "platform/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pelumo {

// Settings kept in an SQLite file; every change is its own transaction, and a group of changes
// (Settings::BeginGroup) is one transaction, so a crash leaves the old or the new values. Reads
// come from a copy in memory.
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
    // Opens a group: its changes wait for the outermost commit.
    void BeginGroup() override;
    // Writes the group's changes in one transaction: the file takes all of them or none.
    void CommitGroup() override;
    // Tells whether the last write failed.
    bool WriteFailing() const override { return writeFailing_; }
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
    // One change on its way to the file: a value to store, or none to remove the key.
    struct Change {
        std::string key;
        std::optional<SettingValue> value;
    };
    // Sends a change to the file at once, or keeps it for the group's commit.
    void Write(const std::string& key, std::optional<SettingValue> value);
    // Writes changes in one transaction; logs a failure and leaves the file as it was.
    bool WriteInTransaction(const std::vector<Change>& changes);
    // Binds and runs one change inside the open transaction; returns SQLite's result, sets
    // `refused` when SQLite would not take the value at all and `message` to what went wrong.
    int RunChange(const Change& change, bool& refused, std::string& message);
    // Binds the key of a change; false when SQLite refuses it.
    bool BindKey(sqlite3_stmt* statement, const std::string& key);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::map<std::string, SettingValue> cache_;
    bool writeFailureLogged_ = false;
    bool writeFailing_ = false;
    // The open groups, and the changes waiting for the outermost one's commit.
    int32_t groupDepth_ = 0;
    std::vector<Change> pending_;
};

}  // namespace pelumo
