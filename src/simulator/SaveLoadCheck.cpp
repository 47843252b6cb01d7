// Saving, loading into a fresh game, and playing on side by side.
#include "simulator/SaveLoadCheck.h"

#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"

namespace pelumo {

namespace {
std::string StateOf(HeadlessGame& game) {
    bool whole = false;
    std::string text = game.Game().GameStateManager->WriteState(whole);
    return whole ? text : "";
}

// The end of a match: the totals and the last round's islands (the loaded game has seen only
// the rounds since its load).
std::string Totals(const MatchSummary& m) {
    std::string text = std::to_string(m.totalWhite) + "-" + std::to_string(m.totalBlack);
    if (!m.rounds.empty()) {
        const RoundSummary& last = m.rounds.back();
        text += ", round " + std::to_string(last.round) + " islands " +
                std::to_string(last.islandsWhite) + "-" + std::to_string(last.islandsBlack);
    }
    return text;
}
}  // namespace

SaveLoadCheck::SaveLoadCheck(const MatchSetup& setup) : setup_(setup) {
    setup_.checkSaveLoad = false;
    setup_.atTurnStart = nullptr;
    setup_.beforeMove = nullptr;
    setup_.whiteTouches = false;
}

SaveLoadCheck::~SaveLoadCheck() = default;

std::string SaveLoadCheck::AtWhiteTurn(HeadlessGame& match, const RandomPlayer& white,
                                       const RandomPlayer& black) {
    ++checked_;
    const std::string saved = StateOf(match);
    if (saved.empty())
        return "the state could not be written whole";
    if (expectedEnd_)
        return "the loaded match ended (" + Totals(*expectedEnd_) + ") where this one goes on";
    if (expectedState_) {
        if (std::string difference = CompareSavedStates(*expectedState_, saved, true);
            !difference.empty())
            return "the loaded match played on differently: " + difference;
    }
    // The fresh game: built, started and waiting at the menus, as after a restart.
    HeadlessGame fresh(setup_.seed);
    std::string error;
    bool built = setup_.plan ? fresh.Build(*setup_.plan, error) : fresh.Build(error);
    if (!built)
        return "no fresh game: " + error;
    fresh.Start();
    GameStateManagerAI& manager = *fresh.Game().GameStateManager;
    manager.IssueSlot = saved;
    const bool loaded = manager.Load();
    manager.IssueSlot.clear();
    if (!loaded)
        return "the saved state does not load into a fresh game";
    const std::string again = StateOf(fresh);
    if (std::string difference = CompareSavedStates(saved, again); !difference.empty())
        return "the saved and the loaded state differ: " + difference;
    // On to the next white turn with the same players, as the match goes on.
    MatchSetup on = setup_;
    on.startState = saved;
    RandomPlayer whiteCopy = white;
    whiteCopy.SetToucher(nullptr);
    MatchDriver driver(fresh, on, whiteCopy, black);
    driver.BeginLoaded();
    bool firstTurn = true;
    const bool ended = driver.Run([&firstTurn](const std::string& color) {
        // The turn it starts in is this white turn; the next white one is where to stop.
        if (firstTurn) {
            firstTurn = false;
            return false;
        }
        return color == kWhite;
    });
    if (!driver.Summary().breach.empty())
        return "the loaded match broke: " + driver.Summary().breach;
    expectedState_.reset();
    expectedEnd_.reset();
    if (ended) {
        expectedEnd_ = driver.Summary();
    } else {
        expectedState_ = StateOf(fresh);
    }
    return "";
}

std::string SaveLoadCheck::AtEnd(const MatchSummary& match) const {
    if (expectedState_)
        return "the match ended (" + Totals(match) + ") where the loaded one went on";
    if (expectedEnd_ && Totals(*expectedEnd_) != Totals(match))
        return "the loaded match ended " + Totals(*expectedEnd_) + ", the match itself " +
               Totals(match);
    return "";
}

}  // namespace pelumo
