// Telling a waiting routine whether its match and round are still being played.
#include "match/MatchTicket.h"

#include "match/GameAI.h"

namespace pelumo {

namespace {
// Stops as soon as the ticket lapses too: the menus that follow a match hold the game for as
// long as they are up, and a lapsed routine has nothing left to wait for.
Routine WhileHeld(MatchTicket ticket, double step) {
    while (ticket.Valid() && ticket.Game().Paused)
        co_await Wait(step);
}
}  // namespace

MatchTicket::MatchTicket(GameAI* game, int32_t match, int32_t round, bool roundToo, int32_t turn)
    : game_(game),
      match_(match),
      round_(round),
      roundToo_(roundToo),
      turn_(turn),
      tasks_(game->TaskTableNumber) {}

MatchTicket MatchTicket::ForRound(GameAI& game) {
    return MatchTicket(&game, game.MatchNumber, game.CurrentRound, true);
}

MatchTicket MatchTicket::ForMatch(GameAI& game) {
    return MatchTicket(&game, game.MatchNumber, game.CurrentRound, false);
}

MatchTicket MatchTicket::ForTurn(GameAI& game) {
    return MatchTicket(&game, game.MatchNumber, game.CurrentRound, false, game.TurnNumber);
}

bool MatchTicket::SameMatch() const {
    return game_->MatchNumber == match_;
}

bool MatchTicket::Valid() const {
    return SameMatch() && (!roundToo_ || game_->CurrentRound == round_) &&
           (turn_ < 0 || game_->TurnNumber == turn_);
}

void MatchTicket::RemovePauseTask(const std::string& task) const {
    if (game_->TaskTableNumber == tasks_)
        game_->RemovePauseTask(task);
}

MatchTicket::Checked<Wait> MatchTicket::Wait(double seconds) const {
    return {pelumo::Wait(seconds), *this};
}

MatchTicket::Checked<Routine> MatchTicket::WhilePaused(double step) const {
    return {WhileHeld(*this, step), *this};
}

MatchTicket::Checked<Routine> MatchTicket::Await(Routine other) const {
    return {std::move(other), *this};
}

}  // namespace pelumo
