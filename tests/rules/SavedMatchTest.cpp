// A saved-state text read into the match state on the small board: what it reads, the texts it
// refuses (each with what is wrong), and a turn's move log replayed on the state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CaseNames.h"
#include "SmallBoard.h"
#include "rules/Apply.h"
#include "rules/SavedMatch.h"

namespace pelumo::rules {
namespace {

// Writes the records the reader needs, as the game writes them (the places on the table left
// out), for a state on the small board.
std::string TextOf(const BoardLayout& layout, const MatchState& state) {
    const char* players[2] = {"1White", "2Black"};
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    // Records end in ';' and their fields are key:value pairs split by '|'. The controller comes
    // first with RandomState as its last field, which the test without the random stream relies on
    // when it cuts that field out.
    std::string text =
        "Name:GameController|CurrentPlayer:" + std::string(players[Index(state.toMove)]) +
        "|OtherPlayer:" + players[1 - Index(state.toMove)] +
        "|CurrentRound:" + std::to_string(state.round) +
        "|Mode:SinglePlayer|NewGame:False|MatchID:|RandomState:" + state.random.State() + ";";
    for (Side side : {Side::White, Side::Black}) {
        const PlayerState& p = state.Player(side);
        text += "Name:" + std::string(players[Index(side)]) +
                "|Parent:Players|Color:" + std::string(SideName(side)) +
                "|CardPlayedInTurn:" + flag(p.cardPlayedInTurn) +
                "|CardDiscardedInTurn:" + flag(p.cardDiscardedInTurn) +
                "|MadeFinalMove:" + flag(p.madeFinalMove) +
                "|NrSelectedCards:" + std::to_string(SelectedCount(state, side)) +
                "|ProfileName:P" + std::to_string(Index(side)) + "|PlayerID:;";
    }
    auto cards = [&](const std::vector<CardId>& list, const std::string& parent,
                     const std::string& status) {
        for (CardId card : list) {
            const std::string name = CardName(layout, state, card);
            text += "Name:" + name + "|Parent:" + parent + "|CardName:" + name.substr(2) +
                    "|CardStatus:" + status + "|UniqueCardName:" + layout.CardOf(card).uniqueName +
                    "|ShuffledName:" + name + "|Selected:" + flag(state.IsSelected(card)) + ";";
        }
    };
    cards(state.discardPile, "Discarded", "Discarded");
    cards(state.drawPile, "Deck", "Deck");
    cards(state.openRow, "OpenCards", "OpenCard");
    cards(state.Player(Side::White).hand, "1White", "PlayerCard");
    cards(state.Player(Side::Black).hand, "2Black", "PlayerCard");
    for (BridgeId bridge : layout.Bridges()) {
        const BoardLayout::Bridge& b = layout.BridgeOf(bridge);
        text += "Name:" + b.name + "|Parent:Bridges|State:" +
                std::string(BridgeStateName(state.BridgeHolder(bridge))) +
                "|Island1:" + layout.IslandName(b.island1) +
                "|Island2:" + layout.IslandName(b.island2) + ";";
    }
    // These values are worked out from the bridges and the discard pile, and the reader checks
    // them against those records. In the fixture's position KIMO has one white, one black and two
    // free bridges, so 2 occupied of 4 in total and no majority.
    for (IslandId island : layout.Islands()) {
        const IslandCounts c = CountsAt(layout, state, island);
        text += "Name:" + layout.IslandName(island) + "|Parent:Islands|State:" +
                std::string(IslandStateName(IslandHolder(layout, state, island))) +
                "|NrBridgesWhite:" + std::to_string(c.white) +
                "|NrBridgesBlack:" + std::to_string(c.black) +
                "|NrFreeBridges:" + std::to_string(c.free) +
                "|NrOccupiedBridges:" + std::to_string(c.Occupied()) +
                "|NrTotalBridges:" + std::to_string(c.Total()) +
                "|CardsInPlayForIsland:" + std::to_string(CardsInPlay(layout, state, island)) + ";";
    }
    text += "Name:Deck|CardsLeft:" + std::to_string(state.drawPile.size()) + ";";
    // A round's points are written but not the running totals, so a reader has to work those out
    // from the points. The fixture therefore sets totals that agree with its points: {1, 0} after
    // round one and unchanged after that.
    for (size_t r = 0; r < 3; ++r) {
        const RoundResult& result = state.results[r];
        text += "Name:Result" + std::to_string(r + 1) +
                "|Parent:Results|Round:" + std::to_string(result.round) +
                "|NrIslandsWhite:" + std::to_string(result.islands[0]) +
                "|NrIslandsBlack:" + std::to_string(result.islands[1]) +
                "|ScorePlayerWhite:" + std::to_string(result.points[0]) +
                "|ScorePlayerBlack:" + std::to_string(result.points[1]) +
                "|Outcome:" + std::string(OutcomeName(result.outcome)) + ";";
    }
    return text;
}

// A position in the second round: white to move with a selected card, bridges taken, a round
// scored, cards in every place.
class SavedText : public test::OnSmallBoard {
  protected:
    void SetUp() override {
        Events events;
        StartMatch(layout, state, events);
        state.round = 2;
        Hold(Holder::White, {"PELUDUDA", "PELUKIMO"});
        Hold(Holder::Black, {"JOJOKIMO"});
        // The card is copied before it is popped, so it ends up in exactly one place. With one of
        // an island's two cards discarded, that island counts 1 card in play, the value a damage
        // below replaces by 2.
        state.discardPile.push_back(state.drawPile.back());
        state.drawPile.pop_back();
        // The entry belongs to the card, not to its place in the hand. It makes white's
        // NrSelectedCards 1, which a damage below sets to 0.
        state.selected[Index(state.Player(Side::White).hand.front())] = 1;
        state.Player(Side::Black).cardPlayedInTurn = true;
        state.results[0] = {1, {1, 0}, {1, 0}, {1, 0}, Outcome::WhiteWon};
        state.results[1].totals = state.results[2].totals = {1, 0};
        text = TextOf(layout, state);
    }
    bool Read(const std::string& t, MatchState& into, std::string& error) {
        return ReadSavedMatch(layout, t, into, info, error);
    }

