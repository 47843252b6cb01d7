// Starting a server process, finding its port, and ending it.
#include "server/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace pelumo::server {

namespace {
// A file that is missing or cannot be opened reads as "", which Start takes to mean that the
// server is not listening yet.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for the process to end within `seconds`; returns its exit status, or -1.
int Reap(pid_t pid, double seconds) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               std::chrono::duration<double>(seconds));
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // An exit status lies between 0 and 255, so the negative results stay distinct: -1 when a
        // signal ended the process or waitpid failed, -2 below when the time ran out and the
        // process still runs.
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0)
            return -1;
        if (std::chrono::steady_clock::now() >= until)
            return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
}  // namespace

ServerProcess::~ServerProcess() {
    // The server is ended before its files go, and the files go before the folder, because rmdir
    // removes only an empty one.
    if (pid_ > 0)
        Stop();
    if (!folder_.empty()) {
        std::remove((folder_ + "/port").c_str());
        std::remove((folder_ + "/output").c_str());
        rmdir(folder_.c_str());
    }
}

std::string ServerProcess::Start(const std::string& program, const std::vector<std::string>& args,
                                 double lifetime, int port) {
    if (pid_ > 0)
        return "the server runs already";
    if (folder_.empty()) {
        std::string pattern = "/tmp/pelumo-server-run.XXXXXX";
        if (!mkdtemp(pattern.data()))
            return "cannot make a folder for the server's files";
        folder_ = pattern;
    }
    const std::string portFile = folder_ + "/port";
    // The folder is kept from one start to the next. A port file left by an earlier run would be
    // taken at once for the new server's.
    std::remove(portFile.c_str());
    std::vector<std::string> line = {program};
    line.insert(line.end(), args.begin(), args.end());
    line.emplace_back("--listen");
    line.push_back("127.0.0.1:" + std::to_string(port));
    line.emplace_back("--port-file");
    line.push_back(portFile);
    // The server ends by itself after this time, even if this process dies without calling Stop.
    line.emplace_back("--quit-after");
    line.push_back(std::to_string(lifetime));
    // The pointers lead into the strings of `line`, which must not grow or change from here until
    // the spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& part : line)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = folder_ + "/output";
    // Standard output goes to the file first, and standard error is then made a copy of it; the
    // other way round, errors would miss the file. Appending keeps the output of earlier starts.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int spawned =
        posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        pid_ = -1;
        return "cannot start " + program;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        const std::string listening = ReadWhole(portFile);
        if (!listening.empty()) {
            port_ = std::atoi(listening.c_str());
            return "";
        }
        int status = 0;
        // waitpid has now collected the process and its id may be given to another, so `pid_` is
        // cleared lest Stop signal a stranger.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return "the server ended at start-up: " + Output();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Kill();
    return "the server did not start listening: " + Output();
}

std::string ServerProcess::Address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::string ServerProcess::Output() const {
    return folder_.empty() ? "" : ReadWhole(folder_ + "/output");
}

void ServerProcess::Kill() {
    // kill() with 0 would signal this process's own group, and with -1 every process it may
    // signal, so neither must get through.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, but the process still has to be collected or it would remain as a
    // zombie.
    Reap(pid_, 10);
    pid_ = -1;
}

int ServerProcess::Stop() {
    if (pid_ <= 0)
        return -1;
    kill(pid_, SIGTERM);
    // Up to 40 seconds are left for an orderly end. On -2 the process has not been collected, so
    // its id is still its own and Kill may use it.
    int status = Reap(pid_, 40);
    if (status == -2) {
        Kill();
        return -1;
    }
    pid_ = -1;
    return status;
}

}  // namespace pelumo::server
