// The simulator's check that a saved match is the match: at the start of every white turn the
// state is saved, loaded into a fresh game and saved again, and the fresh game plays on with
// the same players to the next white turn, where it must stand exactly as the match does.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "simulator/MatchRunner.h"

namespace pelumo {

class HeadlessGame;
class RandomPlayer;

// Follows one match, white turn by white turn.
class SaveLoadCheck {
  public:
    // Plays the fresh games as `setup` plays the match.
    explicit SaveLoadCheck(const MatchSetup& setup);
    ~SaveLoadCheck();

    // At the start of a white turn of the match, before its first move: compares the state
    // with where the last fresh game arrived, then checks the save and load of this one and
    // plays a fresh game on from it. Returns what differs, or "".
    std::string AtWhiteTurn(HeadlessGame& match, const RandomPlayer& white,
                            const RandomPlayer& black);
    // At the end of the match: compares its result with the last fresh game's when that one
    // ended too. Returns what differs, or "".
    std::string AtEnd(const MatchSummary& match) const;
    // Returns how many white turns were checked.
    int Checked() const { return checked_; }

  private:
    MatchSetup setup_;
    // Where the last fresh game stood at its next white turn, or how it ended.
    std::optional<std::string> expectedState_;
    std::optional<MatchSummary> expectedEnd_;
    int checked_ = 0;
};

}  // namespace pelumo
