// The load on one pelumo-server: many matches at once between simulated players on loopback,
// each player on a connection and a thread of its own, waiting for its turn with the long poll
// and sending its next turn as soon as it may. The turns are a real match's, recorded once at
// the start by two headless games, since the server plays every turn on the rules. Prints the
// turns a second the server accepted and the time of a turn: its send (until the server accepted
// it) and its delivery (until the opponent's long poll brought it).
//
//   server_load [--matches N] [--turns N] [--database postgresql://...]
//
// It starts the server itself on 127.0.0.1 and a free port, on a fresh SQLite folder, or on the
// given PostgreSQL database (bench/server-load.sh makes a throwaway one), and stops it at the end.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "server/ServerProcess.h"
#include "simulator/RecordedTurns.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Options {
    int matches = 1000;
    int turns = 20;
    std::string database;
    // The recorded match's turns, in order.
    std::vector<std::string> recorded;
};

// One match's shared notes: when each turn was sent, to time its delivery.
struct MatchNotes {
    int64_t id = 0;
    std::string code;
    std::unique_ptr<std::atomic<int64_t>[]> sentAt;
};

struct Figures {
    std::mutex mutex;
    std::vector<double> sendMs;
    std::vector<double> deliveryMs;
    std::atomic<int> failures{0};
    std::atomic<int> accepted{0};
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * values.size()));
    return values[at];
}

httplib::Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

// One simulated player: signs up, opens or joins its match, then plays its turns.
class Player {
  public:
    Player(int port, MatchNotes& notes, bool white, const Options& options, Figures& figures)
        : client_("127.0.0.1", port),
          notes_(notes),
          white_(white),
          options_(options),
          figures_(figures) {
        client_.set_read_timeout(60);
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
    }

    // Signs up; the white player opens the match.
    bool SignUp(int number) {
        auto answer =
            client_.Post("/v1/players", json{{"name", "load " + std::to_string(number)}}.dump(),
                         "application/json");
        if (!answer || answer->status != 201) {
            std::fprintf(stderr, "server_load: a sign-up failed: %s\n",
                         answer ? std::to_string(answer->status).c_str()
                                : httplib::to_string(answer.error()).c_str());
            return false;
        }
        json body = json::parse(answer->body);
        token_ = body["token"];
        id_ = body["player"];
        if (!white_)
            return true;
        auto opened = client_.Post("/v1/matches", Bearer(token_), "{}", "application/json");
        if (!opened || opened->status != 201)
            return false;
        json match = json::parse(opened->body);
        notes_.id = match["match"];
        notes_.code = match["code"];
        return true;
    }

    bool Join() {
        if (white_)
            return true;
        auto joined = client_.Post("/v1/matches/join", Bearer(token_),
                                   json{{"code", notes_.code}}.dump(), "application/json");
        return joined && joined->status == 200;
    }

    int64_t Id() const { return id_; }

    // Plays until the match has had its turns: waits for each of its own, sends it.
    void Play(int64_t opponent) {
        const std::string path = "/v1/matches/" + std::to_string(notes_.id);
        int64_t seen = 0;
        int64_t myTurn = white_ ? 0 : 1;
        while (myTurn < options_.turns) {
            if (seen < myTurn) {
                auto polled = client_.Get(
                    (path + "?after=" + std::to_string(seen) + "&wait=30").c_str(), Bearer(token_));
                if (!polled || polled->status != 200) {
                    Failed("a long poll", polled);
                    return;
                }
                const int64_t version = json::parse(polled->body)["version"];
                if (version > seen && version <= myTurn) {
                    const auto delivered = Clock::now();
                    std::lock_guard lock(figures_.mutex);
                    const Clock::time_point sentAt(
                        Clock::duration(notes_.sentAt[static_cast<size_t>(version - 1)].load()));
                    figures_.deliveryMs.push_back(Ms(delivered - sentAt));
                }
                seen = std::max(seen, version);
                continue;
            }
            const json turn = {{"version", myTurn},
                               {"data", options_.recorded[static_cast<size_t>(myTurn)]},
                               {"next", opponent}};
            const std::string body = turn.dump();
            const auto start = Clock::now();
            notes_.sentAt[static_cast<size_t>(myTurn)] = start.time_since_epoch().count();
            auto sent =
                client_.Post((path + "/turns").c_str(), Bearer(token_), body, "application/json");
            const auto done = Clock::now();
            if (!sent || sent->status != 200) {
                Failed("a turn", sent);
                return;
            }
            ++figures_.accepted;
            {
                std::lock_guard lock(figures_.mutex);
                figures_.sendMs.push_back(Ms(done - start));
            }
            seen = myTurn + 1;
            myTurn += 2;
        }
    }

  private:
    void Failed(const char* what, const httplib::Result& answer) {
        ++figures_.failures;
        std::fprintf(stderr, "server_load: %s failed: %s\n", what,
                     answer ? std::to_string(answer->status).c_str()
                            : httplib::to_string(answer.error()).c_str());
    }

