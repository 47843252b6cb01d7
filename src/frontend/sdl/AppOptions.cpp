// Reading the game's command line.
#include "frontend/sdl/AppOptions.h"

#include <cmath>
#include <cstdlib>

#include "frontend/sdl/LanguageNames.h"

namespace pelumo {

namespace {

bool ReadSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0)
        return false;
    out = value;
    return true;
}

bool ReadSeed(const std::string& text, uint64_t& out) {
    if (text.empty() || text[0] == '-')
        return false;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0')
        return false;
    out = value;
    return true;
}

}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    auto fail = [&](const std::string& message) {
        parsed.error = message;
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--windowed") {
            o.fullscreen = false;
        } else if (arg == "--frame-stats") {
            o.frameStats = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--lang") {
            if (!value(v))
                return fail("--lang needs a language name");
            auto language = LanguageOfOption(v);
            if (!language) {
                return fail(
                    "unknown language '" + v +
                    "' (use English, Nederlands, Deutsch, Français, Portuguese or Espanol)");
            }
            o.language = *language;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!value(v) || !ReadSeed(v, seed))
                return fail("--seed needs a whole number");
            o.seed = seed;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty())
                return fail("--screenshot needs a file name");
            o.screenshotPath = v;
        } else if (arg == "--screenshot-at") {
            if (!value(v) || !ReadSeconds(v, o.screenshotAt))
                return fail("--screenshot-at needs a number of seconds");
        } else if (arg == "--screenshot-when") {
            if (!value(v) || (v != "round-score" && v != "end-of-match"))
                return fail("--screenshot-when needs round-score or end-of-match");
            o.screenshotWhen = v;
        } else if (arg == "--quit-at") {
            if (!value(v) || !ReadSeconds(v, o.quitAt))
                return fail("--quit-at needs a number of seconds");
        } else {
            return fail("unknown option '" + arg + "' (try --help)");
        }
    }
    return parsed;
}

std::string AppUsage() {
    return "usage: pelumo [options]\n"
           "  --fullscreen            play full screen\n"
           "  --windowed              play in a window\n"
           "  --lang NAME             English, Nederlands, Deutsch, Français, Portuguese or "
           "Espanol\n"
           "  --seed S                start the random numbers from S\n"
           "  --screenshot FILE       write a PNG of the window ...\n"
           "  --screenshot-at SECONDS ... at this game time (default 0)\n"
           "  --screenshot-when MOMENT ... when the round score (round-score) or the end of the\n"
           "                          match (end-of-match) has been shown a moment; then quit\n"
           "  --quit-at SECONDS       quit at this game time\n"
           "  --frame-stats           print frame times on exit\n"
           "  --autoplay              let the built-in player play the white side\n"
           "  --demo                  show the small test table instead of the game\n"
           "  --version               print the version and exit\n"
           "  --help                  print this text and exit\n";
}

}  // namespace pelumo
