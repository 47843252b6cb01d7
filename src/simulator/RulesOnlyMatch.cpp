// The rules-only match loop.
#include "simulator/RulesOnlyMatch.h"

#include <chrono>
#include <optional>
#include <string>

#include "rules/Apply.h"
#include "rules/ComputerTurn.h"
#include "rules/Master.h"
#include "rules/MatchState.h"
#include "rules/RandomPlayer.h"
#include "rules/Scoring.h"

namespace pelumo {

namespace {
// More actions than any match takes: a match that needs them never ends.
constexpr int kMostActions = 20000;

using rules::Side;

// One side's player: the random player's stream, the computer's profile and its turns, or the
// master's settings.
struct Player {
    // The seed 1 only fills the place; the match seeds this stream anew before the first move. It
    // is drawn from here only when the side has neither a master nor a computer profile.
    rules::Random random{1};
    std::optional<rules::ComputerProfile> computer;
    // Made at the side's first action, then kept for the whole match, because its counts are read
    // at the end.
    std::optional<rules::ComputerTurn> turn;
    std::optional<rules::MasterSettings> master;
};

// Makes a side's player the campaign computer or the master of profile `number`.
void Choose(Player& player, const BoardData& board, int number, const MatchSetup& setup) {
    // Sets either the computer's profile or the master's settings, never both; a side for which
    // this is not called stays random.
    if (number != kMasterProfileNumber) {
        player.computer = ComputerProfileOf(board, number, setup.opponents);
        return;
    }
    rules::MasterSettings settings;
    settings.playouts = setup.masterPlayouts;
    settings.rollout = MasterRolloutProfile(board);
    player.master = settings;
}
}  // namespace

// A number outside the board's characters gives the default profile instead of failing.
rules::ComputerProfile ComputerProfileOf(const BoardData& board, int number, OpponentSet set) {
    rules::ComputerProfile profile;
    if (number < 0 || static_cast<size_t>(number) >= board.characters.size())
        return profile;
    const CharacterData& character = board.characters[static_cast<size_t>(number)];
    // The graded ladder falls back to the classic profile for a character that has no graded one.
    const CharacterProfile& played = set == OpponentSet::Graded && character.graded.graded
                                         ? character.graded
                                         : character.profile;
    rules::ReadComputerActions(played.actions, profile);
    rules::ReadComputerRelevancies(played.relevancies, profile);
    // Only a graded character has knobs; a classic one's noise is carried and never read.
    if (played.graded) {
        profile.weightScale = played.weightScale;
        profile.conquerFirst = played.conquerFirst;
        profile.randomMoveChance = played.noise;
    }
    // Only a graded character has knobs; a classic one's noise is carried and never read.
    if (played.graded) {
        profile.weightScale = played.weightScale;
        profile.conquerFirst = played.conquerFirst;
        profile.randomMoveChance = played.noise;
    }
    // A character favours the island its name ends with ("01PELU": PELU).
    if (character.objectName.size() > 2)
        profile.favouriteIsland = character.objectName.substr(2);
    return profile;
}

// The last character is found by the board's size: 12 characters give number 11. An empty board
// gives -1, and so the default profile.
rules::ComputerProfile MasterRolloutProfile(const BoardData& board) {
    return ComputerProfileOf(board, static_cast<int>(board.characters.size()) - 1,
                             OpponentSet::Classic);
}

// Each pass of the loop asks the side to move for one action and applies its moves in order. The
// first breach ends the loop, but the summary is still filled from the state as it stands, so a
// caller should look at `breach` before trusting the result.
MatchSummary PlayRulesOnlyMatch(const BoardData& board, const MatchSetup& setup) {
    const rules::BoardLayout& layout = *board.layout;
    MatchSummary summary;
    // Keeps the first breach only; later ones are dropped, as they may just follow from it.
    auto fail = [&](const std::string& what) {
        if (summary.breach.empty())
            summary.breach = "seed " + std::to_string(setup.seed) + ", move " +
                             std::to_string(summary.moves) + ": " + what;
    };
    rules::MatchState state = rules::NewMatchState(layout, setup.seed);
    rules::Events events;
    rules::StartMatch(layout, state, events);
    // The players' own streams and profiles, as the scene simulator gives them.
    Player players[2];
    // The two sides get different streams, and neighbouring matches share none of these seeds:
    // seed 5 gives 11 and 12, seed 6 gives 13 and 14.
    players[0].random.Seed(setup.seed * 2 + 1);
    players[1].random.Seed(setup.seed * 2 + 2);
    if (setup.whiteComputer)
        Choose(players[0], board, *setup.whiteComputer, setup);
    if (setup.blackComputer)
        Choose(players[1], board, *setup.blackComputer, setup);
    // The side that moved last: a change of side begins a turn.
    std::optional<Side> moving;
    while (state.ended == rules::MatchEnd::None) {
        if (summary.moves >= kMostActions) {
            fail("the match did not end within " + std::to_string(kMostActions) + " actions");
            break;
        }
        const Side side = state.toMove;
        Player& player = players[rules::Index(side)];
        rules::Action action;
        if (player.master) {
            // Only the master's choice is timed, so `computerSeconds` stays untouched by the
            // campaign computers. Each master action counts as one computer move.
            const auto before = std::chrono::steady_clock::now();
            action = rules::ChooseMasterAction(layout, state, side, *player.master).action;
            summary.computerSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
            ++summary.computerMoves;
        } else if (player.computer) {
            // A new turn object is used as it is made; after that, `Begin` is called only when the
            // other side moved last. A side that acts several times in a row goes on with the same
            // turn.
            if (!player.turn)
                player.turn.emplace(layout, side, *player.computer);
            else if (moving != side)
                player.turn->Begin();
            // `MovesChosen` runs on over the match, so the difference around `Next` is what this
            // one call added.
            const int32_t chosen = player.turn->MovesChosen();
            action = player.turn->Next(state);
            summary.computerMoves += player.turn->MovesChosen() - chosen;
        } else {
            action = rules::ChooseRandomAction(layout, state, player.random);
        }
        // Counts actions, not single moves: an action of two moves adds one. It is raised before
        // the checks, so a breach names the action that caused it, counted from 1.
        ++summary.moves;
        // An empty action would leave the state unchanged and the loop asking the same side again.
        if (action.Empty()) {
            fail(std::string(rules::SideName(side)) + " found no move");
            break;
        }
        // The events are cleared before each move, so the last one belongs to this move and tells
        // whether it was refused. The moves after a refused one are not applied.
        for (const rules::Move& move : action) {
            events.clear();
            rules::Apply(layout, state, move, events);
            if (!events.empty() && events.back().kind == rules::EventKind::MoveRefused) {
                fail("the rules refused " + std::string(rules::SideName(side)) +
                     "'s move: " + rules::Describe(layout, state, move));
                break;
            }
        }
        // The break above leaves only the loop over the moves; this one ends the match.
        if (!summary.breach.empty())
            break;
        moving = side;
    }
    // The final state is checked after a breach as well, but a problem found here is recorded only
    // when there was none before.
    for (const std::string& problem : rules::CheckMatchState(layout, state))
        fail(problem);
    // A turn object exists only for a campaign computer that has acted; for other players the
    // summary keeps its default.
    if (players[0].turn)
        summary.whiteDiscardsWhilePlayable = players[0].turn->DiscardsWhilePlayable();
    if (players[1].turn)
        summary.blackDiscardsWhilePlayable = players[1].turn->DiscardsWhilePlayable();
    // Rounds count from 1 and results from 0, so round 1 is read from results[0]. The current
    // round is included even when a breach cut it short.
    for (int32_t r = 1; r <= state.round; ++r) {
        const rules::RoundResult& result = state.results[static_cast<size_t>(r - 1)];
        summary.rounds.push_back({result.round, result.islands[0], result.islands[1],
                                  result.points[0], result.points[1]});
    }
    const rules::RoundResult& last = rules::LastResult(state);
    summary.totalWhite = last.totals[0];
    summary.totalBlack = last.totals[1];
    // No winner is written as "draw".
    const std::optional<Side> winner = rules::MatchWinner(state);
    summary.winner = !winner ? "draw" : winner == Side::White ? "white" : "black";
    return summary;
}

}  // namespace pelumo
