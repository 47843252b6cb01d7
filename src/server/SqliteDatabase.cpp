// The SQLite file: connections with their prepared statements kept, and transactions on them.
#include "server/SqliteDatabase.h"

#include <sqlite3.h>

#include <map>

namespace pelumo::server {

// Runs SQL on a SQLite file through pooled connections, and joins writes that arrive together into
// one commit. Each connection keeps its prepared statements by their SQL text and turns rows into
// text. Write queues a change, and one of the waiting threads becomes the committer for the whole
// queue, while the others sleep until their change is done. CommitTogether runs that batch on one
// borrowed connection and records a failure per change, which Write rethrows in the thread that
// asked. Reads borrow a connection directly and skip the queue.
class SqliteConnection final : public SqlConnection {
  public:
    explicit SqliteConnection(const std::string& path) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails; the message lives in it,
            // so it is copied before the close.
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw SqlError("cannot open the database file " + path + ": " + why);
        }
        // A statement that meets another connection's lock retries for up to 10 seconds before it
        // fails as busy.
        sqlite3_busy_timeout(db_, 10000);
        // The log keeps readers and the writer apart; a full sync makes every answered commit
        // last through a crash of the machine, not only of the server.
        Run("PRAGMA journal_mode=WAL", {});
        Run("PRAGMA synchronous=FULL", {});
        Run("PRAGMA foreign_keys=ON", {});
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (auto& [sql, statement] : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) override {
        sqlite3_stmt* statement = Prepared(sql);
        Bind(statement, params);
        SqlResult result;
        for (;;) {
            const int step = sqlite3_step(statement);
            if (step == SQLITE_DONE)
                break;
            if (step != SQLITE_ROW)
                Fail(statement, step);
            result.rows.push_back(RowOf(statement));
        }
        result.changed = sqlite3_changes64(db_);
        // The statement stays cached, so it is reset for its next use; left unreset after a
        // failure or a partial read, it could hold its lock on the file.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return result;
    }

  private:
    sqlite3_stmt* Prepared(std::string_view sql) {
        // The map's std::less<> compares a string_view with the stored strings directly, so a hit
        // builds no temporary string.
        auto found = statements_.find(sql);
        if (found != statements_.end())
            return found->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement,
                               nullptr) != SQLITE_OK)
            throw SqlError(std::string("cannot prepare a statement: ") + sqlite3_errmsg(db_));
        // An entry stays until the connection closes, so values belong in `params`: SQL with
        // values pasted in would add a statement for each new text.
        statements_.emplace(std::string(sql), statement);
        return statement;
    }

    void Bind(sqlite3_stmt* statement, const std::vector<SqlParam>& params) {
        for (size_t i = 0; i < params.size(); ++i) {
            // SQLite counts parameters from 1, so params[0] goes to the first "?".
            const int at = static_cast<int>(i + 1);
            int bound = SQLITE_OK;
            if (const auto* number = std::get_if<int64_t>(&params[i])) {
                bound = sqlite3_bind_int64(statement, at, *number);
            } else if (const auto* text = std::get_if<std::string>(&params[i])) {
                // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement does not
                // depend on the caller's string.
                bound = sqlite3_bind_text64(statement, at, text->data(), text->size(),
                                            SQLITE_TRANSIENT, SQLITE_UTF8);
            } else {
                bound = sqlite3_bind_null(statement, at);
            }
            if (bound != SQLITE_OK) {
                sqlite3_clear_bindings(statement);
                throw SqlError(std::string("cannot bind a value: ") + sqlite3_errmsg(db_));
            }
        }
    }

    static SqlRow RowOf(sqlite3_stmt* statement) {
        SqlRow row;
        const int columns = sqlite3_column_count(statement);
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            // The type is asked before the text is fetched, because fetching may convert the value
            // and leave its type undefined.
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.emplace_back(std::nullopt);
                continue;
            }
            const auto* text = sqlite3_column_text(statement, c);
            // The size is read after the text, so that it counts the converted UTF-8 bytes: the
            // integer 42 gives "42" and 2.
            const int size = sqlite3_column_bytes(statement, c);
            row.emplace_back(
                std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)));
        }
        return row;
    }

    [[noreturn]] void Fail(sqlite3_stmt* statement, int step) {
        // The code and message are taken before the reset, since later calls on the connection may
        // replace them.
        const int extended = sqlite3_extended_errcode(db_);
        std::string why = sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        const bool unique =
            extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY;
        throw SqlError("a statement failed (" + std::to_string(step) + "): " + why, unique);
    }

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

