// Keeps the stored settings in one SQLite file, one transaction per change or group of changes,
// with a read cache.
#include "platform/SqliteSettings.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace pelumo {
namespace {

// How a row says which column holds its value.
constexpr int kKindInt = 1;
constexpr int kKindText = 2;

std::string ErrorText(sqlite3* db) {
    return db != nullptr ? std::string(sqlite3_errmsg(db)) : std::string("out of memory");
}

// True for the errors that mean the file's contents are bad, not that it cannot be reached.
bool MeansDamaged(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Runs statements that return no rows we need.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The files SQLite may keep beside the main file while it writes.
const std::array<const char*, 3> kSideFiles = {"-journal", "-wal", "-shm"};

}  // namespace

SqliteSettings::SqliteSettings(std::string path) : path_(std::move(path)) {
    std::string reason;
    OpenResult result = TryOpen(reason);
    if (result == OpenResult::Damaged) {
        Close();
        cache_.clear();
        std::string moveError, target;
        if (MoveAside(target, moveError)) {
            Log::Warn("Settings file " + path_ + " is damaged (" + reason + "); moved it to " +
                      target + " and started with fresh settings");
            result = TryOpen(reason);
        } else {
            reason += "; " + moveError;
            result = OpenResult::Unusable;
        }
    }
    if (result != OpenResult::Ok) {
        Close();
        cache_.clear();
        Log::Warn("Settings file " + path_ + " could not be opened (" + reason +
                  "); settings are kept in memory for this session only");
    }
}

SqliteSettings::~SqliteSettings() {
    Close();
}

bool SqliteSettings::IsOpen() const {
    return db_ != nullptr;
}

SqliteSettings::OpenResult SqliteSettings::TryOpen(std::string& reason) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
        if (error) {
            reason = "cannot create folder " + parent.string() + ": " + error.message();
            return OpenResult::Unusable;
        }
    }
    if (std::filesystem::is_directory(path_, error)) {
        reason = "the path is a folder";
        return OpenResult::Unusable;
    }
    int code =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = ErrorText(db_);
        return MeansDamaged(code) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    // The first statement reads the header: a file that is not a database fails here. A
    // rollback journal with full sync makes each commit durable before it returns, and a
    // killed writer's journal is rolled back the next time the file opens.
    code = Exec(db_, "PRAGMA journal_mode=DELETE");
    if (code == SQLITE_OK) {
        code = Exec(db_, "PRAGMA synchronous=FULL");
    }
    if (code != SQLITE_OK) {
        reason = ErrorText(db_);
        return MeansDamaged(code) ? OpenResult::Damaged : OpenResult::Unusable;
    }

    if (OpenResult checked = CheckIntegrity(reason); checked != OpenResult::Ok)
        return checked;

    code = Exec(db_,
                "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind INTEGER, "
                "int_value INTEGER, text_value TEXT)");
    if (code != SQLITE_OK) {
        reason = ErrorText(db_);
        return MeansDamaged(code) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    if (!LoadAll(reason)) {
        return OpenResult::Damaged;
    }
    if (!Prepare(reason)) {
        return OpenResult::Unusable;
    }
    return OpenResult::Ok;
}