    httplib::Client client_;
    MatchNotes& notes_;
    const bool white_;
    const Options& options_;
    Figures& figures_;
    std::string token_;
    int64_t id_ = 0;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--matches" && hasValue)
            options.matches = std::atoi(argv[++i]);
        else if (arg == "--turns" && hasValue)
            options.turns = std::atoi(argv[++i]);
        else if (arg == "--database" && hasValue)
            options.database = argv[++i];
        else
            return false;
    }
    return options.matches > 0 && options.turns > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(
            stderr, "usage: server_load [--matches N] [--turns N] [--database postgresql://...]\n");
        return 2;
    }
    // The recording games' own lines are not the load's.
    pelumo::Log::SetSink(
        [](std::string_view level, std::string_view tag, std::string_view message) {
            if (level == "Warn")
                std::fprintf(stderr, "[%.*s] %.*s: %.*s\n", static_cast<int>(level.size()),
                             level.data(), static_cast<int>(tag.size()), tag.data(),
                             static_cast<int>(message.size()), message.data());
        });
    options.recorded = pelumo::RecordTurns(17, options.turns);
    pelumo::Log::SetSink({});
    if (static_cast<int>(options.recorded.size()) < options.turns) {
        std::fprintf(stderr, "server_load: the match to take turns from ended after %zu turns\n",
                     options.recorded.size());
        return 1;
    }
    size_t bytes = 0;
    for (const std::string& turn : options.recorded)
        bytes += turn.size();
    std::string folder = "/tmp/pelumo-load.XXXXXX";
    if (!mkdtemp(folder.data()))
        return 1;
    std::vector<std::string> args = {"--max-connections", "8192", "--database-connections", "32"};
    if (options.database.empty()) {
        args.insert(args.end(), {"--data", folder});
    } else {
        args.insert(args.end(), {"--database", options.database});
    }
    pelumo::server::ServerProcess server;
    if (std::string fault = server.Start(PELUMO_SERVER_PROGRAM, args, 900); !fault.empty()) {
        std::fprintf(stderr, "server_load: %s\n", fault.c_str());
        return 1;
    }
    const size_t count = static_cast<size_t>(options.matches);
    std::vector<MatchNotes> notes(count);
    for (MatchNotes& n : notes)
        n.sentAt = std::make_unique<std::atomic<int64_t>[]>(static_cast<size_t>(options.turns));
    Figures figures;
    std::vector<std::unique_ptr<Player>> players;
    for (size_t m = 0; m < count; ++m) {
        players.push_back(
            std::make_unique<Player>(server.Port(), notes[m], true, options, figures));
        players.push_back(
            std::make_unique<Player>(server.Port(), notes[m], false, options, figures));
    }
    std::atomic<int> broken{0};
    Clock::time_point start;
    // Every player signs up, then every match is joined, then all play at once.
    std::barrier signedUp(static_cast<std::ptrdiff_t>(players.size()));
    std::barrier joined(static_cast<std::ptrdiff_t>(players.size()),
                        [&]() noexcept { start = Clock::now(); });
    std::vector<std::thread> threads;
    for (size_t p = 0; p < players.size(); ++p) {
        threads.emplace_back([&, p] {
            Player& player = *players[p];
            // Connections open a few at a time, as players arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(p)));
            bool ok = player.SignUp(static_cast<int>(p));
            signedUp.arrive_and_wait();
            ok = ok && player.Join();
            joined.arrive_and_wait();
            if (!ok) {
                ++broken;
                return;
            }
            const Player& other = *players[p ^ 1];
            player.Play(other.Id());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    players.clear();
    server.Stop();
    if (figures.failures > 0 || broken > 0) {
        // What the server said besides its request lines.
        std::istringstream said(server.Output());
        for (std::string line; std::getline(said, line);) {
            if (line.find(" /v1/") == std::string::npos)
                std::fprintf(stderr, "server: %s\n", line.c_str());
        }
    }
    std::filesystem::remove_all(folder);

    const int accepted = figures.accepted;
    std::printf(
        "server_load: %s, %d matches at once, %d turns each (a real match's, %zu bytes a "
        "turn on average), every turn played on the rules by the server\n",
        options.database.empty() ? "SQLite" : "PostgreSQL", options.matches, options.turns,
        bytes / options.recorded.size());
    std::printf("  %d turns accepted in %.2f s: %.0f turns/s\n", accepted, seconds,
                accepted / seconds);
    std::printf("  a turn's send:     p50 %.1f ms, p99 %.1f ms\n", Percentile(figures.sendMs, 0.5),
                Percentile(figures.sendMs, 0.99));
    std::printf("  a turn's delivery: p50 %.1f ms, p99 %.1f ms\n",
                Percentile(figures.deliveryMs, 0.5), Percentile(figures.deliveryMs, 0.99));
    if (figures.failures > 0 || broken > 0)
        std::printf("  %d refused or failed requests, %d players that could not begin\n",
                    figures.failures.load(), broken.load());
    return figures.failures > 0 || broken > 0 ? 1 : 0;
}
