// Starting and stopping the server.
#include "server/ServerRun.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <thread>

#include "server/Api.h"
#include "server/ConnectionThreads.h"
#include "server/MatchSignals.h"
#include "server/PostgresDatabase.h"
#include "server/RequestLog.h"
#include "server/Schema.h"
#include "server/ServerOptions.h"
#include "server/SqliteDatabase.h"

namespace pelumo::server {

namespace {
// Makes the folder and its parents; returns "" or what went wrong.
std::string MakeFolder(const std::string& path) {
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot make the folder " + part + ": " + std::strerror(errno);
    }
    return "";
}

std::unique_ptr<SqlDatabase> OpenDatabase(const ServerOptions& options, std::string& where) {
    if (!options.databaseUrl.empty()) {
        // The address may carry a password: it is not repeated anywhere.
        where = "PostgreSQL";
        return std::make_unique<PostgresDatabase>(options.databaseUrl, options.databaseConnections);
    }
    if (std::string fault = MakeFolder(options.dataDir); !fault.empty())
        throw SqlError(fault);
    const std::string file = options.dataDir + "/pelumo-server.db";
    where = "the SQLite file " + file;
    return std::make_unique<SqliteDatabase>(file, options.databaseConnections);
}

std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& options) {
    if (options.certFile.empty())
        return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
}

// Lets more connections wait to be accepted. The HTTP library listens with a queue of five,
// built into it, and players who arrive in a burst beyond that are turned away or delayed by
// the kernel; listening again on the same socket takes a longer queue. The socket is found
// among the process's own: the one that listens on this port.
void WidenListenQueue(int port) {
    DIR* fds = opendir("/proc/self/fd");
    if (!fds)
        return;
    while (dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        if (fd <= 2 || fd == dirfd(fds))
            continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening)
            continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            continue;
        int bound = -1;
        if (address.ss_family == AF_INET)
            bound = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        else if (address.ss_family == AF_INET6)
            bound = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
        if (bound == port)
            listen(fd, SOMAXCONN);
    }
    closedir(fds);
}

// Waits for SIGINT or SIGTERM, or for the time to stop by itself, then stops the server.
void WatchForStop(httplib::Server& server, Api& api, std::optional<double> quitAfter,
                  const std::atomic<bool>& ended) {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    const auto until = quitAfter ? std::chrono::steady_clock::now() +
                                       std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           std::chrono::duration<double>(*quitAfter))
                                 : std::chrono::steady_clock::time_point::max();
    for (;;) {
        timespec wait{0, 200 * 1000 * 1000};
        const int signal = sigtimedwait(&stops, nullptr, &wait);
        if (signal == SIGINT || signal == SIGTERM) {
            std::printf("pelumo-server: stopping (signal %d)\n", signal);
            break;
        }
        if (std::chrono::steady_clock::now() >= until) {
            std::printf("pelumo-server: stopping (its time is up)\n");
            break;
        }
        if (ended)
            break;
    }
    std::fflush(stdout);
    api.Stop();
    // A stop that comes before the server has begun to listen would be lost: ask only once it
    // listens (or has given up listening).
    while (!ended && !server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    server.stop();
}
}  // namespace

int RunServer(const ServerOptions& options, const TurnCheck& check) {
    // The stop signals are taken by the watcher alone: every thread started from here on
    // blocks them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // A client that goes away mid-answer must not end the server.
    signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    std::unique_ptr<SqlDatabase> database;
    std::string where;
    try {
        database = OpenDatabase(options, where);
        UpgradeSchema(*database);
    } catch (const SqlError& error) {
        std::fprintf(stderr, "pelumo-server: cannot open the storage: %s\n", error.what());
        return 1;
    }
    MatchSignals signals;
    GameStore store(*database, signals);
    Api api(store, signals, check, database->Kind());

    std::unique_ptr<httplib::Server> server = MakeServer(options);
    if (!server->is_valid()) {
        std::fprintf(stderr, "pelumo-server: cannot read the certificate %s or the key %s\n",
                     options.certFile.c_str(), options.keyFile.c_str());
        return 1;
    }
    const size_t limit = options.maxConnections;
    server->new_task_queue = [limit] { return new ConnectionThreads(limit); };
    server->set_keep_alive_max_count(1000);
    server->set_keep_alive_timeout(5);
    server->set_read_timeout(40);
    server->set_tcp_nodelay(true);
    LogRequests(*server);
    api.Mount(*server);

    int port = options.port;
    if (port == 0)
        port = server->bind_to_any_port(options.host);
    else if (!server->bind_to_port(options.host, port))
        port = -1;
    if (port <= 0) {
        std::fprintf(stderr, "pelumo-server: cannot listen on %s:%d: %s\n", options.host.c_str(),
                     options.port, std::strerror(errno));
        return 1;
    }
    WidenListenQueue(port);
    const bool tls = !options.certFile.empty();
    std::printf("pelumo-server %s: storage in %s, listening on %s://%s:%d\n", PELUMO_VERSION,
                where.c_str(), tls ? "https" : "http", options.host.c_str(), port);
    if (!tls)
        std::printf(
            "pelumo-server: this is plain HTTP: keep it on this machine or your own "
            "network, or put a TLS proxy in front of it (or give --cert and --key)\n");
    if (!options.portFile.empty()) {
        // Written whole under another name first, so that a reader never sees half of it.
        const std::string partial = options.portFile + ".partial";
        std::ofstream(partial) << port << "\n";
        std::rename(partial.c_str(), options.portFile.c_str());
    }
    std::atomic<bool> ended{false};
    std::thread watcher([&] { WatchForStop(*server, api, options.quitAfter, ended); });
    const bool served = server->listen_after_bind();
    ended = true;
    if (!served)
        api.Stop();
    watcher.join();
    std::printf("pelumo-server: stopped\n");
    return served ? 0 : 1;
}

}  // namespace pelumo::server