// The factory reads path_ through `this`, which is why path_ is declared, and so initialized,
// before pool_.
SqliteDatabase::SqliteDatabase(std::string path, size_t connections)
    : path_(std::move(path)),
      pool_([this] { return std::make_unique<SqliteConnection>(path_); }, connections) {
    // Opening one now tells a bad path at start-up rather than at the first request.
    auto lease = pool_.Borrow();
}

// Defined here, where SqliteConnection is complete; the header only declares it, and destroying
// the pool needs the whole type.
SqliteDatabase::~SqliteDatabase() = default;

// The queue holds a pointer to a Change on this stack, so the call must not return before that
// change is done. For example, while A commits, B and C queue up; the first to wake takes both,
// and the other finds its change done. `work` must not call Write on the same database: it would
// wait for the commit it is itself part of.
void SqliteDatabase::Write(const std::function<void(SqlConnection&)>& work) {
    Change change{&work, nullptr, false};
    std::unique_lock lock(queueMutex_);
    waiting_.push_back(&change);
    // Whoever finds nobody committing commits everything that waits, its own change among it.
    while (!change.done) {
        if (committing_) {
            committed_.wait(lock);
            continue;
        }
        committing_ = true;
        std::deque<Change*> batch;
        batch.swap(waiting_);
        // The lock is released during the commit so that other threads can queue for the next
        // batch.
        lock.unlock();
        CommitTogether(batch);
        lock.lock();
        committing_ = false;
        // All are woken, because finished writers and a possible next committer wait on the same
        // condition.
        committed_.notify_all();
    }
    if (change.failure)
        std::rethrow_exception(change.failure);
}

void SqliteDatabase::CommitTogether(const std::deque<Change*>& changes) {
    // A change that already failed by itself keeps its own error; the rest take the shared one,
    // because their work is lost with the transaction.
    auto fail = [&](std::exception_ptr failure) {
        for (Change* change : changes) {
            if (!change->failure)
                change->failure = failure;
            change->done = true;
        }
    };
    try {
        auto connection = pool_.Borrow();
        // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and
        // not halfway through a change.
        connection->Run("BEGIN IMMEDIATE", {});
        for (Change* change : changes) {
            // With three changes of which the second throws, its savepoint undoes that one alone
            // and the first and third still commit.
            connection->Run("SAVEPOINT change", {});
            try {
                (*change->work)(*connection);
                connection->Run("RELEASE change", {});
            } catch (...) {
                change->failure = std::current_exception();
                connection->Run("ROLLBACK TO change", {});
                // ROLLBACK TO undoes the work but leaves the savepoint open; RELEASE removes it
                // before the next change opens its own.
                connection->Run("RELEASE change", {});
            }
        }
        try {
            connection->Run("COMMIT", {});
        } catch (...) {
            try {
                connection->Run("ROLLBACK", {});
            } catch (const SqlError&) {
                // When even the rollback fails, the connection may still be inside the
                // transaction, so it is marked broken.
                connection.MarkBroken();
            }
            throw;
        }
        for (Change* change : changes)
            change->done = true;
    } catch (...) {
        fail(std::current_exception());
    }
}

void SqliteDatabase::Read(const std::function<void(SqlConnection&)>& work) {
    auto connection = pool_.Borrow();
    // No transaction surrounds `work`, so a commit may fall between two of its statements and the
    // second may see newer data.
    work(*connection);
}

}  // namespace pelumo::server
