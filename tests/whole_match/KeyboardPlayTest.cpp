// A match by the keyboard alone, as a player without a mouse plays it: from the title menu into
// a match, then a whole turn (a card chosen by its number key, a lit bridge taken, a card drawn),
// and the discard of a chosen card.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/KeyboardFocus.h"
#include "support/GameFixture.h"

namespace pelumo::test {
namespace {

class KeyboardPlay : public GameFixture {
  protected:
    void Key(const std::string& key) {
        game.PressKey(key);
        RunFor(0.05);
    }
    // Returns the object that shows the keyboard's focus, or none.
    const GameObject* Focused() {
        Engine& e = GetEngine();
        std::optional<FocusItem> item =
            e.Focus().Shown(e.GetScene(), e.ScreenWidth(), e.ScreenHeight());
        return item ? item->object : nullptr;
    }
    // Tabs through what the keyboard reaches until the focus is on something `wanted` accepts;
    // false when a whole round of Tab never gets there.
    template <class Wanted>
    bool TabTo(Wanted wanted) {
        for (int i = 0; i < 60; ++i) {
            if (Focused() && wanted(*Focused()))
                return true;
            Key(kKeyTab);
        }
        return false;
    }
    // From the title menu to the first move of a match against the first character.
    void StartByKeys() {
        ASSERT_EQ(Game().Mode, GameMode::None);
        Key(kKeyDown);  // shows the focus on the menu's first button: Single player
        Key(kKeyReturn);
        RunFor(1);
        ASSERT_EQ(Game().Mode, GameMode::None) << "the campaign opens first";
        Key(kKeyReturn);  // the campaign's Play, where the focus starts
        RunUntilIdle();
        ASSERT_EQ(Game().Mode, GameMode::SinglePlayer);
        ASSERT_EQ(Game().CurrentPlayer, Game().Me);
        ASSERT_FALSE(Game().Paused);
    }
    PlayerAI& Me() { return *Game().Me; }
};

TEST_F(KeyboardPlay, StartsAMatchFromTheTitleAndPlaysAWholeTurn) {
    StartByKeys();
    const int32_t cards = Me().NrOfCards();
    ASSERT_GT(cards, 0);

    Key("1");
    ASSERT_EQ(Me().NrSelectedCards, 1);
    ASSERT_TRUE(TabTo([](const GameObject& o) {
        auto* lit = o.GetComponent<HighlightAI>();
        return lit && lit->State == "occupy";
    })) << "a lit bridge is in the keyboard's reach";
    BridgeAI* bridge = Focused()->Parent()->GetComponent<BridgeAI>();
    Key(kKeyReturn);
    RunUntilIdle();
    EXPECT_EQ(bridge->State, kWhite);
    EXPECT_EQ(Me().NrOfCards(), cards - 1);

    ASSERT_TRUE(TabTo([this](const GameObject& o) {
        return o.Parent() && o.Parent()->Parent() == &Game().OpenCards->Object();
    })) << "an open card is in the keyboard's reach";
    const int32_t turn = Game().TurnNumber;
    Key(kKeyReturn);
    RunFor(2);
    EXPECT_EQ(Me().NrOfCards(), cards) << "the open card came into the hand";
    EXPECT_EQ(Game().TurnNumber, turn + 1) << "the draw ended the turn";
}

TEST_F(KeyboardPlay, DiscardsTheChosenCardAndDrawsFromThePile) {
    StartByKeys();
    const int32_t cards = Me().NrOfCards();
    Key("2");
    ASSERT_EQ(Me().NrSelectedCards, 1);
    ASSERT_TRUE(TabTo([this](const GameObject& o) { return &o == &Game().Discarded->Object(); }));
    Key(kKeyReturn);
    RunUntilIdle();
    EXPECT_TRUE(Me().CardDiscardedInTurn);
    EXPECT_EQ(Me().NrOfCards(), cards - 1);

    ASSERT_TRUE(TabTo([](const GameObject& o) {
        auto* card = o.Parent() ? o.Parent()->GetComponent<CardAI>() : nullptr;
        return card && card->CardStatus == "Deck";
    })) << "the draw pile is in the keyboard's reach";
    const int32_t turn = Game().TurnNumber;
    Key(kKeyReturn);
    RunFor(2);
    EXPECT_EQ(Me().NrOfCards(), cards);
    EXPECT_EQ(Game().TurnNumber, turn + 1) << "the draw ended the turn";
}

}  // namespace
}  // namespace pelumo::test
