// The draw pile's place on the table: the deal gathers it in the middle of the table and brings
// it back, so that it lies at its own place after every deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "support/GameFixture.h"

namespace pelumo::test {
namespace {

class DeckPlace : public GameFixture {
  protected:
    // The lowest card of the draw pile, in scene height.
    float LowestCardHeight() {
        float lowest = std::numeric_limits<float>::max();
        for (GameObject* child : Game().Deck->Object().Children()) {
            if (child->GetComponent<CardAI>())
                lowest = std::min(lowest, child->GetTransform().Position().y);
        }
        return lowest;
    }
};

TEST_F(DeckPlace, AfterTheFirstDealThePileLiesAtItsOwnPlace) {
    const Vec3 home = Game().Deck->Object().GetTransform().Position();
    StartSinglePlayerMatch();
    RunFor(3);
    const Vec3 now = Game().Deck->Object().GetTransform().Position();
    EXPECT_NEAR(now.y, home.y, 1e-4);
    EXPECT_NEAR(now.x, home.x, 1e-4);
    EXPECT_NEAR(now.z, home.z, 1e-4);
    // The stack starts one step above the table: a fifth of a unit in the pile's own space,
    // which the deck's scale makes 0.05.
    EXPECT_NEAR(LowestCardHeight(), home.y + 0.05f, 1e-3);
}

TEST_F(DeckPlace, ThePileStaysAtItsPlaceThroughTheNextRoundsShuffle) {
    const Vec3 home = Game().Deck->Object().GetTransform().Position();
    StartSinglePlayerMatch();
    Game().Deck->Reshuffle(true);
    RunUntilIdle();
    RunFor(3);
    EXPECT_NEAR(Game().Deck->Object().GetTransform().Position().y, home.y, 1e-4);
    EXPECT_NEAR(LowestCardHeight(), home.y + 0.05f, 1e-3);
}

}  // namespace
}  // namespace pelumo::test
