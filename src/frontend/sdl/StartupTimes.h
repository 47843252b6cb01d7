// How long the start-up took, from the start of main to the first frame on the screen, and what
// it spent that time on.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pelumo {

// The steps of the start-up in the order they ended, on the steady clock.
class StartupTimes {
  public:
    // Takes now as the program's start; main calls it before anything else.
    static void MarkProgramStart();
    // Returns the milliseconds since the program's start.
    static double SinceStart();
    // Returns the program's start on the steady clock in seconds, so that a tool which started
    // the program can tell how long it took to reach main.
    static double StartOnSteadyClock();

    // Records that step `name` ended now.
    void Mark(const std::string& name);
    // Returns when step `name` ended, in milliseconds since the start, or a negative number.
    double At(const std::string& name) const;
    // Returns one line: the time of the last step and what each step took.
    std::string Summary() const;

  private:
    std::vector<std::pair<std::string, double>> steps_;
};

}  // namespace pelumo
