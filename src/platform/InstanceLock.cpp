// The settings folder's lock: an advisory lock on a small file, which the system drops with the
// process that holds it.
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace pelumo {

namespace {
// Reads the process id written in an open lock file; 0 when there is none.
long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    return std::strtol(text, nullptr, 10);
}
}  // namespace

InstanceLock::InstanceLock(std::string folder)
    : path_((std::filesystem::path(std::move(folder)) / "pelumo.lock").string()) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Without a lock file the game still plays; the settings store reports its own trouble.
        Log::Warn("cannot make the lock file " + path_ + " (" + std::strerror(errno) +
                  "); a second copy of the game would not be noticed");
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            heldElsewhere_ = true;
            holder_ = ReadHolder(fd);
        } else {
            Log::Warn("cannot lock " + path_ + " (" + std::strerror(errno) +
                      "); a second copy of the game would not be noticed");
        }
        close(fd);
        return;
    }
    fd_ = fd;
    const std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, pid.data(), pid.size(), 0) < 0)
        Log::Warn("cannot write to " + path_ + "; a second copy will not know this one's process");
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        // The file stays: removing it would let a copy starting now lock a new file beside a
        // copy that still holds the old one.
        flock(fd_, LOCK_UN);
        close(fd_);
    }
}

}  // namespace pelumo
