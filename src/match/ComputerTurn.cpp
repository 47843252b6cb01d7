// The computer's turn: its moves up to its reach, its draw, and the fallbacks that make sure
// the turn always ends.
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "match/MatchTicket.h"
#include "opponent/MasterAI.h"
#include "opponent/RulesAI.h"

namespace pelumo {

std::vector<const BridgeAI*> GameAI::ComputerCandidates() const {
    std::vector<const BridgeAI*> candidates;
    if (!ComputerIsPlaying() || !Rules)
        return candidates;
    for (const BridgeAI* chosen :
         {Rules->BridgeCandidate0, Rules->BridgeCandidate1, Rules->BridgeCandidate2}) {
        if (chosen)
            candidates.push_back(chosen);
    }
    return candidates;
}

Routine GameAI::MakeAIMove() {
    // The master looks ahead where a character would rate and choose.
    if (Master && Rules && Rules->Computer && MasterAI::IsMaster(*Rules->Computer)) {
        ClearHistory();
        return Master->PlayTurn();
    }
    return PlayComputerTurn(Rules);
}

Routine GameAI::PlayComputerTurn(RulesAI* rules) {
    // The turn may open the next round (it waits behind the round-score dialog), but it never
    // moves in a later turn, nor in the next match: once its draw has handed the turn over, a
    // quick opponent can give the computer its next turn before this one's last wait is over.
    // It waits without limit while anything holds the match: every routine that holds it
    // closes its task in the end, and the end of the match drops them all.
    const MatchTicket ticket = MatchTicket::ForTurn(*this);
    ClearHistory();
    rules->ActionDone = false;
    // The hand-over that started this turn still holds the match, so the computer always
    // takes a moment before its first move.
    if (!co_await ticket.WhilePaused())
        co_return;
    if (!co_await ticket.WhilePaused())
        co_return;
    // Still this computer's turn, in a match against the computer.
    auto playing = [this, rules] {
        return CurrentPlayer && CurrentPlayer->Color == rules->Color() &&
               Mode == GameMode::SinglePlayer;
    };
    // Black never opens a match, so a turn of the game's computer in a match that has not yet
    // changed turns is one left from before a reset. (A second computer playing white opens
    // every match.)
    if (!CurrentPlayer || CurrentPlayer->Color != rules->Color() || (NewGame && rules == Rules))
        co_return;

    for (int32_t reach = CurrentPlayer->AIReach; reach > 0 && playing(); --reach) {
        rules->MakeAIMove();
        if (!co_await ticket.WhilePaused())
            co_return;
    }

    if (!co_await ticket.WhilePaused())
        co_return;
    if (playing())
        rules->ActionRuleDrawOpenCard();

    if (!co_await ticket.WhilePaused())
        co_return;
    if (!rules->ActionDone && playing()) {
        Log("No selected actions could not be completed, trying fallback scenarios", "AI");
        if (!co_await ticket.WhilePaused())
            co_return;
        rules->ActionRulePlayOneCard();
        if (!rules->ActionDone) {
            if (!co_await ticket.WhilePaused())
                co_return;
            rules->ActionRulePlayTwoCards();
        }
        if (!rules->ActionDone) {
            if (!co_await ticket.WhilePaused())
                co_return;
            rules->ActionRuleDiscardCard();
            if (!co_await ticket.WhilePaused())
                co_return;
            if (rules->ActionDone)
                rules->ActionRuleDrawOpenCard();
            else
                rules->ActionRulePassTurn();
        }
    }

    if (!co_await ticket.WhilePaused())
        co_return;
    if (playing()) {
        ApplyMove(rules::Move::HandOver());
        ChangeTurn();
    }
}

}  // namespace pelumo
