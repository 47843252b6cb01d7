// Plays one whole single-player match headless, from the campaign's play button (or from a
// saved state) to the end of the match dialog: random players or the computer move, dialogs are
// answered as a player would, and the board is checked after every move.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/DialogWatch.h"
#include "autoplay/RandomPlayer.h"
#include "campaign/OpponentSet.h"
#include "platform/Routine.h"
#include "simulator/MatchInvariants.h"

namespace pelumo {

class GameAI;
class HeadlessGame;
class MasterAI;
class RulesAI;
struct ScenePlan;

// One round as the score dialog showed it.
struct RoundSummary {
    int32_t round = 0;
    int32_t islandsWhite = 0, islandsBlack = 0;
    int32_t pointsWhite = 0, pointsBlack = 0;
};

// How a match went.
struct MatchSummary {
    std::vector<RoundSummary> rounds;
    int32_t totalWhite = 0, totalBlack = 0;
    // "white", "black" or "draw".
    std::string winner;
    int moves = 0;
    // The first broken rule, with the move at which it broke; empty when none broke.
    std::string breach;
    // Touches of white that did not land on the object aimed at.
    int missedTouches = 0;
    // Wall-clock seconds the computer spent choosing its moves, and how many it chose.
    double computerSeconds = 0;
    int computerMoves = 0;
    // Frames the engine ran for the match, and how often its clock had to be pushed on (a
    // routine that polls every frame without time passing).
    uint64_t frames = 0;
    uint64_t clockNudges = 0;
    // White turns whose state was saved, loaded into a fresh game and played on from there.
    int savedAndLoaded = 0;
    // Discards of black's and of white's computer while a card of its hand could have taken a
    // free bridge.
    int blackDiscardsWhilePlayable = 0, whiteDiscardsWhilePlayable = 0;
};

// What plays each side.
struct MatchSetup {
    uint64_t seed = 1;
    // The campaign profile (0 to 11) of the computer playing black, or none for a random black;
    // kMasterProfileNumber for the master.
    std::optional<int> blackComputer;
    // The campaign profile of a second computer playing white (the same rating and choice as
    // black's, on a rules object of its own), or none for a random white.
    std::optional<int> whiteComputer;
    // How many imagined matches the master plays out for each of its actions (when it plays).
    int32_t masterPlayouts = 700;
    // Which ladder the computers' profiles come from: the campaign's classic characters or the
    // graded ones (the choice the options store).
    OpponentSet opponents = OpponentSet::Classic;
    // White touches the screen where things show instead of calling the game's operations.
    bool whiteTouches = false;
    // The dialogs are answered a moment after they open (1.2 s), as by a player who clicks
    // through, instead of once nothing else holds the match.
    bool quickAnswers = false;
    // Game time after which a match counts as stuck.
    double timeLimit = 3600;
    // Called before each move of a random player, with its colour (tools that study positions).
    std::function<void(GameAI&, const std::string&)> beforeMove;
    // A saved-state text to play the match on from, instead of starting a new match.
    std::string startState;
    // Called once at the start of every turn, before its first move or the computer's first
    // choice, with the colour to move; a text it returns is a breach.
    std::function<std::string(HeadlessGame&, const std::string& color)> atTurnStart;
    // At the start of every white turn: the state is saved, loaded into a fresh game and saved
    // again, and the fresh game plays on to the next white turn with the same players; a
    // difference of the texts, or of how the two games go on, is a breach.
    bool checkSaveLoad = false;
    // The content, read into ready values, that fresh games are built from (the source tree's
    // when none).
    const ScenePlan* plan = nullptr;
};

// Plays a match on an already started headless game.
MatchSummary PlayMatch(HeadlessGame& game, const MatchSetup& setup);

// The loop that plays a match: it moves the random players, answers the dialogs, checks the
// board and keeps the summary.
class MatchDriver {
  public:
    MatchDriver(HeadlessGame& game, const MatchSetup& setup, RandomPlayer white,
                RandomPlayer black);

    // Starts the match from the campaign's play button, or from the setup's saved state; false
    // (with a breach) when that state does not load.
    bool Begin();
    // Goes on with a game that has just loaded its state: leaves the menus and gives the
    // computer its turn when the state has it to move.
    void BeginLoaded();
    // Plays until the match is over or broken, or until `stop`, asked at the start of every
    // turn with the colour to move, says so; returns whether the match is over.
    bool Run(const std::function<bool(const std::string& color)>& stop = {});

    // Returns how the match went so far.
    MatchSummary& Summary() { return summary_; }
    // Returns the random players as they stand.
    const RandomPlayer& White() const { return white_; }
    const RandomPlayer& Black() const { return black_; }
    // Returns whether the match is over or broken.
    bool Over() const { return over_ || !summary_.breach.empty(); }

  private:
    void Fail(const std::string& what);
    bool AnswerDialogs();
    bool TurnStarts(std::string& color);

    HeadlessGame& headless_;
    MatchSetup setup_;
    RandomPlayer white_, black_;
    // The second computer playing white, and its turn routine (done between its turns).
    RulesAI* whiteRules_ = nullptr;
    // Or the master playing white.
    MasterAI* whiteMaster_ = nullptr;
    Routine whiteTurn_;
    MatchSummary summary_;
    MatchInvariants invariants_;
    double start_ = 0, lastFree_ = 0;
    double scoreSeen_ = -1, endSeen_ = -1;
    // The round-score and end-of-match dialogs, found once.
    WatchedDialog score_, end_;
    int32_t decisions_ = 0;
    // The player whose turn was last seen starting, and the computer's choices at that moment.
    const void* turnOf_ = nullptr;
    int32_t decisionsAtTurn_ = 0;
    bool over_ = false;
};

}  // namespace pelumo
