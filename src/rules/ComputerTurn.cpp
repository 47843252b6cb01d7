// The computer's turn on the rules core: its stages, and its actions as moves.
#include "rules/ComputerTurn.h"

#include <algorithm>

#include "rules/Queries.h"
#include "rules/RelevancyRules.h"

namespace pelumo::rules {

namespace {
// A seen card's id is the card's index, as the view fills it, so the cast gives back the same
// card.
CardId CardOf(const SeenCard& seen) {
    return static_cast<CardId>(seen.id);
}
BridgeId BridgeAt(size_t k) {
    return static_cast<BridgeId>(k);
}
}  // namespace

// Does nothing when there is no next card to draw.
void WeighNextCard(MatchState& state) {
    const std::optional<CardId> next = NextCardToDraw(state);
    if (!next)
        return;
    // `next` holds its own copy of the id, so the value outlives the erase and can go back in at
    // the end; the pile keeps its size.
    std::erase(state.drawPile, *next);
    state.drawPile.push_back(*next);
}

// The layout is kept by reference and must outlive this object, while the profile is copied and
// the board is built from the layout once.
ComputerTurn::ComputerTurn(const BoardLayout& layout, Side side, const ComputerProfile& profile)
    : layout_(layout),
      side_(side),
      profile_(profile),
      board_(ComputerBoardOf(layout)),
      reachLeft_(profile.reach) {}

// The ratings stay until the next rating pass replaces them, and the count of discards runs on
// across turns.
void ComputerTurn::Begin() {
    stage_ = Stage::Moves;
    reachLeft_ = profile_.reach;
    actionDone_ = false;
    cardCandidate_.reset();
    bridgeCandidate_.reset();
    movesChosen_ = 0;
}

bool ComputerTurn::Playing(const MatchState& state) const {
    return state.ended == MatchEnd::None && state.toMove == side_;
}

// SeePosition fills in the pile's top whenever there is one, so a look without it has to drop it
// afterwards.
void ComputerTurn::See(const MatchState& state, bool pileTop) {
    SeePosition(board_, state, side_, position_);
    if (!pileTop)
        position_.pileTop.reset();
}

bool ComputerTurn::AnyBridgeToTake() const {
    return std::any_of(position_.bridges.begin(), position_.bridges.end(),
                       [](Whose holder) { return holder != Whose::Computer; });
}

// Reads the holders from `state` rather than from the last look, so a bridge taken since the
// rating pass counts as the computer's own. Before the first rating pass there are no ratings and
// the loop does nothing.
void ComputerTurn::ForgetOwnRatings(const MatchState& state) {
    for (size_t k = 0; k < ratings_.size() && k < state.bridges.size(); ++k) {
        if (state.bridges[k] == HolderOf(side_))
            ratings_[k] = 0;
    }
}

// Runs stage after stage until one yields moves; an empty action just falls through to the next
// stage. Each pass either spends a unit of reach or moves the stage forward, so the loop ends.
// With a reach of 2 and two successful moves it gives those two, then the draw if one is possible,
// then the hand-over.
Action ComputerTurn::Next(MatchState& state) {
    for (;;) {
        if (stage_ == Stage::Over)
            return {};
        // Checked on every pass, because the moves applied since the last call may have ended the
        // match or the turn; no hand-over is then added.
        if (!Playing(state)) {
            stage_ = Stage::Over;
            return {};
        }
        Action action;
        switch (stage_) {
            case Stage::Moves:
                if (reachLeft_ <= 0) {
                    stage_ = Stage::Draw;
                    continue;
                }
                // Spent before the choice, so a move that comes to nothing still uses up reach.
                --reachLeft_;
                action = ChosenMove(state);
                break;
            case Stage::Draw:
                // The fallbacks follow only when nothing at all was done this turn.
                action = DrawOpenCard(state);
                // Must follow the draw, which sets `actionDone_` itself: a card drawn here leads
                // straight to the hand-over.
                stage_ = actionDone_ ? Stage::HandOver : Stage::FallbackPlay;
                break;
            case Stage::FallbackPlay:
                stage_ = Stage::FallbackDestroy;
                // Works only if the last choice left a one-card play unused, for instance when it
                // preferred a draw that a full hand then prevented.
                action = PlayOneCard();
                break;
            case Stage::FallbackDestroy:
                stage_ = Stage::FallbackDiscard;
                if (!actionDone_)
                    action = PlayTwoCards(state, true);
                break;
            case Stage::FallbackDiscard:
                stage_ = Stage::FallbackEnd;
                if (!actionDone_) {
                    action = DiscardCard(state);
                } else {
                    // A fallback has already acted, so the turn skips the extra draw and the pass.
                    stage_ = Stage::HandOver;
                }
                break;
            case Stage::FallbackEnd:
                stage_ = Stage::HandOver;
                // This stage is reached only with nothing done before the discard, so
                // `actionDone_` here means that a card was discarded. An empty hand leaves it
                // false and leads to the pass.
                action = actionDone_ ? DrawOpenCard(state) : PassTurn(state);
                break;
            case Stage::HandOver:
                stage_ = Stage::Over;
                action.Add(Move::HandOver());
                break;
            case Stage::Over:
                return {};
        }
        if (!action.Empty())
            return action;
    }
}

Action ComputerTurn::RandomMove(MatchState& state) {
    Action action;
    // The upper end of Range is left out: a chance of 25 passes for the draws 0 to 24, which is 25
    // in 100.
    if (profile_.randomMoveChance <= 0 || state.random.Range(0, 100) >= profile_.randomMoveChance)
        return action;
    const bool pileHasCards = !state.drawPile.empty();
    // The moves listed below hold places in this look's hand and open row, so the position must
    // not be seen again before they are turned into cards.
    See(state, pileHasCards);
    const std::vector<ComputerChoice> moves = EveryAction(board_, position_, pileHasCards);
    if (moves.empty())
        return action;
    const ComputerChoice& move =
        moves[static_cast<size_t>(state.random.Range(0, static_cast<int32_t>(moves.size())))];
    actionDone_ = true;
    switch (move.action) {
        case ActionType::PlayOneCard:
            action.Add(Move::Select(CardOf(position_.hand[move.oneCard->card])));
            action.Add(Move::Occupy(BridgeAt(move.oneCard->bridge)));
            break;
        case ActionType::PlayTwoCards:
            action.Add(Move::Select(CardOf(position_.hand[move.twoCards->first])));
            action.Add(Move::Select(CardOf(position_.hand[move.twoCards->second])));
            action.Add(Move::Destroy(BridgeAt(move.twoCards->bridge)));
            break;
        // EveryAction lists only plays, destroys and draws, so what is left here is a draw with
        // its `draw` filled in.
        default:
            action.Add(move.draw->fromPile
                           ? Move::DrawFromPile()
                           : Move::DrawOpenCard(CardOf(position_.openRow[move.draw->card])));
            break;
    }
    return action;
}

Action ComputerTurn::ChosenMove(MatchState& state) {
    ++movesChosen_;
    // Clearing the bridge alone is enough to drop an older play, since PlayOneCard needs both
    // halves.
    bridgeCandidate_.reset();
    // One look serves the rating (which leaves the pile's next card out) and the choice.
    See(state, true);
    RateBridges(board_, position_, profile_, ratings_);
    // A graded character's noise: now and then a random move of all it could make, after the
    // rating, which the turn's draw goes by.
    if (Action random = RandomMove(state); !random.Empty())
        return random;
    const ComputerChoice choice = ChooseAction(board_, position_, ratings_, profile_, actionDone_);
    // Kept even when another kind of move wins, so that a destroy without a pair, or the fallback
    // play, can still use it.
    if (choice.oneCard) {
        cardCandidate_ = CardOf(position_.hand[choice.oneCard->card]);
        bridgeCandidate_ = BridgeAt(choice.oneCard->bridge);
    }
    // The computer weighs the pile's next card whenever a bridge is worth anything to it.
    if (AnyBridgeToTake())
        WeighNextCard(state);
    switch (choice.action) {
        case ActionType::PlayOneCard:
            return PlayOneCard();
        case ActionType::PlayTwoCards:
            return PlayTwoCards(state, false);
        // Draws nothing from the random stream: it takes the first card in hand order whose island
        // has a free bridge, and the first such bridge.
        case ActionType::PlayRandomCard: {
            Action action;
            for (CardId card : state.Player(side_).hand) {
                for (BridgeId bridge : layout_.IslandOf(layout_.IslandOfCard(card)).bridges) {
                    if (state.BridgeHolder(bridge) != Holder::None)
                        continue;
                    actionDone_ = true;
                    action.Add(Move::Select(card));
                    action.Add(Move::Occupy(bridge));
                    return action;
                }
            }
            return action;
        }
        case ActionType::DiscardCard:
            return DiscardCard(state);
        case ActionType::PassTurn:
            // Chosen in the middle of a move, while the move still holds the match, the button
            // refuses the press.
            return {};
        case ActionType::DrawOpenCard:
            return DrawOpenCard(state);
        case ActionType::DrawCardFromDeck:
            return DrawCardFromDeck(state);
    }
    return {};
}

// Clears the candidate once its moves are given, so the same play cannot be issued twice.
Action ComputerTurn::PlayOneCard() {
    Action action;
    if (!cardCandidate_ || !bridgeCandidate_)
        return action;
    actionDone_ = true;
    action.Add(Move::Select(*cardCandidate_));
    action.Add(Move::Occupy(*bridgeCandidate_));
    cardCandidate_.reset();
    bridgeCandidate_.reset();
    return action;
}

Action ComputerTurn::PlayTwoCards(const MatchState& state, bool lookAgain) {
    // The pair is chosen again, on the board as it is now.
    if (lookAgain)
        See(state, false);
    // A bridge the computer has taken since the rating pass would otherwise keep its old rating in
    // the ranking.
    ForgetOwnRatings(state);
    const std::optional<TwoCardMove> pair =
        BestTwoCards(board_, position_, ratings_, profile_.neglect);
    // With no pair to play, the one-card candidate is tried instead; the result is empty if there
    // is none either.
    if (!pair)
        return PlayOneCard();
    Action action;
    actionDone_ = true;
    action.Add(Move::Select(CardOf(position_.hand[pair->first])));
    action.Add(Move::Select(CardOf(position_.hand[pair->second])));
    action.Add(Move::Destroy(BridgeAt(pair->bridge)));
    return action;
}

// Empty only for an empty hand.
Action ComputerTurn::DiscardCard(MatchState& state) {
    Action action;
    const std::vector<CardId>& hand = state.Player(side_).hand;
    const auto n = static_cast<int32_t>(hand.size());
    if (n <= 0)
        return action;
    if (!CannotPlayACard(layout_, state, side_))
        ++discardsWhilePlayable_;
    // The newest card, last in the hand, is never the one thrown away.
    const int32_t index = n >= 2 ? state.random.Range(0, n - 1) : 0;
    const CardId card = hand[static_cast<size_t>(index)];
    actionDone_ = true;
    action.Add(Move::Select(card));
    action.Add(Move::DiscardOne(card));
    return action;
}

Action ComputerTurn::PassTurn(const MatchState& state) {
    Action action;
    // An empty result sends Next on to the hand-over stage.
    if (EndTurnRefused(layout_, state))
        return action;
    actionDone_ = true;
    action.Add(Move::EndTurn());
    return action;
}

// Takes the card BestCardToDraw picks, which may be the pile's top, and otherwise the first card
// of the open row. With an empty row and no pick it draws nothing, even if the pile has cards.
Action ComputerTurn::DrawOpenCard(MatchState& state) {
    Action action;
    if (state.Player(side_).hand.size() >= kMostCardsInHand)
        return action;
    std::optional<CardId> card;
    // The look comes before the pile is reordered; `position_.pileTop` is a copy and stays valid
    // afterwards.
    See(state, true);
    ForgetOwnRatings(state);
    if (AnyBridgeToTake()) {
        WeighNextCard(state);
        if (const std::optional<DrawMove> draw = BestCardToDraw(board_, position_, ratings_))
            card = CardOf(draw->fromPile ? *position_.pileTop : position_.openRow[draw->card]);
    }
    if (!card && !state.openRow.empty())
        card = state.openRow.front();
    if (!card)
        return action;
    actionDone_ = true;
    // The chosen card's source is told by looking it up in the row: a card not lying open came
    // from the pile.
    const bool open =
        std::find(state.openRow.begin(), state.openRow.end(), *card) != state.openRow.end();
    action.Add(open ? Move::DrawOpenCard(*card) : Move::DrawFromPile());
    return action;
}

// Unlike DrawOpenCard it compares no ratings; a full hand or an empty pile gives an empty action.
Action ComputerTurn::DrawCardFromDeck(const MatchState& state) {
    Action action;
    if (state.Player(side_).hand.size() >= kMostCardsInHand || state.drawPile.empty())
        return action;
    actionDone_ = true;
    action.Add(Move::DrawFromPile());
    return action;
}

}  // namespace pelumo::rules
