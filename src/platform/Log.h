// The game's diagnostic log: developer lines for debugging, info and warning lines always.
#pragma once

#include <functional>
#include <string_view>

namespace pelumo {

// Writes log lines to a replaceable sink; developer lines are dropped unless enabled.
class Log {
  public:
    // Receives one finished line: its level ("Developer", "Info", "Warn"), tag and message.
    using Sink =
        std::function<void(std::string_view level, std::string_view tag, std::string_view message)>;

    // Sends later lines to `sink`; an empty sink restores the default (stderr "[level] tag:
    // message").
    static void SetSink(Sink sink);
    // Turns developer lines on or off (off until enabled).
    static void EnableDeveloper(bool on);
    // Tells whether developer lines are written.
    static bool DeveloperEnabled();
    // Writes a diagnostic line under a developer tag ("All" for general) when enabled.
    static void Developer(std::string_view tag, std::string_view message);
    // Writes an informational line.
    static void Info(std::string_view message);
    // Writes a warning about bad input or damaged data.
    static void Warn(std::string_view message);
};

}  // namespace pelumo
