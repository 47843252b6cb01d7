// Where the cards are shown: every place shows its cards in its own part of the screen while the
// cards keep the places on the table that the rules and the saved records use, and a card that
// changes place glides there without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GameFixture.h"
#include "cards/CardAI.h"
#include "cards/CardView.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Presentation.h"

namespace pelumo {
namespace {

class CardViewTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartSinglePlayerMatch();
        view = GetEngine().GetScene().FindObjectOfType<CardView>();
        ASSERT_NE(view, nullptr);
        RunFor(1);
    }
    // Returns the screen point where a card's centre is shown.
    Vec2 Shown(const CardAI& card) {
        Vec3 centre = TransformPoint(ShownToWorld(card.Object()), {0, 0, 0});
        Vec3 s = GetEngine().MainCamera()->WorldToScreen(centre);
        return {s.x, s.y};
    }
    // Steps frames of a sixtieth of a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game.Step(1.0 / 60);
    }
    static bool Inside(Vec2 p, const ScreenBox& box, float slack) {
        return p.x >= box.left - slack && p.x <= box.right + slack && p.y >= box.top - slack &&
               p.y <= box.bottom + slack;
    }
    CardView* view = nullptr;
};

TEST_F(CardViewTest, EveryPlaceShowsItsCardsInItsOwnBox) {
    PlayerAI& white = Player("white");
    PlayerAI& black = Player("black");
    // One card on the discard pile, so that every place holds a card.
    CardAI& discarded = Give(white, "PELU");
    white.SelectCard(&discarded);
    white.DiscardSelectedCards(true);
    RunFor(2);
    ASSERT_EQ(discarded.CardStatus, "Discarded");
    ASSERT_EQ(white.NrOfCards(), 3);

    struct Case {
        const char* place;
        std::vector<CardAI*> cards;
        ScreenBox box;
    };
    std::vector<CardAI*> open;
    for (CardAI* card : AllCards()) {
        if (card->CardStatus == "OpenCard")
            open.push_back(card);
    }
    std::vector<CardAI*> deck;
    for (CardAI* card : AllCards()) {
        if (card->CardStatus == "Deck")
            deck.push_back(card);
    }
    const ScreenBox openColumn{view->OpenCardBox(0).left, view->OpenCardBox(0).top,
                               view->OpenCardBox(2).right, view->OpenCardBox(2).bottom};
    const Case cases[] = {
        {"the player's hand", white.Cards(), view->PlayerHandBox(white.NrOfCards())},
        {"the opponent's hand", black.Cards(), view->OpponentHandBox(black.NrOfCards())},
        {"the open cards", open, openColumn},
        {"the draw pile", deck, view->DeckBox()},
        {"the discard pile", {&discarded}, view->DiscardBox()},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.cards.empty()) << c.place;
        for (CardAI* card : c.cards) {
            EXPECT_EQ(view->PoseOf(*card).has_value(), true) << c.place;
            // A pile steps its cards a little up and aside, so the box has some slack.
            EXPECT_TRUE(Inside(Shown(*card), c.box, 15))
                << c.place << ": " << card->Object().Name() << " at " << Shown(*card).x << ","
                << Shown(*card).y;
        }
    }
}

TEST_F(CardViewTest, TheHandStandsLargeAtTheBottomWhileItsCardsKeepTheirPlacesOnTheTable) {
    PlayerAI& white = Player("white");
    std::vector<CardAI*> hand = white.Cards();
    ASSERT_EQ(hand.size(), 3u);
    std::sort(hand.begin(), hand.end(), [&](CardAI* a, CardAI* b) {
        return a->Object().GetTransform().Position().z < b->Object().GetTransform().Position().z;
    });
    // Slot after slot from left to right, near the bottom of the screen, larger than the open
    // cards.
    const float height = GetEngine().ScreenHeight();
    for (size_t i = 0; i < hand.size(); ++i) {
        EXPECT_GT(Shown(*hand[i]).y, height * 0.7f);
        if (i > 0) {
            EXPECT_GT(Shown(*hand[i]).x, Shown(*hand[i - 1]).x + 50);
        }
    }
    ScreenBox handBox = view->PlayerHandBox(1), openBox = view->OpenCardBox(0);
    EXPECT_GT(handBox.bottom - handBox.top, (openBox.bottom - openBox.top) * 1.2f);

    const float restY = Shown(*hand[1]).y;
    white.SelectCard(hand[1]);
    RunFor(1);
    // The rules still find the selected card where they put it...
    EXPECT_NEAR(hand[1]->Object().GetTransform().Position().x, PlayerAI::kSelectedX, 1e-4f);
    EXPECT_NEAR(hand[0]->Object().GetTransform().Position().x, 5.8f * white.Spacer, 1e-4f);
    // ...and the player sees it stand out of the hand, the others staying put.
    EXPECT_LT(Shown(*hand[1]).y, restY - 20);
    EXPECT_GT(Shown(*hand[0]).y, height * 0.7f);
}

