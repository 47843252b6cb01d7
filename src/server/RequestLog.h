// The server's log: one line per request (when, method, path, status, how long it took), and
// never a header or a body, so that no token reaches it.
#pragma once

namespace httplib {
class Server;
}

namespace pelumo::server {

// Logs every request of `server` to standard output.
void LogRequests(httplib::Server& server);

}  // namespace pelumo::server
