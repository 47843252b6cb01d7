// PostgreSQL through libpq: a pool of connections to one database that several servers may
// share, the statements prepared once per connection, and the notices by which the servers
// tell each other that a match changed.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/ConnectionPool.h"
#include "server/Sql.h"

namespace pelumo::server {

class PostgresConnection;

class PostgresDatabase final : public SqlDatabase {
  public:
    // Connects to `url` (a postgresql:// address or libpq's key=value form); throws SqlError
    // when the first connection fails.
    PostgresDatabase(std::string url, size_t connections);
    ~PostgresDatabase() override;

    std::string Kind() const override { return "postgresql"; }
    void Write(const std::function<void(SqlConnection&)>& work) override;
    void Read(const std::function<void(SqlConnection&)>& work) override;

    // Sends the notice with the transaction (pg_notify: delivered when it commits).
    void Notify(SqlConnection& connection, const std::string& channel,
                const std::string& payload) override;
    // Listens on a connection of its own, opened again whenever it is lost; "" is heard after
    // each such reopening, since notices may have been missed meanwhile.
    void Listen(const std::string& channel, std::function<void(const std::string&)> heard) override;

  private:
    void ListenLoop(std::string channel, std::function<void(const std::string&)> heard);

    std::string url_;
    ConnectionPool<PostgresConnection> pool_;
    std::atomic<bool> stopping_{false};
    std::thread listener_;
};

}  // namespace pelumo::server
