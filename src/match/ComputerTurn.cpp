// The computer's turn: its moves up to its reach, its draw, and the fallbacks that make sure
// the turn always ends.
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "match/MatchTicket.h"
#include "opponent/RulesAI.h"

namespace pelumo {

Routine GameAI::MakeAIMove() {
    // The turn may open the next round (it waits behind the round-score dialog), but it never
    // moves in a later turn, nor in the next match: once its draw has handed the turn over, a
    // quick opponent can give the computer its next turn before this one's last wait is over.
    // It waits without limit while anything holds the match: every routine that holds it
    // closes its task in the end, and the end of the match drops them all.
    const MatchTicket ticket = MatchTicket::ForTurn(*this);
    ClearHistory();
    Rules->ActionDone = false;
    // The hand-over that started this turn still holds the match, so the computer always
    // takes a moment before its first move.
    if (!co_await ticket.WhilePaused())
        co_return;
    if (!co_await ticket.WhilePaused())
        co_return;
    if (!CurrentPlayer || CurrentPlayer->Color != kBlack || NewGame)
        co_return;

    for (int32_t reach = CurrentPlayer->AIReach; reach > 0 && ComputerIsPlaying(); --reach) {
        Rules->MakeAIMove();
        if (!co_await ticket.WhilePaused())
            co_return;
    }

    if (!co_await ticket.WhilePaused())
        co_return;
    if (ComputerIsPlaying())
        Rules->ActionRuleDrawOpenCard();

    if (!co_await ticket.WhilePaused())
        co_return;
    if (!Rules->ActionDone && ComputerIsPlaying()) {
        Log("No selected actions could not be completed, trying fallback scenarios", "AI");
        if (!co_await ticket.WhilePaused())
            co_return;
        Rules->ActionRulePlayOneCard();
        if (!Rules->ActionDone) {
            if (!co_await ticket.WhilePaused())
                co_return;
            Rules->ActionRulePlayTwoCards();
        }
        if (!Rules->ActionDone) {
            if (!co_await ticket.WhilePaused())
                co_return;
            Rules->ActionRuleDiscardCard();
            if (!co_await ticket.WhilePaused())
                co_return;
            if (Rules->ActionDone)
                Rules->ActionRuleDrawOpenCard();
            else
                Rules->ActionRulePassTurn();
        }
    }

    if (!co_await ticket.WhilePaused())
        co_return;
    if (ComputerIsPlaying())
        ChangeTurn();
}

}  // namespace pelumo