    std::string text;
    SavedMatchInfo info;
};

TEST_F(SavedText, ReadsBackIntoTheStateItWasWrittenFrom) {
    MatchState read;
    std::string error;
    ASSERT_TRUE(Read(text, read, error)) << error;
    EXPECT_EQ(read, state);
    EXPECT_EQ(info.mode, "SinglePlayer");
    EXPECT_EQ(info.profileNames, (std::array<std::string, 2>{"P0", "P1"}));
    // A text without '$' has no move log, so the optional stays empty. With one, the part before
    // '$' is the log and the state follows it.
    EXPECT_FALSE(info.moveLog);
    ASSERT_TRUE(Read("CA,D$" + text, read, error)) << error;
    EXPECT_EQ(info.moveLog, "CA,D");
}

TEST_F(SavedText, WithoutTheRandomStreamKeepsTheStreamItHad) {
    // Joins the text before the field to the first ';', which ends the controller's record, so the
    // other records stay as they were.
    const std::string older =
        text.substr(0, text.find("|RandomState:")) + text.substr(text.find(';'));
    MatchState read;
    // Seeding the target gives it a stream of its own, so that a reader which reset the stream
    // would show in the last comparison.
    read.random.Seed(99);
    const Random had = read.random;
    std::string error;
    ASSERT_TRUE(Read(older, read, error)) << error;
    EXPECT_FALSE(info.randomStateSaved);
    EXPECT_EQ(read.random, had);
}

// A damaged text, and what the refusal says.
struct Damage {
    std::string name;
    // The first place where `from` stands is replaced, so it needs enough context to hit the
    // intended record: two bridge cases add both island fields to the state for this.
    std::string from, to;
    std::string says;
};

void PrintTo(const Damage& d, std::ostream* out) {
    *out << d.name;
}

// SavedText already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class DamagedText : public SavedText, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedText, IsRefusedAndChangesNothing) {
    const Damage& d = GetParam();
    std::string damaged = text;
    const size_t at = damaged.find(d.from);
    // Stops a case whose `from` does not occur in the text; replace would otherwise be called with
    // npos and throw.
    ASSERT_NE(at, std::string::npos) << d.from;
    damaged.replace(at, d.from.size(), d.to);
    MatchState read;
    // Round 3 differs from the text's round 2, so a reader that stored the round before it had
    // checked the rest would show in the comparison below.
    read.round = 3;
    const MatchState before = read;
    std::string error;
    EXPECT_FALSE(Read(damaged, read, error));
    EXPECT_NE(error.find(d.says), std::string::npos) << error;
    EXPECT_EQ(read, before);
}

// Several cases break the agreement between records, not the form of one field. Setting DUDAJOJO
// to black leaves DUDA and JOJO still counting it as free, and calling TAVA black contradicts its
// one bridge, which is free. In NoController the record keeps its name but loses the CurrentPlayer
// key, and then it no longer counts as the controller. CardsLeft gets a 9 put before its digits,
// which makes it wrong whatever the count was.
const Damage kDamages[] = {
    {"AnEntryWithoutAColon", "|Mode:SinglePlayer", "|ModeSinglePlayer", "has no ':'"},
    {"NoController", "Name:GameController|CurrentPlayer", "Name:GameController|Current",
     "0 records of the match's controller"},
    {"AFourthRound", "CurrentRound:2", "CurrentRound:4", "round 4 is no round"},
    {"ARoundThatIsNoNumber", "CurrentRound:2", "CurrentRound:two", "is no whole number"},
    {"AMoverWhoIsNoPlayer", "CurrentPlayer:1White", "CurrentPlayer:3Red", "3Red"},
    {"AMisspeltFlag", "CardPlayedInTurn:True", "CardPlayedInTurn:Ture", "neither True nor False"},
    {"TwoWhitePlayers", "Color:black", "Color:white", "two players are white"},
    {"ABridgeOfAnotherBoard", "Name:PELUDUDA|", "Name:PELUZOKI|", "no bridge of the board"},
    {"ABridgeInAStrangeState", "State:white|Island1:PELU|Island2:DUDA",
     "State:red|Island1:PELU|Island2:DUDA", "has the state 'red'"},
    {"ABridgeTakenBehindTheIslands", "State:sleep|Island1:DUDA|Island2:JOJO",
     "State:black|Island1:DUDA|Island2:JOJO", "counts other bridges than its own"},
    {"AHolderAgainstTheMajority", "Name:TAVA|Parent:Islands|State:neutral",
     "Name:TAVA|Parent:Islands|State:black", "against the majority"},
    {"CardsInPlayThatMissADiscard", "CardsInPlayForIsland:1", "CardsInPlayForIsland:2",
     "cards in play where the discard pile leaves"},
    {"ACardOfNoSet", "UniqueCardName:Card03", "UniqueCardName:Card33", "no card of the set"},
    {"ACardInNoPlace", "Parent:Discarded", "Parent:Sea", "no place of a card"},
    {"ACardWithTheStatusOfAnotherPile", "CardStatus:Discarded", "CardStatus:Deck",
     "has the status Deck"},
    {"ASelectionCountThatMissesACard", "NrSelectedCards:1", "NrSelectedCards:0",
     "white counts 0 selected cards but has 1"},
    {"ADrawPileCountedWrong", "CardsLeft:", "CardsLeft:9", "the draw pile counts"},
    {"AnUnknownOutcome", "Outcome:WhiteWon", "Outcome:Won", "has the outcome 'Won'"},
    {"ARandomStreamOfZeros", "RandomState:", "RandomState:0000", "no position of the random"},
};

INSTANTIATE_TEST_SUITE_P(Texts, DamagedText, ::testing::ValuesIn(kDamages),
                         pelumo::test::NamedCase());

TEST_F(SavedText, AMissingCardOrBridgeIsRefused) {
    for (const std::string record : {"Name:PELUDUDA|", "|UniqueCardName:Card02|"}) {
        std::string damaged = text;
        const size_t at = damaged.find(record);
        // Widens the match to its whole record, from after the previous ';' through its own. For a
        // first record rfind would give npos, and adding 1 wraps to 0, the start of the text.
        const size_t start = damaged.rfind(';', at) + 1;
        damaged.erase(start, damaged.find(';', at) + 1 - start);
        MatchState read;
        std::string error;
        EXPECT_FALSE(Read(damaged, read, error)) << record;
        EXPECT_NE(error.find("the text lacks"), std::string::npos) << error;
    }
}

using MoveLogReplay = test::OnSmallBoard;

TEST_F(MoveLogReplay, PlaysATurnsStepsAndStopsAtTheFirstItCannotPlay) {
    Hand(Side::White, {"01PELU", "03DUDA"});
    Hand(Side::Black, {"05JOJO"});
    Open({"07KIMO"});
    Events events;
    std::string error;
    // C with a card's name touches a card, H with a bridge's highlight name a bridge. The empty
    // steps, from the double comma and the comma at the end, are passed over. White selects
    // 01PELU, takes PELUDUDA with it and then takes 07KIMO from the open row, after which black is
    // to move.
    ASSERT_TRUE(ReplayMoveLog(layout, state, "C01PELU,,HHighlightPELUDUDA,C07KIMO,", events, error))
        << error;
    EXPECT_EQ(state.BridgeHolder(Bridge("PELUDUDA")), Holder::White);
    EXPECT_EQ(state.toMove, Side::Black);
    EXPECT_TRUE(ReplayMoveLog(layout, state, "", events, error));

    // Copied before the next replay, whose first step is played before its second is refused. The
    // last replay needs a position with no such step behind it.
    MatchState before = state;
    EXPECT_FALSE(ReplayMoveLog(layout, state, "C05JOJO,HHighlightPELUKIMO", events, error));
    EXPECT_EQ(error, "step 2 'HHighlightPELUKIMO' is refused: not allowed");
    // 03DUDA lies in white's hand while black is to move, so the step finds nothing to touch. The
    // refusal above is of another kind: the bridge exists, but the move is not allowed.
    EXPECT_FALSE(ReplayMoveLog(layout, before, "C03DUDA", events, error));
    EXPECT_EQ(error, "step 1 'C03DUDA' names nothing the player to move may touch");
}

}  // namespace
}  // namespace pelumo::rules
