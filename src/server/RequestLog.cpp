// The request log: the start of each request noted on its thread, the line written at its end.
#include "server/RequestLog.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>

#include "server/GameStore.h"
#include "server/HttpReplies.h"

namespace pelumo::server {

namespace {
using Clock = std::chrono::steady_clock;
// A thread serves one request at a time, from its routing to its log line.
thread_local std::optional<Clock::time_point> requestStart;
std::mutex logMutex;
}  // namespace

void LogRequests(httplib::Server& server) {
    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = Clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        double ms = -1;
        if (requestStart)
            ms = std::chrono::duration<double, std::milli>(Clock::now() - *requestStart).count();
        requestStart.reset();
        const std::string when = IsoTime(GameStore::NowMillis());
        // The path without its query: nothing the client chose to send beyond the route.
        std::lock_guard lock(logMutex);
        if (ms >= 0)
            std::printf("%s %s %s %d %.1f ms\n", when.c_str(), request.method.c_str(),
                        request.path.c_str(), response.status, ms);
        else
            std::printf("%s %s %s %d\n", when.c_str(), request.method.c_str(), request.path.c_str(),
                        response.status);
        std::fflush(stdout);
    });
}

}  // namespace pelumo::server
