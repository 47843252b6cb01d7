// pelumo-server: the online turn service of the game. Players sign up and get a token, open
// matches with an invite code or a quick match, send their turns and wait for their opponent's,
// and report achievements and scores. The data lives in an SQLite file, or in PostgreSQL for
// several servers that share one player base.
#include <cstdio>
#include <string>
#include <vector>

#include "server/ServerOptions.h"
#include "server/ServerRun.h"

int main(int argc, char** argv) {
    using namespace pelumo::server;
    const std::vector<std::string> args(argv + 1, argv + argc);
    ReadOptions read = ReadServerOptions(args);
    if (!read.error.empty()) {
        std::fprintf(stderr, "pelumo-server: %s\n%s", read.error.c_str(), ServerUsage().c_str());
        return 2;
    }
    if (read.options.help) {
        std::fputs(ServerUsage().c_str(), stdout);
        return 0;
    }
    if (read.options.version) {
        std::printf("pelumo-server %s\n", PELUMO_VERSION);
        return 0;
    }
    return RunServer(read.options, TurnCheck{});
}
