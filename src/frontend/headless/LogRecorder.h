// A log sink that keeps the lines written while it lives, so that tests can check what the game
// reported about bad input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

// One line of the log.
struct LogLine {
    std::string level;
    std::string tag;
    std::string message;
};

// Takes the log over while it lives and gives it back to the default sink afterwards.
class LogRecorder {
  public:
    // Records from now on; with `developerLines` the developer lines are written and kept too.
    explicit LogRecorder(bool developerLines = false);
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Returns the messages of one level ("Developer", "Info", "Warn"), in order.
    std::vector<std::string> Messages(std::string_view level) const;
    // Returns the warnings, in order.
    std::vector<std::string> Warnings() const { return Messages("Warn"); }
    // Returns whether any line of any level says `text`.
    bool Mentions(std::string_view text) const;

    std::vector<LogLine> lines;

  private:
    bool developerLines_;
};

}  // namespace pelumo