// However many cards the hand holds, the outer cards of its fan, dropped and turned, keep their
// lower corners on the screen.
TEST_F(CardViewTest, EveryCardOfAHandUpToAFullOneStandsWhollyOnTheScreen) {
    PlayerAI& white = Player("white");
    ASSERT_EQ(white.NrOfCards(), 3);
    const Camera& camera = *GetEngine().MainCamera();
    const float width = GetEngine().ScreenWidth(), height = GetEngine().ScreenHeight();
    for (int drawn = 0; drawn <= 2; ++drawn) {
        if (drawn > 0) {
            white.DrawCard(Game().Deck->DrawCard());
            RunFor(2);
        }
        ASSERT_EQ(white.NrOfCards(), 3 + drawn);
        for (CardAI* card : white.Cards()) {
            const ScreenRect box = ShownScreenBox(camera, *card->Front());
            EXPECT_LE(box.center.y + box.size.y / 2, height)
                << card->Object().Name() << " of a hand of " << white.NrOfCards();
            EXPECT_GE(box.center.x - box.size.x / 2, 0);
            EXPECT_LE(box.center.x + box.size.x / 2, width);
        }
    }
}

// A card discarded face down from the middle of the hand leaves no gap: the others close up in
// the first slots at once, before the turn changes.
TEST_F(CardViewTest, TheCardsLeftAfterADiscardCloseUpInTheirFan) {
    PlayerAI& white = Player("white");
    std::vector<CardAI*> hand = white.Cards();
    ASSERT_EQ(hand.size(), 3u);
    auto bySlot = [](CardAI* a, CardAI* b) {
        return a->Object().GetTransform().Position().z < b->Object().GetTransform().Position().z;
    };
    std::sort(hand.begin(), hand.end(), bySlot);
    white.SelectCard(hand[1]);
    white.DiscardSelectedCards(true);
    RunFor(2);
    std::vector<CardAI*> left = white.Cards();
    ASSERT_EQ(left.size(), 2u);
    std::sort(left.begin(), left.end(), bySlot);
    for (size_t slot = 0; slot < left.size(); ++slot) {
        EXPECT_NEAR(left[slot]->Object().GetTransform().Position().z, white.SlotPositions[slot].z,
                    1e-3f)
            << left[slot]->Object().Name();
    }
    // Side by side, one step of the hand apart.
    const ScreenBox one = view->PlayerHandBox(1), two = view->PlayerHandBox(2);
    EXPECT_NEAR(Shown(*left[1]).x - Shown(*left[0]).x,
                (two.right - two.left) - (one.right - one.left), 2);
}

TEST_F(CardViewTest, ACardDrawnFromThePileGlidesIntoTheHandWithoutAJump) {
    PlayerAI& white = Player("white");
    CardAI* top = Game().Deck->DrawCard();
    ASSERT_NE(top, nullptr);
    Frames(1);
    Vec2 start = Shown(*top);
    EXPECT_TRUE(Inside(start, view->DeckBox(), 15));
    white.DrawCard(top);
    Vec2 last = start;
    float longestStep = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        Vec2 now = Shown(*top);
        longestStep = std::max(longestStep, std::hypot(now.x - last.x, now.y - last.y));
        last = now;
    }
    EXPECT_EQ(top->CardStatus, "PlayerCard");
    EXPECT_TRUE(Inside(last, view->PlayerHandBox(4), 5)) << last.x << "," << last.y;
    // A sixtieth of a second never carries a card more than a tenth of the screen.
    EXPECT_LT(longestStep, GetEngine().ScreenWidth() / 10);
}

TEST_F(CardViewTest, ACardThePlayerMayTouchRisesUnderThePointerAndNoOtherDoes) {
    PlayerAI& white = Player("white");
    PlayerAI& black = Player("black");
    CardAI* open = nullptr;
    for (CardAI* card : AllCards()) {
        if (card->CardStatus == "OpenCard")
            open = card;
    }
    ASSERT_NE(open, nullptr);
    struct Case {
        const char* what;
        CardAI* card;
        bool rises;
    };
    const Case cases[] = {{"a card of the hand", white.Cards().front(), true},
                          {"an open card", open, true},
                          {"a card of the opponent's hand", black.Cards().front(), false}};
    for (const Case& c : cases) {
        const Vec2 rest = Shown(*c.card);
        GetEngine().Input().pointer = rest;
        Frames(30);
        const float rise = rest.y - Shown(*c.card).y;
        if (c.rises) {
            EXPECT_GT(rise, 4) << c.what;
        } else {
            EXPECT_NEAR(rise, 0, 0.5f) << c.what;
        }
        GetEngine().Input().pointer = {0, 0};
        Frames(30);
        EXPECT_NEAR(Shown(*c.card).y, rest.y, 0.5f) << c.what << " settles back";
    }
}

}  // namespace
}  // namespace pelumo
