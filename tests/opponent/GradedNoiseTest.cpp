// A graded character's noise: with its chance the computer's move is a random one of every move
// it could make, drawn from the match's stream; a classic character's noise is never read and
// draws nothing from the stream, so that the classic ladder plays as it always has.
#include <gtest/gtest.h>

#include <string>

#include "opponent/ComputerFixture.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace pelumo::test {
namespace {

class GradedNoise : public ComputerFixture {
  protected:
    // Black holds one DUDA card and nothing is left to draw: its only moves are DUDA's bridges.
    void OnlyDudaToPlay() {
        BlackToMove();
        EmptyPiles();
        EmptyHand(Black());
        Give(Black(), "DUDA");
    }
    void Knobs(bool graded, int32_t noise) {
        Black().AIGraded = graded;
        Black().AINoise = noise;
    }
};

TEST_F(GradedNoise, AlwaysNoisyPlaysOneOfTheMovesItCouldMake) {
    OnlyDudaToPlay();
    Knobs(true, 100);
    ASSERT_TRUE(Rules().PlayRandomMove());
    EXPECT_TRUE(Rules().ActionDone);
    RunFor(1.2);
    int taken = 0;
    for (BridgeAI* bridge : Rules().Bridges())
        taken +=
            bridge->State == "black" && (bridge->Island1 == "DUDA" || bridge->Island2 == "DUDA");
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(Black().NrOfCards(), 0);
}

TEST_F(GradedNoise, NoMoveAtAllLeavesTheChoiceToTheComputer) {
    BlackToMove();
    EmptyPiles();
    EmptyHand(Black());
    Knobs(true, 100);
    EXPECT_FALSE(Rules().PlayRandomMove());
    EXPECT_FALSE(Rules().ActionDone);
}

struct QuietCase {
    const char* name;
    bool graded;
    int32_t noise;
};

class QuietNoise : public GradedNoise, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietNoise, MakesNoRandomMoveAndDrawsNothing) {
    OnlyDudaToPlay();
    Knobs(GetParam().graded, GetParam().noise);
    const Random before = Game().MatchRandom();
    EXPECT_FALSE(Rules().PlayRandomMove());
    EXPECT_TRUE(Game().MatchRandom() == before);
    EXPECT_FALSE(Rules().ActionDone);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietNoise,
                         ::testing::Values(QuietCase{"AClassicCharactersNoise", false, 100},
                                           QuietCase{"AGradedCharacterWithoutNoise", true, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(GradedNoise, ADiscardIsCountedAsNeedlessOnlyWhileACardCouldTakeABridge) {
    BlackToMove();
    EmptyHand(Black());
    Give(Black(), "DUDA");
    Give(Black(), "ZOKI");
    Rules().ActionRuleDiscardCard();
    RunFor(2);
    EXPECT_EQ(Rules().NrDiscardsWhilePlayable, 1);
    // With every bridge taken no card can be played: a discard is all that is left.
    for (BridgeAI* bridge : Rules().Bridges())
        bridge->ShowStick("white", true);
    EmptyHand(Black());
    Give(Black(), "DUDA");
    Give(Black(), "ZOKI");
    Rules().ActionRuleDiscardCard();
    RunFor(2);
    EXPECT_EQ(Rules().NrDiscardsWhilePlayable, 1);
}

}  // namespace
}  // namespace pelumo::test
