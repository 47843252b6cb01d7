// Events told in words.
#include "rules/Events.h"

namespace pelumo::rules {

namespace {
// Puts one rules event into a short English phrase for logs, messages and tests. Describe chooses
// the wording by the event's kind and reads just the fields that kind fills in. The helpers before
// it word places, refusals, match ends and bridges, while card and island names come from the
// layout and the state. Nothing here keeps or changes any state, so the same arguments give the
// same text.
std::string PlaceName(CardPlace place) {
    switch (place) {
        case CardPlace::DrawPile:
            return "draw pile";
        case CardPlace::OpenRow:
            return "open row";
        case CardPlace::WhiteHand:
            return "white's hand";
        case CardPlace::BlackHand:
            return "black's hand";
        case CardPlace::DiscardPile:
            return "discard pile";
        case CardPlace::Nowhere:
            break;
    }
    return "nowhere";
}

// NotAllowed and None share the closing text, so a refusal event whose reason was left at its
// default still reads as a plain "not allowed".
std::string RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::HandFull:
            return "the hand is full";
        case Refusal::AlreadyDiscarded:
            return "a card was discarded this turn";
        case Refusal::NoDiscard:
            return "a card was played this turn";
        case Refusal::WaitTurn:
            return "the turn before was passed";
        case Refusal::NotAllowed:
        case Refusal::None:
            break;
    }
    return "not allowed";
}

std::string EndText(MatchEnd end) {
    switch (end) {
        case MatchEnd::RoundsPlayed:
            return "the third round is played";
        case MatchEnd::BoardHeld:
            return "one player holds every island";
        case MatchEnd::NoBridgeLeft:
            return "a player has no bridge left";
        case MatchEnd::None:
            break;
    }
    return "it goes on";
}

// A bridge is named by its two islands in the layout's own order, so the same bridge reads the
// same whoever holds it. The id must come from this layout.
std::string ShownBridge(const BoardLayout& layout, BridgeId bridge) {
    const BoardLayout::Bridge& b = layout.BridgeOf(bridge);
    return layout.IslandName(b.island1) + "-" + layout.IslandName(b.island2);
}
}  // namespace

std::string Describe(const BoardLayout& layout, const MatchState& state, const Event& event) {
    const std::string side(SideName(event.side));
    switch (event.kind) {
        case EventKind::CardSelected:
            return side + " selects " + CardName(layout, state, event.card);
        case EventKind::CardDeselected:
            return side + " deselects " + CardName(layout, state, event.card);
        case EventKind::BridgeOccupied:
            return side + " occupies " + ShownBridge(layout, event.bridge);
        case EventKind::BridgeFreed:
            // Here the side is the one that held the bridge, not the mover. When black conquers an
            // island and white's bridge there is freed, the text is "white's KIMO-TAVA falls".
            return side + "'s " + ShownBridge(layout, event.bridge) +
                   (event.freedBy == FreedBy::Destroy ? " is destroyed" : " falls");
        case EventKind::IslandConquered:
            return side + " conquers " + layout.IslandName(event.island);
        case EventKind::IslandLost:
            return side + " loses " + layout.IslandName(event.island);
        case EventKind::CardMoved:
            return CardName(layout, state, event.card) + ": " + PlaceName(event.from) + " -> " +
                   PlaceName(event.to);
        case EventKind::CardsExchanged:
            return CardName(layout, state, event.card) + " and " +
                   CardName(layout, state, event.otherCard) + " exchange numbers";
        case EventKind::TurnPassed:
            // The side is the one that receives the turn, not the one that ended it.
            return side + " to move";
        case EventKind::RoundEnded:
            return "round " + std::to_string(event.round) + " ends";
        case EventKind::RoundStarted:
            return "round " + std::to_string(event.round) + " begins";
        case EventKind::MatchEnded:
            return "the match ends: " + EndText(event.end);
        case EventKind::MoveRefused:
            return "refused: " + RefusalText(event.refusal);
    }
    // Each kind returns inside the switch, which has no default, so a compiler can warn when a new
    // kind lacks its words. Only a value outside the enum gets here.
    return "";
}

}  // namespace pelumo::rules
