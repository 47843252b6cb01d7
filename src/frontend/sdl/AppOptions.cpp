// Reading the game's command line.
#include "frontend/sdl/AppOptions.h"

#include <utility>

#include "frontend/sdl/LanguageNames.h"

namespace pelumo {

namespace {
// The moments a screenshot can wait for, and the dialog that shows each.
const std::pair<const char*, const char*> kMoments[] = {
    {"round-score", "DialogScore"},
    {"end-of-match", "DialogEndGame"},
    {"tip", "DialogTip"},
    {"achievement", "DialogAchievement"},
    {"achievements", "DialogAchievementList"},
    {"games-list", "DialogGamesList"},
    {"question", "DialogQuestion"},
    {"hand-over", "DialogHandOver"},
};
// Serves both as the help text of --lang and inside its error message, so the two lists cannot
// differ.
const char* const kLanguages = "English, Nederlands, Deutsch, Français, Português or Espanol";
}  // namespace

// Builds the one table that both ParseAppOptions and AppUsage use. The handlers keep a reference
// to `o` and write into it when they are run; building the table changes nothing in it.
CommandLine AppCommandLine(AppOptions& o) {
    CommandLine line("pelumo", "[options]");
    // This flag and --windowed set the same optional, which stays empty when neither is given, so
    // that the stored choice can apply.
    line.Flag({"--fullscreen"}, "play full screen", [&o] { o.fullscreen = true; });
    line.Flag({"--windowed"}, "play in a window", [&o] { o.fullscreen = false; });
    // A value's handler returns an empty string when it took the value, else the words for what is
    // needed, and stores nothing in that case.
    line.Value("--lang", "NAME", kLanguages, [&o](const std::string& v) -> std::string {
        auto language = LanguageOfOption(v);
        if (!language)
            return std::string("one of ") + kLanguages + " is needed";
        o.language = *language;
        return "";
    });
    line.Value("--seed", "S", "start the random numbers from S (0 to 2^64 - 1)",
               [&o](const std::string& v) -> std::string {
                   // Read as uint64_t to cover the whole range. 0 is a seed like any other, which
                   // is why "not given" is an empty optional and not a zero.
                   auto seed = ReadWholeNumber<uint64_t>(v);
                   if (!seed)
                       return CommandLine::WholeNumberNeeded(0, UINT64_MAX);
                   o.seed = *seed;
                   return "";
               });
    line.Value("--screenshot", "FILE", "write a PNG of the window ...",
               [&o](const std::string& v) -> std::string {
                   if (v.empty())
                       return "a file name is needed";
                   o.screenshotPath = v;
                   return "";
               });
    line.Seconds("--screenshot-at", "SECONDS", "... at this game time (default 0)", o.screenshotAt);
    line.Value("--screenshot-when", "MOMENT",
               "... when the round score (round-score), the end of the match\n"
               "(end-of-match), a tip (tip), an achievement's greeting\n"
               "(achievement), the achievements (achievements), the games\n"
               "list (games-list), a question (question) or the first screen\n"
               "between two players' turns on this device (hand-over) have\n"
               "been shown a moment; then quit",
               [&o](const std::string& v) -> std::string {
                   // The lookup serves only as a check here; the moment's name is stored, not its
                   // dialog. A moment added to kMoments must also be written into the help text
                   // above and the message below, which are kept by hand.
                   if (!ScreenshotDialog(v))
                       return "round-score, end-of-match, tip, achievement, achievements, "
                              "games-list, question or hand-over is needed";
                   o.screenshotWhen = v;
                   return "";
               });
    line.Seconds("--quit-at", "SECONDS", "quit at this game time", o.quitAt);
    line.Flag({"--frame-stats"}, "print the start-up, frame and memory figures on exit",
              [&o] { o.frameStats = true; });
    line.Flag({"--autoplay"},
              "let the built-in player play the white side (with --two-players:\nboth "
              "sides, answering the screens between the turns)",
              [&o] { o.autoplay = true; });
    line.Flag({"--two-players"}, "open a match of two players on this device at once",
              [&o] { o.twoPlayers = true; });
    line.Flag({"--empty-window"},
              "show only an empty window (with --frame-stats: what the\nwindow alone costs)",
              [&o] { o.emptyWindow = true; });
    line.Flag({"--version"}, "print the version and exit", [&o] { o.version = true; });
    line.Flag({"--help", "-h"}, "print this text and exit", [&o] { o.help = true; });
    // This check needs two options together, so it cannot sit in the handler of either:
    // "--screenshot-when tip" may stand before or after "--screenshot FILE". With no file at all,
    // it gives the error.
    line.Rule([&o]() -> std::string {
        if (!o.screenshotWhen.empty() && o.screenshotPath.empty())
            return "'--screenshot-when' needs '--screenshot FILE' to say where the picture goes";
        return "";
    });
    return line;
}

// The table refers to parsed.options but lives only for the Read statement, so no handler outlasts
// the options it writes to. When `error` is not empty, the options may be partly filled in.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    parsed.error = AppCommandLine(parsed.options).Read(args);
    return parsed;
}

// The name must match exactly, case included; an empty or unknown moment gives nullptr. The result
// points to a string literal, so the caller never frees it.
const char* ScreenshotDialog(const std::string& moment) {
    for (const auto& [name, dialog] : kMoments) {
        if (moment == name)
            return dialog;
    }
    return nullptr;
}

std::string AppUsage() {
    // The handlers need options to refer to, even where only the text is wanted.
    AppOptions unused;
    return AppCommandLine(unused).Usage();
}

}  // namespace pelumo
