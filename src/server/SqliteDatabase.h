// The embedded database: one SQLite file, written one transaction at a time and read by many
// connections at once (write-ahead log), each commit on the disk before it is answered.
#pragma once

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
    std::string path_;
    // One writer at a time: SQLite allows no more, and waiting here is fairer than its retries.
    std::mutex writer_;
    ConnectionPool<SqliteConnection> pool_;
};

}  // namespace pelumo::server
