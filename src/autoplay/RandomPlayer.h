// A seeded player that makes random moves the rules allow, through the game's own operations:
// select and play on a lit highlight, discard, draw, end the turn. The choice is the rules'
// random player's, made on the match as the rules hold it. The simulator and the window's
// autoplay let it play.
#pragma once

#include <functional>
#include <string>

#include "platform/Random.h"
#include "rules/BoardLayout.h"
#include "rules/MatchState.h"
#include "rules/Move.h"

namespace pelumo {

class CardAI;
class GameAI;
class GameObject;

// Chooses and makes one move at a time for the player of one colour.
class RandomPlayer {
  public:
    RandomPlayer(std::string color, uint64_t seed) : color_(std::move(color)), random_(seed) {}

    // Returns the colour this player plays.
    const std::string& Color() const { return color_; }
    // Returns whether it is this player's move now (its turn, nothing holding the match).
    bool CanAct(const GameAI& game) const;
    // Makes one move; returns a short description, or "" when no move was possible.
    std::string Act(GameAI& game);
    // Makes the moves by touching objects where they show on screen (a card's face, a
    // highlight, the discard pile, the end-turn button) instead of calling the operations.
    void SetToucher(std::function<void(GameObject&)> touch) { touch_ = std::move(touch); }

  private:
    // Makes one move of the rules on the table; false when the table has nothing to touch for it.
    bool Make(GameAI& game, const rules::BoardLayout& layout, const rules::Move& move);
    void TouchCard(GameAI& game, CardAI* card);
    void TouchHighlight(GameAI& game, GameObject& highlight);

    std::string color_;
    Random random_;
    std::function<void(GameObject&)> touch_;
    // The match as the player last looked at it (kept to keep its room).
    rules::MatchState state_;
};

}  // namespace pelumo
