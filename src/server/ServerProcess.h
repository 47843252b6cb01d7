// A pelumo-server started as a process of its own on 127.0.0.1 and a free port, for tests and
// the load tool: it stops by itself after a while even if its starter dies, and can be killed
// outright to see what survives.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace pelumo::server {

class ServerProcess {
  public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts `program` with `args` (storage and the like), listening on 127.0.0.1 on `port`
    // (0: a free one) and stopping by itself after `lifetime` seconds; waits until it listens.
    // Returns "" or what went wrong (with what the server printed).
    std::string Start(const std::string& program, const std::vector<std::string>& args,
                      double lifetime = 300, int port = 0);
    // Returns the port it listens on.
    int Port() const { return port_; }
    // Returns "127.0.0.1:PORT".
    std::string Address() const;
    // Returns everything it has printed so far.
    std::string Output() const;
    // Ends it at once with SIGKILL, as a crash would.
    void Kill();
    // Asks it to stop (SIGTERM) and waits; returns its exit status (-1 when it had to be
    // killed or was not running).
    int Stop();
    // Returns whether it runs.
    bool Running() const { return pid_ > 0; }

  private:
    std::string folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace pelumo::server
