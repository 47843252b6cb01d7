// Moves in the move log's text: the step each move writes, and the move each step makes when a
// log is read back, as a replay reads it on the table the state describes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseNames.h"
#include "SmallBoard.h"
#include "rules/Move.h"

namespace pelumo::rules {
namespace {

// White holds 01PELU (selected) and 03DUDA, black 05JOJO; 07KIMO lies open; the draw pile deals
// 02PELU next; 09TAVA was discarded.
class MoveLogText : public test::OnSmallBoard {
  protected:
    void SetUp() override {
        Put("01PELU", state.players[0].hand);
        Put("03DUDA", state.players[0].hand);
        Put("05JOJO", state.players[1].hand);
        Put("07KIMO", state.openRow);
        Put("09TAVA", state.discardPile);
        state.selected[Index(Card("01PELU"))] = 1;
    }
    std::optional<Move> Read(std::string_view step) const {
        return MoveOfStep(layout, state, step);
    }
};

TEST_F(MoveLogText, EachMoveWritesItsStep) {
    EXPECT_EQ(StepText(layout, state, Move::Select(Card("03DUDA"))), "C03DUDA");
    EXPECT_EQ(StepText(layout, state, Move::Deselect(Card("01PELU"))), "C01PELU");
    EXPECT_EQ(StepText(layout, state, Move::DrawOpenCard(Card("07KIMO"))), "C07KIMO");
    EXPECT_EQ(StepText(layout, state, Move::DrawFromPile()), "C02PELU");
    EXPECT_EQ(StepText(layout, state, Move::Occupy(Bridge("PELUDUDA"))), "HHighlightPELUDUDA");
    EXPECT_EQ(StepText(layout, state, Move::Destroy(Bridge("KIMOTAVA"))), "HHighlightKIMOTAVA");
    EXPECT_EQ(StepText(layout, state, Move::Discard()), "D");
    EXPECT_EQ(StepText(layout, state, Move::EndTurn()), "E");
    state.drawPile.clear();
    EXPECT_EQ(StepText(layout, state, Move::DrawFromPile()), "");
}

TEST_F(MoveLogText, ACardStepMakesTheMoveThatTouchingTheCardMakes) {
    EXPECT_EQ(Read("C03DUDA"), Move::Select(Card("03DUDA")));
    EXPECT_EQ(Read("C01PELU"), Move::Deselect(Card("01PELU")));
    EXPECT_EQ(Read("C07KIMO"), Move::DrawOpenCard(Card("07KIMO")));
    // Any card of the draw pile draws the pile's next one, as a touch of the pile does.
    EXPECT_EQ(Read("C08KIMO"), Move::DrawFromPile());
    // Cards the mover may not touch: the opponent's, a discarded one, one of no name now.
    EXPECT_EQ(Read("C05JOJO"), std::nullopt);
    EXPECT_EQ(Read("C09TAVA"), std::nullopt);
    EXPECT_EQ(Read("C11PELU"), std::nullopt);
    state.toMove = Side::Black;
    EXPECT_EQ(Read("C05JOJO"), Move::Select(Card("05JOJO")));
    EXPECT_EQ(Read("C03DUDA"), std::nullopt);
}

TEST_F(MoveLogText, AHighlightStepDestroysWithTwoSelectedCardsAndOccupiesOtherwise) {
    EXPECT_EQ(Read("HHighlightPELUDUDA"), Move::Occupy(Bridge("PELUDUDA")));
    state.selected[Index(Card("03DUDA"))] = 1;
    EXPECT_EQ(Read("HHighlightPELUDUDA"), Move::Destroy(Bridge("PELUDUDA")));
}

// A step that makes no move.
class UnreadableStep : public MoveLogText, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadableStep, MakesNoMove) {
    EXPECT_EQ(Read(GetParam()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Steps, UnreadableStep,
                         ::testing::Values("", "X", "C", "CPELU", "H", "HPELUDUDA",
                                           "HHighlightDUDAPELU", "HighlightPELUDUDA", "DX", "E1",
                                           "c03DUDA"),
                         pelumo::test::ValueName());

TEST_F(MoveLogText, EveryMoveReadsBackFromTheStepItWrites) {
    const Move moves[] = {Move::Select(Card("03DUDA")),
                          Move::Deselect(Card("01PELU")),
                          Move::DrawOpenCard(Card("07KIMO")),
                          Move::DrawFromPile(),
                          Move::Occupy(Bridge("PELUKIMO")),
                          Move::Discard(),
                          Move::EndTurn()};
    for (const Move& move : moves) {
        const std::string step = StepText(layout, state, move);
        EXPECT_EQ(Read(step), move) << step;
    }
}

TEST_F(MoveLogText, MovesAreDescribedForMessages) {
    EXPECT_EQ(Describe(layout, state, Move::Select(Card("03DUDA"))), "select 03DUDA");
    EXPECT_EQ(Describe(layout, state, Move::Destroy(Bridge("JOJOKIMO"))), "destroy JOJO-KIMO");
    EXPECT_EQ(Describe(layout, state, Move::DrawOpenCard(Card("07KIMO"))), "take open card 07KIMO");
}

}  // namespace
}  // namespace pelumo::rules
