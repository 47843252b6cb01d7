// The server's tables: created on the first start and brought up to date on every later one,
// in one transaction, whichever of several servers on one database starts first.
#pragma once

namespace pelumo::server {

class SqlDatabase;

// The version of the tables that this server writes.
inline constexpr int kSchemaVersion = 2;

// Creates the tables or upgrades them to kSchemaVersion; throws SqlError when it cannot, or
// when the database was written by a newer server.
void UpgradeSchema(SqlDatabase& database);

}  // namespace pelumo::server