SqliteSettings::OpenResult SqliteSettings::CheckIntegrity(std::string& reason) {
    // The full check, not the quick one: only it compares the table with its index, and a row
    // that the index has lost cannot be found to be replaced or deleted (a deleted save would
    // come back at the next start).
    std::vector<std::string> problems;
    int code = IntegrityProblems(problems);
    if (code != SQLITE_OK) {
        reason = ErrorText(db_);
        return MeansDamaged(code) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    if (problems.empty())
        return OpenResult::Ok;
    // An index holds nothing of its own: when it is all that is wrong, it is built again from
    // the table and every value is kept. Anything else means the file is damaged.
    const bool onlyTheIndex = std::all_of(problems.begin(), problems.end(), [](const auto& p) {
        return p.find(" from index ") != std::string::npos ||
               p.find(" in index ") != std::string::npos;
    });
    const std::string found = problems.front();
    reason = "integrity check: " + found;
    if (!onlyTheIndex)
        return OpenResult::Damaged;
    // A key written while the index had lost its row is in the table twice: the later row,
    // written last, is the one to keep.
    code = Exec(db_,
                "BEGIN IMMEDIATE; "
                "DELETE FROM settings NOT INDEXED WHERE rowid NOT IN "
                "(SELECT max(rowid) FROM settings NOT INDEXED GROUP BY key); "
                "REINDEX; COMMIT");
    if (code != SQLITE_OK) {
        reason += "; rebuilding the index failed: " + ErrorText(db_);
        if (sqlite3_get_autocommit(db_) == 0)
            Exec(db_, "ROLLBACK");
        return OpenResult::Damaged;
    }
    problems.clear();
    code = IntegrityProblems(problems);
    if (code != SQLITE_OK || !problems.empty()) {
        reason += "; still damaged after rebuilding the index";
        return OpenResult::Damaged;
    }
    Log::Warn("Settings file " + path_ + " had a damaged index (" + found +
              "); rebuilt it from the stored values, none was lost");
    return OpenResult::Ok;
}

int SqliteSettings::IntegrityProblems(std::vector<std::string>& problems) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* line = sqlite3_column_text(check, 0);
        std::string text = line != nullptr ? reinterpret_cast<const char*>(line) : "";
        if (text != "ok")
            problems.push_back(text);
        code = SQLITE_OK;
    }
    sqlite3_finalize(check);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool SqliteSettings::LoadAll(std::string& reason) {
    sqlite3_stmt* statement = nullptr;
    // A table of the same name from another program lacks these columns and fails to prepare.
    int code = sqlite3_prepare_v2(db_, "SELECT key, kind, int_value, text_value FROM settings", -1,
                                  &statement, nullptr);
    if (code != SQLITE_OK) {
        reason = "unexpected layout: " + ErrorText(db_);
        sqlite3_finalize(statement);
        return false;
    }
    int skipped = 0;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(statement, 0);
        const int kind = sqlite3_column_int(statement, 1);
        if (key == nullptr) {
            ++skipped;
            continue;
        }
        std::string name(reinterpret_cast<const char*>(key),
                         static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        if (kind == kKindInt && sqlite3_column_type(statement, 2) == SQLITE_INTEGER) {
            cache_[name] = static_cast<int32_t>(sqlite3_column_int(statement, 2));
        } else if (kind == kKindText && sqlite3_column_type(statement, 3) != SQLITE_NULL) {
            const unsigned char* text = sqlite3_column_text(statement, 3);
            cache_[name] = std::string(reinterpret_cast<const char*>(text),
                                       static_cast<size_t>(sqlite3_column_bytes(statement, 3)));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) {
        reason = ErrorText(db_);
        return false;
    }
    if (skipped > 0) {
        Log::Warn("Settings file " + path_ + ": ignored " + std::to_string(skipped) +
                  " unreadable value(s)");
    }
    return true;
}

bool SqliteSettings::Prepare(std::string& reason) {
    if (sqlite3_prepare_v2(db_,
                           "INSERT OR REPLACE INTO settings(key, kind, int_value, text_value) "
                           "VALUES(?1, ?2, ?3, ?4)",
                           -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &erase_, nullptr) !=
            SQLITE_OK) {
        reason = ErrorText(db_);
        return false;
    }
    return true;
}

void SqliteSettings::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = nullptr;
    erase_ = nullptr;
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

std::string SqliteSettings::FreeDamagedName() const {
    // Each damaged file is kept: the first as ".damaged", later ones numbered from 2.
    std::string target = path_ + ".damaged";
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error) || error; ++n) {
        target = path_ + ".damaged." + std::to_string(n);
        error.clear();
    }
    return target;
}

bool SqliteSettings::MoveAside(std::string& target, std::string& reason) {
    target = FreeDamagedName();
    std::error_code error;
    std::filesystem::rename(path_, target, error);
    if (error) {
        reason = "cannot move it to " + target + ": " + error.message();
        return false;
    }
    // A journal left beside the damaged file belongs to it, not to the fresh store.
    for (const char* suffix : kSideFiles) {
        const std::string side = path_ + suffix;
        if (std::filesystem::exists(side, error)) {
            std::filesystem::rename(side, target + suffix, error);
            if (error) {
                std::filesystem::remove(side, error);
            }
        }
    }
    return true;
}

