// The server's way to its database: statements with bound values, rows of text, and work done
// inside one transaction. SQLite and PostgreSQL both sit behind it, so that the rest of the
// server speaks the same SQL to either.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelumo::server {

// A value bound to a statement: null, a whole number or a text.
using SqlParam = std::variant<std::nullptr_t, int64_t, std::string>;

// One row of a result: each column as its text, or none for a null.
using SqlRow = std::vector<std::optional<std::string>>;

// What a statement gave back.
struct SqlResult {
    // The rows it returned (a SELECT, or a statement with RETURNING).
    std::vector<SqlRow> rows;
    // How many rows it inserted, changed or deleted.
    int64_t changed = 0;
};

// A statement or a connection failed.
class SqlError : public std::runtime_error {
  public:
    // `uniqueViolation` when a unique index refused the row; `connectionLost` when the database
    // cannot be reached any more.
    SqlError(const std::string& what, bool uniqueViolation = false, bool connectionLost = false)
        : std::runtime_error(what), unique(uniqueViolation), lost(connectionLost) {}
    const bool unique;
    const bool lost;
};

// One connection, lent for the length of a piece of work.
class SqlConnection {
  public:
    virtual ~SqlConnection() = default;
    // Runs one statement, its "?" marks taking `params` in order; throws SqlError.
    virtual SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params = {}) = 0;
};

// A database: a pool of connections and the transactions run on them.
class SqlDatabase {
  public:
    virtual ~SqlDatabase() = default;
    // Returns "sqlite" or "postgresql".
    virtual std::string Kind() const = 0;
    // Runs `work` in one writing transaction: committed when it returns, rolled back when it
    // throws (and the exception passed on).
    virtual void Write(const std::function<void(SqlConnection&)>& work) = 0;
    // Runs `work` on a connection without a transaction of its own (each statement by itself).
    virtual void Read(const std::function<void(SqlConnection&)>& work) = 0;
    // Tells the other servers on this database, when the transaction of `connection` commits,
    // `payload` on `channel`; a database of one server only (SQLite) tells nobody.
    virtual void Notify(SqlConnection& /*connection*/, const std::string& /*channel*/,
                        const std::string& /*payload*/) {}
    // Hears what the servers on this database tell on `channel` (see Notify), on a thread of
    // the database's own; "" when notices may have been missed. SQLite hears nothing.
    virtual void Listen(const std::string& /*channel*/,
                        std::function<void(const std::string&)> /*heard*/) {}
};

// Returns a column as a whole number; throws SqlError for a null or a text that is none.
int64_t IntAt(const SqlRow& row, size_t column);
// Returns a column as a whole number, or none for a null.
std::optional<int64_t> MaybeIntAt(const SqlRow& row, size_t column);
// Returns a column's text ("" for a null).
std::string TextAt(const SqlRow& row, size_t column);

}  // namespace pelumo::server
