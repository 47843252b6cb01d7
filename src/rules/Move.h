// A move as a value, and its text in the move log: "C" and a card's name for a touched card
// (selected, deselected or drawn), "H" and a highlight's name for a play onto a bridge, "D" for
// a discard and "E" for the end-turn button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/BoardLayout.h"
#include "rules/Ids.h"
#include "rules/MatchState.h"

namespace pelumo::rules {

// What a move does.
enum class MoveKind : uint8_t {
    Select,        // selects a card of the mover's hand
    Deselect,      // deselects a selected card of the mover's hand
    Occupy,        // plays the one selected card onto a free bridge at its island
    Destroy,       // plays the two selected cards onto an opponent's bridge between their islands
    Discard,       // discards the selected cards face down
    DrawFromPile,  // takes the draw pile's next card into the hand, ending the turn
    DrawOpenCard,  // takes a card of the open row into the hand, ending the turn
    EndTurn,       // ends the turn with the end-turn button
    // The computer's own moves:
    DiscardOne,  // lays one selected card on the discard pile, with no bar on playing after it
    HandOver,    // hands the turn over when the computer's turn is done, without the button
};

// One move of the side to move. `card` names the card of a select, deselect or open-card draw;
// `bridge` the bridge of an occupy or destroy; the other moves use neither.
struct Move {
    MoveKind kind = MoveKind::EndTurn;
    CardId card{};
    BridgeId bridge{};

    // Makes each kind of move.
    static Move Select(CardId card) { return {MoveKind::Select, card, {}}; }
    static Move Deselect(CardId card) { return {MoveKind::Deselect, card, {}}; }
    static Move Occupy(BridgeId bridge) { return {MoveKind::Occupy, {}, bridge}; }
    static Move Destroy(BridgeId bridge) { return {MoveKind::Destroy, {}, bridge}; }
    static Move Discard() { return {MoveKind::Discard, {}, {}}; }
    static Move DrawFromPile() { return {MoveKind::DrawFromPile, {}, {}}; }
    static Move DrawOpenCard(CardId card) { return {MoveKind::DrawOpenCard, card, {}}; }
    static Move EndTurn() { return {MoveKind::EndTurn, {}, {}}; }
    static Move DiscardOne(CardId card) { return {MoveKind::DiscardOne, card, {}}; }
    static Move HandOver() { return {MoveKind::HandOver, {}, {}}; }

    // Returns whether the move names a card, or a bridge.
    bool NamesCard() const {
        return kind == MoveKind::Select || kind == MoveKind::Deselect ||
               kind == MoveKind::DrawOpenCard || kind == MoveKind::DiscardOne;
    }
    bool NamesBridge() const { return kind == MoveKind::Occupy || kind == MoveKind::Destroy; }
    bool operator==(const Move& other) const {
        return kind == other.kind && (!NamesCard() || card == other.card) &&
               (!NamesBridge() || bridge == other.bridge);
    }
};

// Returns the object name of a bridge's highlight ("Highlight" and the bridge's name).
std::string HighlightName(const BoardLayout& layout, BridgeId bridge);
// Returns the bridge whose highlight has that name, or none.
std::optional<BridgeId> BridgeOfHighlight(const BoardLayout& layout, std::string_view name);

// Returns the move log's step for a move made in `state` (the state before the move): "C" and the
// card's name (for a draw from the pile, the card drawn), "H" and the highlight's name, "D" or
// "E"; "" for a draw from an empty pile and for the computer's own moves, which the log leaves
// out.
std::string StepText(const BoardLayout& layout, const MatchState& state, const Move& move);
// Returns the move that a step of the move log makes in `state`, as the table reads a replayed
// step: a "C" card in the mover's hand is selected or deselected, one in the open row drawn, one in
// the draw pile draws the pile's next card; an "H" highlight plays the selection onto its bridge,
// destroying when two cards are selected and occupying otherwise. None for a step that names
// nothing of the board or no card the mover may touch.
std::optional<Move> MoveOfStep(const BoardLayout& layout, const MatchState& state,
                               std::string_view step);
// Returns a short description of a move for messages and tests ("select 05PELU", "occupy
// PELU-DUDA", "end turn").
std::string Describe(const BoardLayout& layout, const MatchState& state, const Move& move);

}  // namespace pelumo::rules
