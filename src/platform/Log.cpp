// Routes the game's log lines to the installed sink, by default the standard error stream.
#include "platform/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace pelumo {
namespace {

void WriteToStderr(std::string_view level, std::string_view tag, std::string_view message) {
    std::string line;
    line.reserve(level.size() + tag.size() + message.size() + 6);
    line.append("[").append(level).append("] ");
    if (!tag.empty()) {
        line.append(tag).append(": ");
    }
    line.append(message).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

struct LogState {
    std::recursive_mutex mutex;
    Log::Sink sink = WriteToStderr;
    std::atomic<bool> developer{false};
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(std::string_view level, std::string_view tag, std::string_view message) {
    LogState& state = State();
    // Lines can come from the game and from a background save at once; keep them whole. The lock
    // is recursive so a sink may itself log.
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    state.sink(level, tag, message);
}

}  // namespace

void Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    state.sink = sink ? std::move(sink) : Sink(WriteToStderr);
}

void Log::EnableDeveloper(bool on) {
    State().developer = on;
}

bool Log::DeveloperEnabled() {
    return State().developer;
}

void Log::Developer(std::string_view tag, std::string_view message) {
    if (!DeveloperEnabled()) {
        return;
    }
    Write("Developer", tag.empty() ? std::string_view("All") : tag, message);
}

void Log::Info(std::string_view message) {
    Write("Info", "", message);
}

void Log::Warn(std::string_view message) {
    Write("Warn", "", message);
}

}  // namespace pelumo
