// Reading a command line against its table of options.
#include "platform/CommandLine.h"

#include <cmath>
#include <cstdio>

namespace pelumo {

// Keeps a table of options and runs the command line against it. Flag, Value and Seconds fill the
// table, Read looks up each argument and calls its stored function, and the rules run once all
// arguments are accepted. Usage prints the same table in the order it was filled. Errors travel as
// text, with an empty string meaning success, and the first one ends the reading.
CommandLine::CommandLine(std::string program, std::string synopsis)
    : program_(std::move(program)), synopsis_(std::move(synopsis)) {}

void CommandLine::Flag(std::vector<std::string> names, std::string help,
                       std::function<void()> set) {
    // The empty placeholder is what marks a switch for Read and Usage, so an option added through
    // Value needs a non-empty one.
    options_.push_back({std::move(names), "", std::move(help), std::move(set), {}});
}

void CommandLine::Value(std::string name, std::string placeholder, std::string help,
                        ValueReader read) {
    options_.push_back(
        {{std::move(name)}, std::move(placeholder), std::move(help), {}, std::move(read)});
}

void CommandLine::Seconds(std::string name, std::string placeholder, std::string help,
                          double& out) {
    Value(std::move(name), std::move(placeholder), std::move(help),
          [&out](const std::string& value) -> std::string {
              std::optional<double> seconds =
                  ReadDecimalNumber(value, 0, std::numeric_limits<double>::max());
              if (!seconds)
                  return "a number of seconds, 0 or more, is needed";
              out = *seconds;
              return "";
          });
}

void CommandLine::Rule(RuleCheck check) {
    rules_.push_back(std::move(check));
}

std::string CommandLine::WholeNumberNeeded(long long min, unsigned long long max) {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
           " is needed";
}

// Matches whole spellings exactly, so "--name=value" is not split; if two options share a
// spelling, the one added first wins.
const CommandLine::Option* CommandLine::Find(const std::string& arg) const {
    for (const Option& option : options_) {
        for (const std::string& name : option.names) {
            if (name == arg)
                return &option;
        }
    }
    return nullptr;
}

std::string CommandLine::Read(const std::vector<std::string>& args) const {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* option = Find(arg);
        if (!option)
            return "unknown option '" + arg + "'";
        if (option->placeholder.empty()) {
            // Takes effect at once, so options before a faulty argument have already been applied
            // when Read returns its error.
            option->set();
            continue;
        }
        if (i + 1 >= args.size())
            return "'" + arg + "' needs a value (" + option->placeholder + ")";
        // The next argument is taken as the value whatever it looks like, even if it is itself the
        // name of an option.
        const std::string& value = args[++i];
        std::string wrong = option->read(value);
        if (!wrong.empty())
            return "bad value '" + value + "' for '" + arg + "': " + wrong;
    }
    // Rules wait until here so that they see the final values, whatever order the options came in.
    for (const RuleCheck& rule : rules_) {
        std::string wrong = rule();
        if (!wrong.empty())
            return wrong;
    }
    return "";
}

std::string CommandLine::Read(int argc, const char* const* argv) const {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Read(args);
}

std::string CommandLine::Usage() const {
    std::vector<std::string> heads;
    size_t width = 0;
    for (const Option& option : options_) {
        std::string head;
        for (const std::string& name : option.names)
            head += (head.empty() ? "" : ", ") + name;
        if (!option.placeholder.empty())
            head += " " + option.placeholder;
        // The widest head sets the help column. With "--help, -h" (10 characters) as the widest,
        // help starts after 2 + 10 + 2 = 14 characters.
        width = std::max(width, head.size());
        heads.push_back(std::move(head));
    }
    std::string usage = "usage: " + program_ + " " + synopsis_ + "\n";
    const std::string indent(2 + width + 2, ' ');
    for (size_t k = 0; k < options_.size(); ++k) {
        usage += "  " + heads[k] + std::string(width - heads[k].size() + 2, ' ');
        // A help text of several lines continues under its first line.
        const std::string& help = options_[k].help;
        for (size_t from = 0;;) {
            size_t newline = help.find('\n', from);
            // On the last line newline is npos, so the count is huge and substr simply takes the
            // rest.
            usage += help.substr(from, newline - from) + "\n";
            if (newline == std::string::npos)
                break;
            from = newline + 1;
            usage += indent;
        }
    }
    return usage;
}

int RefuseCommandLine(const CommandLine& line, const std::string& error) {
    std::fprintf(stderr, "%s: %s\n%s", line.Program().c_str(), error.c_str(), line.Usage().c_str());
    return kRefusedCommandLine;
}

}  // namespace pelumo
