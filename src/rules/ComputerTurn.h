// The computer's turn, played on the rules core: as many moves as its reach allows (each one a
// rating of every bridge and a choice among occupying, destroying and drawing), then its draw,
// and when nothing was done, the fallbacks (the best one-card play, a destroy, a discard, then a
// draw or a pass) that make sure the turn ends.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/ComputerChoice.h"
#include "rules/ComputerProfile.h"
#include "rules/ComputerView.h"
#include "rules/MatchState.h"
#include "rules/RandomPlayer.h"

namespace pelumo::rules {

// One computer's turns, each told a step at a time: each step gives the moves of one of its
// actions, which the caller applies before it asks for the next.
class ComputerTurn {
  public:
    // Makes the computer playing `side` with `profile` on `layout`, its first turn begun.
    ComputerTurn(const BoardLayout& layout, Side side, const ComputerProfile& profile);

    // Begins the computer's next turn.
    void Begin();

    // Returns the moves of the computer's next action in `state`, the state as the moves before
    // left it; empty once the turn is over (it has handed the turn over, or the match ended).
    // Draws from the state's random stream for a discard, and moves the draw pile's next card to
    // the end of the pile's order each time the computer weighs it, as the table does.
    Action Next(MatchState& state);
    // Returns whether the turn is over.
    bool Over() const { return stage_ == Stage::Over; }
    // Returns the ratings of the last rating pass, by bridge.
    const std::vector<float>& Ratings() const { return ratings_; }
    // Returns how many moves the computer has chosen (rating and choice) in this turn.
    int32_t MovesChosen() const { return movesChosen_; }
    // Returns how many times the computer has discarded while a card of its hand could have taken
    // a free bridge (for measurements).
    int32_t DiscardsWhilePlayable() const { return discardsWhilePlayable_; }

  private:
    enum class Stage {
        Moves,            // up to `reach` rated and chosen moves
        Draw,             // the draw after them
        FallbackPlay,     // nothing was done: the best one-card play from the last choice
        FallbackDestroy,  // then a destroy chosen again
        FallbackDiscard,  // then a discard
        FallbackEnd,      // then a draw after the discard, or a pass
        HandOver,         // the turn is handed over unless an action did
        Over,
    };

    bool Playing(const MatchState& state) const;
    // Sees the position from the computer's side (with the pile's next card or without).
    void See(const MatchState& state, bool pileTop);
    // Rates every bridge, chooses and acts: one of the computer's moves.
    Action ChosenMove(MatchState& state);
    // With the profile's chance, drawn from the match's stream, a random one of every move the
    // computer could make (drawn from the stream too); empty otherwise. A profile without the
    // chance draws nothing.
    Action RandomMove(MatchState& state);
    // The actions.
    Action PlayOneCard();
    // Chooses the destroy again (on the position seen last, or looked at again).
    Action PlayTwoCards(const MatchState& state, bool lookAgain);
    Action DiscardCard(MatchState& state);
    Action PassTurn(const MatchState& state);
    Action DrawOpenCard(MatchState& state);
    Action DrawCardFromDeck(const MatchState& state);
    // Returns whether a bridge is free or the opponent's in the position seen last (a ranking of
    // them has one).
    bool AnyBridgeToTake() const;
    // Gives the computer's own bridges the rating 0: they are worth nothing to it, and a bridge it
    // occupies loses its rating.
    void ForgetOwnRatings(const MatchState& state);

    const BoardLayout& layout_;
    Side side_;
    ComputerProfile profile_;
    ComputerBoard board_;
    ComputerPosition position_;
    std::vector<float> ratings_;
    Stage stage_ = Stage::Moves;
    int32_t reachLeft_ = 0;
    // Whether an action has acted this turn.
    bool actionDone_ = false;
    // The one-card play of the last choice, until it is made.
    std::optional<CardId> cardCandidate_;
    std::optional<BridgeId> bridgeCandidate_;
    int32_t movesChosen_ = 0;
    int32_t discardsWhilePlayable_ = 0;
};

// Moves the draw pile's next card to the end of the pile's order, as the table does when the
// computer takes it out for a moment to weigh it; the draw order does not change.
void WeighNextCard(MatchState& state);

}  // namespace pelumo::rules
