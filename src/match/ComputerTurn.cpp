// The computer's turn: its moves up to its reach, its draw, and the fallbacks that make sure
// the turn always ends.
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "opponent/RulesAI.h"

namespace pelumo {

namespace {

// Waits in steps of a second while anything holds the match, without limit: every routine that
// holds it closes its task in the end.
Routine WhilePaused(GameAI* game) {
    while (game->Paused)
        co_await Wait(1);
}

}  // namespace

Routine GameAI::MakeAIMove() {
    // A turn routine outlives its match when the match ends while it waits (the board taken
    // whole, the player leaving); it must never move in the next one.
    const int32_t match = MatchNumber;
    ClearHistory();
    Rules->ActionDone = false;
    // The hand-over that started this turn still holds the match, so the computer always
    // takes a moment before its first move.
    co_await WhilePaused(this);
    if (MatchNumber != match)
        co_return;
    co_await WhilePaused(this);
    if (MatchNumber != match)
        co_return;
    if (!CurrentPlayer || CurrentPlayer->Color != kBlack || NewGame)
        co_return;

    for (int32_t reach = CurrentPlayer->AIReach; reach > 0 && ComputerIsPlaying(); --reach) {
        Rules->MakeAIMove();
        co_await WhilePaused(this);
        if (MatchNumber != match)
            co_return;
    }

    co_await WhilePaused(this);
    if (MatchNumber != match)
        co_return;
    if (ComputerIsPlaying())
        Rules->ActionRuleDrawOpenCard();

    co_await WhilePaused(this);
    if (MatchNumber != match)
        co_return;
    if (!Rules->ActionDone && ComputerIsPlaying()) {
        Log("No selected actions could not be completed, trying fallback scenarios", "AI");
        co_await WhilePaused(this);
        if (MatchNumber != match)
            co_return;
        Rules->ActionRulePlayOneCard();
        if (!Rules->ActionDone) {
            co_await WhilePaused(this);
            if (MatchNumber != match)
                co_return;
            Rules->ActionRulePlayTwoCards();
        }
        if (!Rules->ActionDone) {
            co_await WhilePaused(this);
            if (MatchNumber != match)
                co_return;
            Rules->ActionRuleDiscardCard();
            co_await WhilePaused(this);
            if (MatchNumber != match)
                co_return;
            if (Rules->ActionDone)
                Rules->ActionRuleDrawOpenCard();
            else
                Rules->ActionRulePassTurn();
        }
    }

    co_await WhilePaused(this);
    if (MatchNumber != match)
        co_return;
    if (ComputerIsPlaying())
        ChangeTurn();
}

}  // namespace pelumo
