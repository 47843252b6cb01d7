// The moves' text in the move log and in messages.
#include "rules/Move.h"

namespace pelumo::rules {

namespace {
// Turns moves into the short steps of the move log and back, and into words for messages. Both
// directions need the state as it was before the move, since card names depend on its order
// numbers. A step says less than a move does, so MoveOfStep recovers the kind from where the card
// lies, whether it is selected, and how many cards the mover has selected.
constexpr std::string_view kHighlightPrefix = "Highlight";

// The bridge's name as a player reads it: its two islands with a dash between them.
std::string ShownBridge(const BoardLayout& layout, BridgeId bridge) {
    const BoardLayout::Bridge& b = layout.BridgeOf(bridge);
    return layout.IslandName(b.island1) + "-" + layout.IslandName(b.island2);
}
}  // namespace

std::string HighlightName(const BoardLayout& layout, BridgeId bridge) {
    return std::string(kHighlightPrefix) + layout.BridgeName(bridge);
}

std::optional<BridgeId> BridgeOfHighlight(const BoardLayout& layout, std::string_view name) {
    // substr stops at the end of a short text, so a name shorter than the prefix just fails to
    // match.
    if (name.substr(0, kHighlightPrefix.size()) != kHighlightPrefix)
        return std::nullopt;
    return layout.FindBridge(name.substr(kHighlightPrefix.size()));
}

std::string StepText(const BoardLayout& layout, const MatchState& state, const Move& move) {
    switch (move.kind) {
        case MoveKind::Select:
        case MoveKind::Deselect:
        case MoveKind::DrawOpenCard:
            return "C" + CardName(layout, state, move.card);
        case MoveKind::DrawFromPile: {
            // The move itself names no card, so the one about to be dealt is looked up; after the
            // draw this would name the following card.
            const std::optional<CardId> next = NextCardToDraw(state);
            return next ? "C" + CardName(layout, state, *next) : "";
        }
        case MoveKind::Occupy:
        case MoveKind::Destroy:
            return "H" + HighlightName(layout, move.bridge);
        case MoveKind::Discard:
            return "D";
        case MoveKind::EndTurn:
            return "E";
        case MoveKind::DiscardOne:
        case MoveKind::HandOver:
            // These give the same empty step as a draw from an empty pile, and MoveOfStep reads an
            // empty step as no move.
            break;
    }
    return "";
}

std::optional<Move> MoveOfStep(const BoardLayout& layout, const MatchState& state,
                               std::string_view step) {
    if (step.empty())
        return std::nullopt;
    const std::string_view name = step.substr(1);
    switch (step.front()) {
        case 'C': {
            const std::optional<CardId> card = CardNamed(layout, state, name);
            if (!card)
                return std::nullopt;
            switch (PlaceOf(state, *card)) {
                case CardPlace::DrawPile:
                    return Move::DrawFromPile();
                case CardPlace::OpenRow:
                    return Move::DrawOpenCard(*card);
                case CardPlace::WhiteHand:
                case CardPlace::BlackHand:
                    // Both hands share this branch, so the opponent's cards have to be turned away
                    // here.
                    if (PlaceOf(state, *card) != HandOf(state.toMove))
                        return std::nullopt;
                    // A touch toggles: the same step twice in a row first selects the card and
                    // then deselects it.
                    return state.IsSelected(*card) ? Move::Deselect(*card) : Move::Select(*card);
                case CardPlace::DiscardPile:
                case CardPlace::Nowhere:
                    break;
            }
            return std::nullopt;
        }
        case 'H': {
            const std::optional<BridgeId> bridge = BridgeOfHighlight(layout, name);
            if (!bridge)
                return std::nullopt;
            // Only the number of selected cards is looked at. Whether the bridge can take the play
            // is not tested here; LitFor answers that.
            return SelectedCount(state, state.toMove) == 2 ? Move::Destroy(*bridge)
                                                           : Move::Occupy(*bridge);
        }
        case 'D':
            // The letter must be the whole step: "D" is a discard, "D1" is nothing.
            return step.size() == 1 ? std::optional(Move::Discard()) : std::nullopt;
        case 'E':
            return step.size() == 1 ? std::optional(Move::EndTurn()) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// Unlike StepText, this has words for the computer's own moves, and it leaves the card of a pile
// draw unnamed.
std::string Describe(const BoardLayout& layout, const MatchState& state, const Move& move) {
    switch (move.kind) {
        case MoveKind::Select:
            return "select " + CardName(layout, state, move.card);
        case MoveKind::Deselect:
            return "deselect " + CardName(layout, state, move.card);
        case MoveKind::Occupy:
            return "occupy " + ShownBridge(layout, move.bridge);
        case MoveKind::Destroy:
            return "destroy " + ShownBridge(layout, move.bridge);
        case MoveKind::Discard:
            return "discard";
        case MoveKind::DrawFromPile:
            return "draw from the pile";
        case MoveKind::DrawOpenCard:
            return "take open card " + CardName(layout, state, move.card);
        case MoveKind::EndTurn:
            return "end turn";
        case MoveKind::DiscardOne:
            return "discard " + CardName(layout, state, move.card);
        case MoveKind::HandOver:
            return "hand over";
    }
    return "";
}

}  // namespace pelumo::rules
