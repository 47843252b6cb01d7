// What a routine that waits takes when it starts, so that after each wait it can tell whether
// the match (and, for most routines, the round) it was started for is still being played.
//
// A routine outlives its match when the match ends while it waits: the board taken whole, the
// player leaving for the menus, a quick click through the last dialogs into the next match. Its
// next step would then act on the next match (score a round that was never played, hand over a
// turn, free a bridge). So every routine that waits takes a ticket first and stops, leaving the
// board alone, as soon as its ticket has lapsed:
//
//     const MatchTicket ticket = MatchTicket::ForRound(*Game);
//     Game->AddPauseTask(kTask);
//     if (!co_await ticket.Wait(1))
//         co_return ticket.RemovePauseTask(kTask);
//
// `ForRound` lapses at a new round as well; `ForMatch` only with the match, for what rightly
// carries on into the next round (a hand-over that waits behind the round-score dialog, the
// computer's turn that opens the new round).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Routine.h"

namespace pelumo {

class GameAI;

// The match, and the round, that a waiting routine belongs to.
class MatchTicket {
  public:
    // Takes a ticket that lapses when the match ends or a new round starts.
    static MatchTicket ForRound(GameAI& game);
    // Takes a ticket that lapses only when the match ends.
    static MatchTicket ForMatch(GameAI& game);
    // Takes a ticket that lapses when the match ends or the turn is handed over (the
    // computer's turn, which must not act in a later turn of its own).
    static MatchTicket ForTurn(GameAI& game);

    // Returns whether the routine may go on: its match (and round) is still being played.
    bool Valid() const;
    // Returns whether the ticket's match is still being played.
    bool SameMatch() const;
    // Returns the match controller the ticket was taken from.
    const GameAI& Game() const { return *game_; }

    // Closes a pause task that the routine opened, on every path, unless every task has been
    // dropped since the ticket was taken: the end of a match drops them all at once, and the
    // tasks open now belong to the next match. A match loaded over the old one (a received
    // turn, a resumed match) drops nothing, so the old match's routines close their own.
    void RemovePauseTask(const std::string& task) const;

    // An awaitable that waits as its inner awaitable does, then answers Valid().
    template <class Inner>
    struct Checked;

    // Waits `seconds` of game time, then answers whether the routine may go on.
    Checked<pelumo::Wait> Wait(double seconds) const;
    // Waits, in steps of `step` seconds, while anything holds the match, then answers whether
    // the routine may go on. The wait ends early when the match ends.
    Checked<Routine> WhilePaused(double step = 1) const;
    // Waits for another routine to end, then answers whether the routine may go on.
    Checked<Routine> Await(Routine other) const;

  private:
    MatchTicket(GameAI* game, int32_t match, int32_t round, bool roundToo, int32_t turn = -1);

    GameAI* game_;
    int32_t match_;
    int32_t round_;
    bool roundToo_;
    // The turn the ticket is for, or -1 for any.
    int32_t turn_;
    // The task table the routine's tasks were opened in (GameAI::TaskTableNumber).
    int32_t tasks_;
};

template <class Inner>
struct MatchTicket::Checked {
    Inner inner;
    MatchTicket ticket;

    bool await_ready() { return inner.await_ready(); }
    template <class Handle>
    auto await_suspend(Handle h) {
        return inner.await_suspend(h);
    }
    bool await_resume() {
        inner.await_resume();
        return ticket.Valid();
    }
};

}  // namespace pelumo
