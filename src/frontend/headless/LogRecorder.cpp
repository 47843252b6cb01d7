// Recording the log.
#include "frontend/headless/LogRecorder.h"

#include "platform/Log.h"

namespace pelumo {

// Installs itself as the log's sink and copies each line into `lines`, which Messages and Mentions
// then search in order of writing. The sink holds a pointer to this object, so the destructor
// removes it before `lines` goes away.
LogRecorder::LogRecorder(bool developerLines) : developerLines_(developerLines) {
    if (developerLines_)
        Log::EnableDeveloper(true);
    Log::SetSink([this](std::string_view level, std::string_view tag, std::string_view message) {
        lines.push_back({std::string(level), std::string(tag), std::string(message)});
    });
}

LogRecorder::~LogRecorder() {
    Log::SetSink({});
    if (developerLines_)
        Log::EnableDeveloper(false);
}

std::vector<std::string> LogRecorder::Messages(std::string_view level) const {
    std::vector<std::string> found;
    for (const LogLine& line : lines) {
        if (line.level == level)
            found.push_back(line.message);
    }
    return found;
}

// The search is case-sensitive and looks at message texts only, not tags.
bool LogRecorder::Mentions(std::string_view text) const {
    for (const LogLine& line : lines) {
        if (line.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace pelumo
