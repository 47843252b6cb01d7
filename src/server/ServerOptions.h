// The command line of pelumo-server: where it listens, where it keeps its data, TLS, and the
// limits of its threads and database connections.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelumo::server {

struct ServerOptions {
    // The address and port to listen on; port 0 takes a free one.
    std::string host = "127.0.0.1";
    int port = 7373;
    // The folder of the SQLite file (the default storage).
    std::string dataDir;
    // A PostgreSQL address ("postgresql://..."); when given, the data lives there instead.
    std::string databaseUrl;
    // The certificate and key files for HTTPS; both or neither.
    std::string certFile, keyFile;
    // Where to write the port listened on, once listening (for tests on a free port).
    std::string portFile;
    // The game's content folder, whose board the turns are checked on ("": this build's).
    std::string contentDir;
    // The most connections served at once, and the most database connections.
    size_t maxConnections = 4096;
    size_t databaseConnections = 16;
    // Seconds after which the server stops by itself; none to run until it is told to stop.
    std::optional<double> quitAfter;
    bool help = false;
    bool version = false;
};

// What reading the command line gave: the options, or what is wrong ("" when nothing).
struct ReadOptions {
    ServerOptions options;
    std::string error;
};

// Reads the arguments after the program name.
ReadOptions ReadServerOptions(const std::vector<std::string>& args);

// Returns the usage text.
std::string ServerUsage();

// Returns the data folder used when none is given: $XDG_DATA_HOME/pelumo-server, else
// ~/.local/share/pelumo-server, else ./pelumo-server-data.
std::string DefaultDataDir();

}  // namespace pelumo::server
