// Keeps two copies of the game from playing on the same settings at once.
//
// Every value of the settings is read once at start and written whole (the campaign's stars,
// the saved match), so a second copy would write back what it read and undo the first copy's
// progress. The game takes this lock on its settings folder before it opens anything; a copy
// that finds it taken tells the player that the game is already running and stops. The lock
// goes with the process, also when it crashes. Copies with their own settings folders (each
// with its own XDG_DATA_HOME) and tests that keep their settings in memory never meet it.
#pragma once

#include <string>

namespace pelumo {

// The one-copy lock of a settings folder, held while the object lives.
class InstanceLock {
  public:
    // Tries to take the lock of `folder` (a file "pelumo.lock" in it, made as needed).
    explicit InstanceLock(std::string folder);
    // Lets the lock go.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tells whether this copy holds the lock.
    bool Held() const { return fd_ >= 0; }
    // Tells whether another running copy holds it: then this one must not play.
    bool HeldElsewhere() const { return heldElsewhere_; }
    // Returns the process id that the holder wrote into the lock file, or 0 when unknown.
    long Holder() const { return holder_; }
    // Returns the lock file's path.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    int fd_ = -1;
    bool heldElsewhere_ = false;
    long holder_ = 0;
};

}  // namespace pelumo
