// The embedded database: one SQLite file, read by many connections at once (write-ahead log)
// and written by one at a time, each commit on the disk before it is answered. Changes that
// arrive while another commit is under way are committed together, each in a savepoint of its
// own: one wait for the disk serves all of them, and each still succeeds or fails whole.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "server/ConnectionPool.h"
#include "server/Sql.h"

namespace pelumo::server {

class SqliteConnection;

class SqliteDatabase final : public SqlDatabase {
  public:
    // Opens (creating it when missing) the file at `path`; throws SqlError when it cannot.
    SqliteDatabase(std::string path, size_t connections);
    ~SqliteDatabase() override;

    std::string Kind() const override { return "sqlite"; }
    void Write(const std::function<void(SqlConnection&)>& work) override;
    void Read(const std::function<void(SqlConnection&)>& work) override;

  private:
    // A change waiting for its commit.
    struct Change {
        const std::function<void(SqlConnection&)>* work;
        std::exception_ptr failure;
        bool done = false;
    };
    // Runs the changes in one transaction, each in its savepoint, and commits them.
    void CommitTogether(const std::deque<Change*>& changes);

    std::string path_;
    ConnectionPool<SqliteConnection> pool_;
    // The changes waiting, and whether one writer is committing (SQLite allows one at a time).
    std::mutex queueMutex_;
    std::condition_variable committed_;
    std::deque<Change*> waiting_;
    bool committing_ = false;
};

}  // namespace pelumo::server
