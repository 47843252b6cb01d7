// Reads the game's settings file as the game finds it at its next start, for the kill test
// (tools/faults/kill-test): whether the file opens whole, the progress it keeps, and whether the
// saved match in it loads.
//
//   pelumo-store-check SETTINGS-FILE [--content DIR] [--set-int KEY VALUE]
//
// With --set-int it stores one integer first (the kill test sets the game's speed so); with
// --content the saved match is loaded into a game built from DIR (the content the game that
// wrote it played on), else from the source tree's. Then it prints one fact a line: "store ok" or
// "store damaged", each warning the store gave while it opened ("warning TEXT"), "games N", "streak
// N", "stars LIST", "earned LIST", and "autosave none" or "autosave FINGERPRINT loads" or "autosave
// FINGERPRINT refused" (with the reasons on lines "refusal TEXT", and the text kept beside the file
// as SETTINGS-FILE.refused.txt). The fingerprint is the one the autoplay's trace prints for the
// positions it moves on from. Exits with 2 on a wrong command line, else 0.
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "frontend/headless/HeadlessGame.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "platform/Parse.h"
#include "platform/SqliteSettings.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"

namespace {

using namespace pelumo;

// Whether the saved match loads whole into a game started as a fresh start starts it.
bool Loads(const std::string& text, const std::string& contentDir) {
    HeadlessGame game(1);
    std::string error;
    if (!game.Build(error, contentDir)) {
        std::printf("warning the game cannot be built: %s\n", error.c_str());
        return false;
    }
    game.Start();
    GameStateManagerAI* manager = game.Game().GameStateManager;
    if (!manager)
        return false;
    manager->IssueSlot = text;
    return manager->Load();
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentDir, key;
    std::optional<int32_t> value;
    bool understood = argc >= 2;
    for (int i = 2; understood && i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--content" && i + 1 < argc) {
            contentDir = argv[++i];
        } else if (option == "--set-int" && i + 2 < argc) {
            key = argv[++i];
            value = ReadWholeNumber<int32_t>(argv[++i]);
            understood = value.has_value();
        } else {
            understood = false;
        }
    }
    if (!understood) {
        std::fprintf(stderr,
                     "usage: pelumo-store-check SETTINGS-FILE [--content DIR] [--set-int KEY "
                     "VALUE]\n");
        return 2;
    }
    const std::string path = argv[1];
    if (value)
        SqliteSettings(path).SetInt(key, *value);
    std::string text;
    bool damaged = false;
    {
        LogRecorder log;
        SqliteSettings settings(path);
        for (const std::string& warning : log.Warnings())
            std::printf("warning %s\n", warning.c_str());
        std::error_code error;
        damaged = !settings.IsOpen() || std::filesystem::exists(path + ".damaged", error) ||
                  !log.Warnings().empty();
        std::printf("store %s\n", damaged ? "damaged" : "ok");
        std::printf("games %d\n", settings.GetInt("ac3ac4ac5", 0));
        std::printf("streak %d\n", settings.GetInt("ac9ac10ac11", 0));
        std::printf("stars %s\n",
                    settings.GetString("CampaignScore", "0,0,0,0,0,0,0,0,0,0,0,0").c_str());
        std::printf("earned %s\n", settings.GetString("achStatus", "").c_str());
        if (settings.Has("AutoSave"))
            text = settings.GetString("AutoSave");
        else
            std::printf("autosave none\n");
    }
    if (!text.empty()) {
        std::vector<std::string> why;
        bool loads = false;
        {
            LogRecorder quiet;
            loads = Loads(text, contentDir);
            why = quiet.Warnings();
        }
        std::printf("autosave %016" PRIx64 " %s\n", PositionFingerprint(text),
                    loads ? "loads" : "refused");
        if (!loads) {
            // Kept beside the file, to be looked into.
            std::ofstream(path + ".refused.txt", std::ios::binary | std::ios::trunc) << text;
            for (const std::string& line : why)
                std::printf("refusal %s\n", line.c_str());
        }
    }
    return 0;
}
