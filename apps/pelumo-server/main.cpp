// pelumo-server: the online turn service of the game. Players sign up and get a token, open
// matches with an invite code or a quick match, send their turns and wait for their opponent's,
// and report achievements and scores. The data lives in an SQLite file, or in PostgreSQL for
// several servers that share one player base.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "server/BoardFiles.h"
#include "server/ServerOptions.h"
#include "server/ServerRun.h"
#include "server/TurnRules.h"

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
    const std::string content =
        read.options.contentDir.empty() ? DefaultContentDir() : read.options.contentDir;
    pelumo::rules::BoardLayout board;
    std::string error;
    if (!ReadBoardFiles(content, board, error)) {
        std::fprintf(stderr,
                     "pelumo-server: cannot read the game's board (give --content DIR): %s\n",
                     error.c_str());
        return 1;
    }
    // Every turn is played on the server's copy of its match before it is taken.
    auto turnRules = std::make_shared<TurnRules>(std::move(board));
    return RunServer(read.options, [turnRules](const MatchRow& before, const std::string& data) {
        return turnRules->Check(before, data);
    });
}
