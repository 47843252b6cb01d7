// The fuzz target of the saved-state reader: any bytes are loaded into a game in the middle of
// a match, which must then take a few frames of play. A damaged text is logged and refused, a
// readable one restored; nothing may crash, hang or break memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "platform/Log.h"
#include "state/GameStateManagerAI.h"
#include "ui/DialogTitleAI.h"

namespace {

// One game for the whole run, built once (building takes far longer than a load), with the
// state of a match under way kept to go back to before every input.
struct FuzzGame {
    FuzzGame() : game(7) {
        pelumo::Log::SetSink([](std::string_view, std::string_view, std::string_view) {});
        std::string error;
        if (!game.Build(error))
            std::abort();
        game.Start();
        pelumo::GameAI& g = game.Game();
        if (g.DialogTitle)
            g.DialogTitle->Hide();
        g.StartSinglePlayer();
        game.RunFor(12);
        bool whole = false;
        baseline = g.GameStateManager->WriteState(whole);
        if (!whole)
            std::abort();
    }
    pelumo::HeadlessGame game;
    std::string baseline;
};

FuzzGame& Game() {
    static auto* fuzz = new FuzzGame;
    return *fuzz;
}

void LoadText(pelumo::GameStateManagerAI& manager, std::string text) {
    manager.IssueSlot = std::move(text);
    manager.Load();
    manager.IssueSlot.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame& fuzz = Game();
    pelumo::GameStateManagerAI& manager = *fuzz.game.Game().GameStateManager;
    // Every input meets the same game, so that a crash found replays on its own.
    LoadText(manager, fuzz.baseline);
    LoadText(manager, std::string(reinterpret_cast<const char*>(data), size));
    // Whatever was loaded is played on for a moment.
    fuzz.game.RunFor(1.5);
    return 0;
}
