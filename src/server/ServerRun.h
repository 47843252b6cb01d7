// Runs pelumo-server: opens the storage and brings its tables up to date, listens, serves the
// API until it is told to stop (SIGINT, SIGTERM, or --quit-after), then stops cleanly.
#pragma once

#include "server/GameStore.h"

namespace pelumo::server {

struct ServerOptions;

// Runs the server; returns the program's exit status (1 when it cannot start).
// `check` looks at each turn before it is accepted.
int RunServer(const ServerOptions& options, const TurnCheck& check);

}  // namespace pelumo::server
