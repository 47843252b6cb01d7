// The computer's choice of action after it has rated the bridges: the best one-card occupy, the
// best two-card destroy and the best card to draw, each found by walking the bridges from the
// best rated down, and compared by the ratings of their bridges. Ties go to the one-card move,
// then to the destroy, then to the draw; the choice is the same for the same position, ratings
// and profile.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rules/ComputerProfile.h"
#include "rules/ComputerView.h"

namespace pelumo::rules {

// The computer's actions.
enum class ActionType : int32_t {
    PlayOneCard = 1,
    PlayTwoCards = 2,
    PlayRandomCard = 3,
    DiscardCard = 4,
    PassTurn = 5,
    DrawOpenCard = 6,
    DrawCardFromDeck = 7,
};

// The bridges a ranking takes.
enum class RankedBridges { Free, Opponents, FreeOrOpponents };

// A card of the hand (by its place in the hand) played onto a free bridge.
struct OneCardMove {
    size_t card = 0;
    size_t bridge = 0;
};

// Two cards of the hand (by their places) that destroy an opponent's bridge.
struct TwoCardMove {
    size_t first = 0;
    size_t second = 0;
    size_t bridge = 0;
};

// The card worth drawing: its place in the open row, or the top of the draw pile; and the bridge
// it is wanted for.
struct DrawMove {
    size_t card = 0;
    bool fromPile = false;
    size_t bridge = 0;
};

// The computer's choice and what it was weighed against.
struct ComputerChoice {
    ActionType action = ActionType::DrawOpenCard;
    // The best move of each kind, when there is one.
    std::optional<OneCardMove> oneCard;
    std::optional<TwoCardMove> twoCards;
    std::optional<DrawMove> draw;
    // The whole-number ratings compared: the one-card move's, the destroy's and the draw's
    // (after its bonus); 0 for a kind that has no move.
    int32_t oneCardRating = 0;
    int32_t twoCardRating = 0;
    int32_t drawRating = 0;
    // The draw got the small hand's bonus.
    bool drawBonus = false;
};

// Fills `ranked` with the bridges of a kind, the best rated first; equal ratings keep the list
// order.
void RankBridges(const ComputerPosition& position, std::span<const float> ratings,
                 RankedBridges kind, std::vector<size_t>& ranked);

// Returns the one-card move: past the `neglect` best free bridges, the first bridge a card of the
// hand names; of two cards for it, the one whose island's free bridges are rated lower on average.
std::optional<OneCardMove> BestOneCard(const ComputerBoard& board, const ComputerPosition& position,
                                       std::span<const float> ratings, int32_t neglect);

// Returns the destroy: past the `neglect` best opponent's bridges, the first bridge two cards of
// the hand name, unless the opponent holds a card to rebuild it and the computer none to spare.
std::optional<TwoCardMove> BestTwoCards(const ComputerBoard& board,
                                        const ComputerPosition& position,
                                        std::span<const float> ratings, int32_t neglect);

// Returns the card worth drawing with four cards in hand or fewer: for the best rated free or
// opponent's bridge that any has, the first card of the open row, then the top of the draw pile,
// that names it.
std::optional<DrawMove> BestCardToDraw(const ComputerBoard& board, const ComputerPosition& position,
                                       std::span<const float> ratings);

// Chooses the computer's action: the best of the three moves by the ratings of their bridges, a
// draw helped by the profile's patience while the hand is small and nothing was done yet this
// turn (`actionDone` false), and a draw of an open card when nothing is worth anything. A profile
// that conquers first plays a conquering card (ConqueringCard) where it would have drawn.
ComputerChoice ChooseAction(const ComputerBoard& board, const ComputerPosition& position,
                            std::span<const float> ratings, const ComputerProfile& profile,
                            bool actionDone);

// Returns the one-card move that conquers an island at once (the computer then holds more than
// half of the island's bridges, and did not before): on the best rated such free bridge, the
// first card of the hand that names it; none when no card does.
std::optional<OneCardMove> ConqueringCard(const ComputerBoard& board,
                                          const ComputerPosition& position,
                                          std::span<const float> ratings);

// Returns every move the computer could make now, each as a choice with its move: every card of
// the hand onto every free bridge at its island, every two cards of the hand onto every
// opponent's bridge they destroy, and, while the hand has room, every card of the open row and
// the top of the draw pile when `pileHasCards`. In that order; the ratings are left at 0.
std::vector<ComputerChoice> EveryAction(const ComputerBoard& board,
                                        const ComputerPosition& position, bool pileHasCards);

// Cuts a rating to a whole number toward zero; ratings beyond 32 bits stop at the limit.
int32_t WholeRating(double rating);

}  // namespace pelumo::rules
