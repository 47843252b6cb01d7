// The game's command line: window mode, language, seed, screenshots, timed quits and statistics.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace pelumo {

// What the player asked for on the command line.
struct AppOptions {
    // Full screen (true), a window (false) or the stored choice (none).
    std::optional<bool> fullscreen;
    // The English language name chosen with --lang, or empty for the system's language.
    std::string language;
    // The random seed, or none for one drawn from the clock.
    std::optional<uint64_t> seed;
    // Where to write a screenshot, and at what game time.
    std::string screenshotPath;
    double screenshotAt = 0;
    // Or the moment to take it at ("round-score", "end-of-match", "tip", "achievement",
    // "achievements", "games-list", "question", "hand-over"), then quit.
    std::string screenshotWhen;
    // Game time at which to quit, or a negative number to run until the player quits.
    double quitAt = -1;
    // Print frame statistics on exit.
    bool frameStats = false;
    // Let the built-in random player play.
    bool autoplay = false;
    // Open the match of two players on this device at once, past the menus.
    bool twoPlayers = false;
    // Show only an empty window on the same renderer (what the window itself costs).
    bool emptyWindow = false;
    // Print the usage or the version and stop.
    bool help = false, version = false;
};

// The outcome of reading the command line.
struct ParsedOptions {
    AppOptions options;
    // Empty when the command line was understood, else what was wrong.
    std::string error;
};

// Returns the game's table of options, which stores what it reads into `options` (so `options`
// must outlive it). New options of the game go here, one line each.
CommandLine AppCommandLine(AppOptions& options);

// Reads the arguments after the program name.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);

// Returns the dialog object whose opening a --screenshot-when moment waits for, or none for a
// moment the game does not know.
const char* ScreenshotDialog(const std::string& moment);

// Returns the usage text.
std::string AppUsage();

}  // namespace pelumo