bool SqliteSettings::WriteInTransaction(const std::vector<Change>& changes) {
    // BEGIN IMMEDIATE takes the write lock up front, so the changes either commit whole or
    // leave the previous values in place.
    int code = Exec(db_, "BEGIN IMMEDIATE");
    bool refused = false;
    const Change* failed = nullptr;
    std::string message = code == SQLITE_OK ? std::string() : ErrorText(db_);
    for (const Change& change : changes) {
        if (code != SQLITE_OK)
            break;
        code = RunChange(change, refused, message);
        if (code != SQLITE_OK)
            failed = &change;
    }
    if (code == SQLITE_OK) {
        code = Exec(db_, "COMMIT");
        if (code != SQLITE_OK)
            message = ErrorText(db_);
    }
    if (code == SQLITE_OK) {
        writeFailureLogged_ = false;
        writeFailing_ = false;
        return true;
    }
    if (sqlite3_get_autocommit(db_) == 0) {
        Exec(db_, "ROLLBACK");
    }
    writeFailing_ = true;
    const std::string key = failed ? failed->key : changes.front().key;
    const std::string others =
        changes.size() > 1
            ? " nor the " + std::to_string(changes.size() - 1) + " value(s) stored with it"
            : "";
    if (refused) {
        // Nothing is run with a value missing: the file keeps the last values it stored.
        Log::Warn("Settings file " + path_ + ": refused to store \"" + key + "\"" + others + " (" +
                  message + "); the file keeps its last stored values, this session the new ones");
        return false;
    }
    // A full disk fails every write; one line until a write succeeds again is enough.
    if (!writeFailureLogged_) {
        Log::Warn("Settings file " + path_ + ": could not store \"" + key + "\"" + others + " (" +
                  message + "); the values are kept for this session");
        writeFailureLogged_ = true;
    }
    return false;
}

int SqliteSettings::RunChange(const Change& change, bool& refused, std::string& message) {
    sqlite3_stmt* statement = change.value ? upsert_ : erase_;
    bool bound = BindKey(statement, change.key);
    if (bound && change.value) {
        if (const int32_t* number = std::get_if<int32_t>(&*change.value)) {
            bound = sqlite3_bind_int(statement, 2, kKindInt) == SQLITE_OK &&
                    sqlite3_bind_int(statement, 3, *number) == SQLITE_OK &&
                    sqlite3_bind_null(statement, 4) == SQLITE_OK;
        } else {
            const std::string& text = std::get<std::string>(*change.value);
            bound = sqlite3_bind_int(statement, 2, kKindText) == SQLITE_OK &&
                    sqlite3_bind_null(statement, 3) == SQLITE_OK &&
                    sqlite3_bind_text64(statement, 4, text.data(), text.size(), SQLITE_TRANSIENT,
                                        SQLITE_UTF8) == SQLITE_OK;
        }
    }
    int code = SQLITE_OK;
    if (bound) {
        code = sqlite3_step(statement);
        code = code == SQLITE_DONE ? SQLITE_OK : code;
    } else {
        refused = true;
        code = sqlite3_errcode(db_);
        code = code == SQLITE_OK ? SQLITE_TOOBIG : code;
    }
    if (code != SQLITE_OK)
        message = ErrorText(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

void SqliteSettings::Write(const std::string& key, std::optional<SettingValue> value) {
    if (db_ == nullptr)
        return;
    if (groupDepth_ > 0) {
        pending_.push_back({key, std::move(value)});
        return;
    }
    WriteInTransaction({Change{key, std::move(value)}});
}

void SqliteSettings::BeginGroup() {
    ++groupDepth_;
}

void SqliteSettings::CommitGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0)
        return;
    std::vector<Change> changes = std::move(pending_);
    pending_.clear();
    if (db_ != nullptr && !changes.empty())
        WriteInTransaction(changes);
}

bool SqliteSettings::Has(const std::string& key) const {
    return cache_.count(key) != 0;
}

int32_t SqliteSettings::GetInt(const std::string& key, int32_t fallback) const {
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        return fallback;
    }
    const int32_t* value = std::get_if<int32_t>(&found->second);
    return value != nullptr ? *value : fallback;
}

std::string SqliteSettings::GetString(const std::string& key, const std::string& fallback) const {
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        return fallback;
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : fallback;
}

void SqliteSettings::SetInt(const std::string& key, int32_t value) {
    cache_[key] = value;
    Write(key, value);
}

void SqliteSettings::SetString(const std::string& key, const std::string& value) {
    cache_[key] = value;
    Write(key, value);
}

void SqliteSettings::Delete(const std::string& key) {
    cache_.erase(key);
    Write(key, std::nullopt);
}

bool SqliteSettings::BindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}

void SqliteSettings::LimitValueSize(int bytes) {
    if (db_ != nullptr)
        sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, bytes);
}

void SqliteSettings::Flush() {
    // Every change is committed with a full sync as it is made, so nothing waits in memory.
}

}  // namespace pelumo
