// A pause task held for the length of a scope: opened when the hold is made, closed when it
// leaves the scope on any path, so that an early return cannot leave the match held for good.
// For work that does not wait; a routine that waits closes its task through its MatchTicket,
// which knows whether the match it was opened in is still being played.
#pragma once

#include <string>
#include <utility>

#include "match/GameAI.h"

namespace pelumo {

// One open instance of a named pause task.
class PauseTaskHold {
  public:
    // Opens one instance of `task`.
    PauseTaskHold(GameAI& game, std::string task) : game_(game), task_(std::move(task)) {
        game_.AddPauseTask(task_);
    }
    // Closes it again.
    ~PauseTaskHold() { game_.RemovePauseTask(task_); }
    PauseTaskHold(const PauseTaskHold&) = delete;
    PauseTaskHold& operator=(const PauseTaskHold&) = delete;

  private:
    GameAI& game_;
    std::string task_;
};

}  // namespace pelumo
