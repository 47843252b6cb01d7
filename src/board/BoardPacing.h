// The pace at which the table shows what a play set off on the board: which island turns, which
// bridge falls and which island is lost at which second after the play, and when the match is
// held for each. The rules decide what happens (the play's events); the pace is the table's own:
// the checks that follow a play walk the islands in list order and the removals walk the bridges,
// a second a step, and a removal starts again at each neutral island the conquest walk passes.
// A match therefore plays out at the same moments, which the looks' random draws (the discard
// pile's angles, the sea's decorations) and everything timed after them depend on.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/Events.h"
#include "rules/Ids.h"
#include "rules/MatchState.h"

namespace pelumo {

// One thing the table does at a whole second after the play, in one of the lanes that show the
// play's consequences side by side. Lane 0 is the play itself, which starts the first walk; a
// lane goes on a second after each of its steps that holds the match.
struct BoardStep {
    // What is done (each of the first three holds the match with its task for a second).
    enum class Kind : uint8_t {
        Conquer,    // `island` becomes `side`'s
        Fall,       // `bridge`, `side`'s, falls after a conquest of one of its islands
        Lose,       // `island`, `side`'s, becomes neutral
        BoardHeld,  // one player holds every island: the round is scored and the match ends
        Close,      // the lane's last step lets the match go
        Start,      // lane `started` begins, and runs up to its first wait before this one goes on
    };
    // The pause task a step holds the match with (a Close names the one it closes).
    enum class Task : uint8_t { Conquest, Removal, Loss };

    int32_t second = 0;
    int32_t lane = 0;
    Kind kind = Kind::Close;
    Task task = Task::Conquest;
    rules::IslandId island{};
    rules::BridgeId bridge{};
    rules::Side side = rules::Side::White;
    int32_t started = 0;

    bool operator==(const BoardStep&) const = default;
};

// Returns the steps in which the table shows the conquests, falls and losses among `events` (the
// events of one play, which `after` is the state after), in the order they happen; empty for a
// move that set nothing off. Every conquest, fall and loss of the events is in the steps once,
// and a lane starts before its own steps.
std::vector<BoardStep> PaceBoardEvents(const rules::BoardLayout& layout,
                                       const rules::MatchState& after, const rules::Events& events);

}  // namespace pelumo
