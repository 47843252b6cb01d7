// Start-up steps timed on the steady clock from the program's start.
#include "frontend/sdl/StartupTimes.h"

#include <chrono>
#include <cstdio>

namespace pelumo {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point& ProgramStart() {
    // Set on the first call, so if nothing marked the start, times count from the first use of
    // this clock.
    static Clock::time_point start = Clock::now();
    return start;
}

}  // namespace

void StartupTimes::MarkProgramStart() {
    ProgramStart() = Clock::now();
}

double StartupTimes::SinceStart() {
    return std::chrono::duration<double, std::milli>(Clock::now() - ProgramStart()).count();
}

double StartupTimes::StartOnSteadyClock() {
    return std::chrono::duration<double>(ProgramStart().time_since_epoch()).count();
}

void StartupTimes::Mark(const std::string& name) {
    steps_.emplace_back(name, SinceStart());
}

// Steps are searched in the order they were marked, so a name marked twice gives its earlier time.
double StartupTimes::At(const std::string& name) const {
    for (const auto& [step, ms] : steps_) {
        if (step == name)
            return ms;
    }
    return -1;
}

std::string StartupTimes::Summary() const {
    if (steps_.empty())
        return "no start-up steps recorded";
    char part[120];
    // snprintf cuts a long step name to fit the buffer instead of writing past it.
    std::snprintf(part, sizeof part, "%s %.1f ms after main began (", steps_.back().first.c_str(),
                  steps_.back().second);
    std::string out = part;
    // Steps hold times since the start, so each one's own length is its time minus the one before:
    // a at 120 and b at 200 give "b 200.0 ms after main began (a 120.0, b 80.0)".
    double before = 0;
    for (size_t i = 0; i < steps_.size(); ++i) {
        std::snprintf(part, sizeof part, "%s%s %.1f", i ? ", " : "", steps_[i].first.c_str(),
                      steps_[i].second - before);
        out += part;
        before = steps_[i].second;
    }
    return out + ")";
}

}  // namespace pelumo
