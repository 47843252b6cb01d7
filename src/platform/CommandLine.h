// Reading a program's command line from one table of options; its numbers are read with the
// strict readers of platform/Parse.h, so that a mistyped number is refused instead of half read.
//
// To add an option, add one line to the program's table: `Flag` for a switch, `Value` for an
// option that takes a value (its reader stores the value and returns what is wrong with it, or
// "" when it is good), `Number` and `Seconds` for the common numbers, `Rule` for a check over
// the whole command line (an option that needs another). The usage text comes from the same
// table, so it cannot forget an option.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/Parse.h"

namespace pelumo {

// The options a program understands, read from its arguments and shown as its usage.
class CommandLine {
  public:
    // Takes an option's value: stores it and returns "" when it is good, else what it must be.
    using ValueReader = std::function<std::string(const std::string& value)>;
    // Looks at the whole command line once it is read: returns "" or what is wrong.
    using RuleCheck = std::function<std::string()>;

    // Names the program (for its messages) and gives the usage line's arguments part.
    CommandLine(std::string program, std::string synopsis);

    // Adds a switch; `names` holds its spellings ("--help", "-h").
    void Flag(std::vector<std::string> names, std::string help, std::function<void()> set);
    // Adds an option that takes the next argument as its value, shown as `placeholder`.
    void Value(std::string name, std::string placeholder, std::string help, ValueReader read);
    // Adds an option whose value is a whole number within [min, max], stored in `out`.
    template <class T>
    void Number(std::string name, std::string placeholder, std::string help, T& out, T min, T max) {
        Value(std::move(name), std::move(placeholder), std::move(help),
              [&out, min, max](const std::string& value) -> std::string {
                  std::optional<T> number = ReadWholeNumber<T>(value, min, max);
                  if (!number)
                      return WholeNumberNeeded(static_cast<long long>(min),
                                               static_cast<unsigned long long>(max));
                  out = *number;
                  return "";
              });
    }
    // Adds an option whose value is a number of seconds, zero or more, stored in `out`.
    void Seconds(std::string name, std::string placeholder, std::string help, double& out);
    // Adds a check that runs after every argument has been read.
    void Rule(RuleCheck check);

    // Reads the arguments after the program name; returns "" when all were understood, else
    // one line that names the argument in quotes and says what is wrong with it.
    std::string Read(const std::vector<std::string>& args) const;
    // Reads argv as main receives it.
    std::string Read(int argc, const char* const* argv) const;
    // Returns the usage text: the usage line and one entry per option.
    std::string Usage() const;
    // Returns the program's name.
    const std::string& Program() const { return program_; }

    // Returns the explanation for a whole number outside [min, max] or not a number at all.
    static std::string WholeNumberNeeded(long long min, unsigned long long max);

  private:
    struct Option {
        std::vector<std::string> names;
        std::string placeholder;  // empty for a switch
        std::string help;
        std::function<void()> set;
        ValueReader read;
    };

    const Option* Find(const std::string& arg) const;

    std::string program_;
    std::string synopsis_;
    std::vector<Option> options_;
    std::vector<RuleCheck> rules_;
};

// The exit status of a program whose command line was refused.
inline constexpr int kRefusedCommandLine = 2;

// Writes "program: error" and the usage to stderr; returns kRefusedCommandLine.
int RefuseCommandLine(const CommandLine& line, const std::string& error);

}  // namespace pelumo
