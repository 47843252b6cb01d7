// A player's hand: dealing, selecting, the layout on the table, discarding and the shade.
#include <gtest/gtest.h>

#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "online/GameHubAI.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// Checks what a player's hand does to its cards, to the piles around it and to the game's Tasks
// map. Tests put cards into a hand with Deal or Put, call a PlayerAI method and then advance the
// clock with RunUntil, which takes a point in time and not a span. Counts, flags and parents can
// change at the call itself, while positions and angles are read after the movement has ended.
// Methods that move cards hold an entry in Tasks until they are done, so an empty map at the end
// shows that nothing was left open.
Vec3 PositionOf(const CardAI* card) {
    return card->Object().GetTransform().Position();
}
// In these angles y is the card's turn within the fan and z its face: 180 lies face up, 0 face
// down.
Vec3 AnglesOf(const CardAI* card) {
    return card->Object().GetTransform().LocalEulerAngles();
}

TEST(Hand, DrawCardsFillsUpToThree) {
    struct Case {
        int inHand;
        int drawn;
    };
    // Each case needs a fresh table, since dealing uses up the deck. With 2 in hand one card is
    // drawn; a hand of 4 draws none and gives none back.
    for (Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{3, 0}, Case{4, 0}}) {
        CardTable table;
        table.Deal(table.white, c.inHand);
        int deckBefore = table.deck->NrOfCards();
        table.white->DrawCards();
        EXPECT_EQ(table.white->NrOfCards(), c.inHand + c.drawn) << c.inHand << " in hand";
        EXPECT_EQ(table.deck->NrOfCards(), deckBefore - c.drawn) << c.inHand << " in hand";
        for (CardAI* card : table.white->Cards())
            EXPECT_EQ(card->CardStatus, kStatusPlayerCard);
        EXPECT_TRUE(table.game->Tasks.empty());
    }
}

TEST(Hand, DrawCardsFromAShortDeckTakesWhatThereIs) {
    CardTable table({"01PELU"});
    table.white->DrawCards();
    EXPECT_EQ(table.white->NrOfCards(), 1);
    // The deck is empty by now, so this call must end without a card and leave the hand as it is.
    table.white->DrawCards();
    EXPECT_EQ(table.white->NrOfCards(), 1);
}

// Five cards of four islands: the layout sorts by island name, descending, and keeps the hand
// order of the two cards of one island.
struct LayoutCase {
    const char* what;
    bool white;
    // A width of 1136 spreads the hand by a factor of 1.2; the other width used here gives 1.0.
    int screenWidth;
    // The slot's own x of 5.8 times the spread, negative for black: 5.8 * 1.2 = 6.96 on the wide
    // screen.
    float xOfSlot0;
    // Turn about the y axis in degrees, with the sign reversed for black.
    float fanOfSlot0;
    // Turn about the z axis: 180 for a hand lying face up, 0 for face down.
    float face;
};

TEST(Hand, LayoutPutsTheSortedCardsIntoTheFanSlots) {
    for (const LayoutCase& c :
         {LayoutCase{"white, wide screen", true, 1136, 6.96f, 186, 180},
          LayoutCase{"white, other screen", true, 1024, 5.8f, 186, 180},
          LayoutCase{"black computer, wide screen", false, 1136, -6.96f, -186, 0}}) {
        CardTable table({"01DUDA", "02VELA", "03KAMI", "04DUDA", "05PELU", "06NUKA"},
                        c.screenWidth);
        PlayerAI* player = c.white ? table.white : table.black;
        // Hand order: 02VELA, 04DUDA, 01DUDA, 05PELU, 03KAMI.
        for (const char* name : {"02VELA", "04DUDA", "01DUDA", "05PELU", "03KAMI"})
            table.Put(table.Card(name), player->Object(), kStatusPlayerCard);
        // Set directly on the card, so that the loop below can show that the layout clears a
        // selection.
        table.Card("03KAMI")->Selected = true;
        player->ShowCards();
        table.RunUntil(3);

        // By island name alone, descending: VELA, PELU, KAMI, DUDA, DUDA. 04DUDA stays before
        // 01DUDA because it came first in the hand; the order numbers play no part.
        const char* sorted[] = {"02VELA", "05PELU", "03KAMI", "04DUDA", "01DUDA"};
        // Taken modulo 360, -183 is 177 and -186 is 174, so the fan runs evenly in steps of 3
        // degrees: 186, 183, 180, 177, 174.
        const float fan[] = {186, 183, 180, -183, -186};
        float side = c.white ? 1.0f : -1.0f;
        float spacer = c.screenWidth == 1136 ? 1.2f : 1.0f;
        for (size_t i = 0; i < 5; ++i) {
            CardAI* card = table.Card(sorted[i]);
            const Vec3& slot = player->SlotPositions[i];
            Vec3 p = PositionOf(card);
            EXPECT_NEAR(p.x, slot.x * side * spacer, 1e-4) << c.what << " slot " << i;
            EXPECT_NEAR(p.y, slot.y, 1e-4) << c.what << " slot " << i;
            EXPECT_NEAR(p.z, slot.z, 1e-4) << c.what << " slot " << i;
            Vec3 a = AnglesOf(card);
            // The same direction can be stored as 174 or as -186. The remainder brings their
            // difference of 360 to 0, where a plain comparison would fail.
            EXPECT_NEAR(std::remainder(a.y - fan[i] * side, 360.0f), 0, 1e-3)
                << c.what << " slot " << i;
            EXPECT_NEAR(std::remainder(a.z - c.face, 360.0f), 0, 1e-3) << c.what;
            EXPECT_FALSE(card->Selected);
        }
        // The loop above takes its expected places from SlotPositions itself. These fixed numbers
        // also catch a change to the slots.
        EXPECT_NEAR(PositionOf(table.Card("02VELA")).x, c.xOfSlot0, 1e-4) << c.what;
        EXPECT_NEAR(std::remainder(AnglesOf(table.Card("02VELA")).y - c.fanOfSlot0, 360.0f), 0,
                    1e-3)
            << c.what;
        EXPECT_TRUE(table.game->Tasks.empty());
    }
}

TEST(Hand, OnlineOnlyTheLocalHandLiesFaceUp) {
    CardTable table;
    table.game->Mode = GameMode::MultiPlayer;
    // Black is made the local player on purpose: were the face chosen by colour, as a
    // single-player match would suggest, white would lie face up and the test would fail.
    table.hub->LocalPlayerId = table.black->PlayerID;
    table.Deal(table.white, 2);
    table.Deal(table.black, 2);
    table.white->ShowCards();
    table.black->ShowCards();
    table.RunUntil(3);
    for (CardAI* card : table.white->Cards())
        EXPECT_NEAR(AnglesOf(card).z, 0, 1e-3);
    // 180 and -180 are the same turn, so the sign is dropped before comparing.
    for (CardAI* card : table.black->Cards())
        EXPECT_NEAR(std::fabs(AnglesOf(card).z), 180, 1e-3);
}

TEST(Hand, SinglePlayerShowsWhiteFaceUp) {
    CardTable table;
    table.Deal(table.white, 3);
    table.white->ShowCards();
    table.RunUntil(3);
    for (CardAI* card : table.white->Cards())
        EXPECT_NEAR(std::fabs(AnglesOf(card).z), 180, 1e-3);
}

TEST(Hand, ResumedLayoutPlacesAtOnceButHoldsItsTaskForASecond) {
    CardTable table;
    table.Deal(table.white, 3);
    table.white->ShowCards(true);
    table.RunUntil(0.25);
    std::vector<CardAI*> hand = table.white->Cards();
    // At 0.25 s the cards already stand in their slots, so the task checked below is not waiting
    // for any movement.
    for (size_t i = 0; i < hand.size(); ++i)
        EXPECT_NEAR(PositionOf(hand[i]).z, table.white->SlotPositions[i].z, 1e-4) << "card " << i;
    EXPECT_EQ(table.game->Tasks.count(kTaskShowHand), 1u);
    // 0.95 s and 1.05 s stand on either side of the one second for which the task is held.
    table.RunUntil(0.95);
    EXPECT_EQ(table.game->Tasks.count(kTaskShowHand), 1u);
    table.RunUntil(1.05);
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(Hand, ShowWritesTheNameAndLaysTheHandOut) {
    CardTable table;
    table.Deal(table.black, 1);
    table.black->Show();
    // The label is found by its object's name in the scene, so this string must match the name the
    // board gives it.
    EXPECT_EQ(table.engine.GetScene().Find("PlayerblackName")->GetComponent<Label>()->text,
              "Name of 2Black");
    table.RunUntil(2);
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(Hand, SelectSlidesOutAndLogsDeselectSlidesBackAndUnlogs) {
    CardTable table;
    table.Deal(table.white, 3);
    table.white->ShowCards();
    table.RunUntil(2);
    CardAI* card = table.white->Cards()[1];

    table.white->SelectCard(card);
    // Selecting a second time must change nothing: the count stays 1 and the replay text holds the
    // card once.
    table.white->SelectCard(card);
    EXPECT_EQ(table.white->NrSelectedCards, 1);
    EXPECT_EQ(table.game->ReplaySteps, "C" + card->Object().Name());
    table.RunUntil(3);
    // A selected card goes to a fixed x of 5.2, which the screen's spread does not scale, unlike
    // its slot at 5.8 * 1.2 = 6.96.
    EXPECT_NEAR(PositionOf(card).x, 5.2f, 1e-4);

    table.white->DeselectCard(card);
    table.white->DeselectCard(card);
    EXPECT_EQ(table.white->NrSelectedCards, 0);
    // Deselecting takes the step out of the replay text again, so a choice that was withdrawn
    // leaves no trace there.
    EXPECT_EQ(table.game->ReplaySteps.find("C" + card->Object().Name()), std::string::npos);
    table.RunUntil(4);
    EXPECT_NEAR(PositionOf(card).x, 6.96f, 1e-4);
}

TEST(Hand, BlackSelectionSlidesTowardTheMiddleFromTheOtherSide) {
    CardTable table;
    table.Deal(table.black, 2);
    CardAI* card = table.black->Cards()[0];
    // The hand has not been laid out, which shows that the target of the slide does not depend on
    // where the card lay. It is white's 5.2 mirrored to the other side.
    table.black->SelectCard(card);
    table.RunUntil(1);
    EXPECT_NEAR(PositionOf(card).x, -5.2f, 1e-4);
}

TEST(Hand, DisableShadesAndClearsTheSelectionEnableLiftsTheShade) {
    CardTable table;
    table.Deal(table.white, 3);
    for (CardAI* card : table.white->Cards())
        table.white->SelectCard(card);
    table.white->DisableCards();
    // The count and the cards' own flags are separate fields, so both are checked: clearing just
    // one would leave them contradicting each other.
    EXPECT_EQ(table.white->NrSelectedCards, 0);
    for (CardAI* card : table.white->Cards()) {
        EXPECT_FALSE(card->Selected);
        EXPECT_TRUE(card->Mask->ActiveSelf());
    }
    table.white->EnableCards();
    for (CardAI* card : table.white->Cards())
        EXPECT_FALSE(card->Mask->ActiveSelf());
}

TEST(Hand, DiscardingTwoSelectedCardsMovesBothToThePile) {
    CardTable table;
    table.Deal(table.white, 4);
    // A copy taken before the discard, because the hand's own list shrinks and its indices shift.
    std::vector<CardAI*> hand = table.white->Cards();
    table.white->SelectCard(hand[0]);
    table.white->SelectCard(hand[2]);
    table.game->CurrentPlayer = table.white;

    table.white->DiscardSelectedCards();
    // The discard's bookkeeping happens at once.
    EXPECT_EQ(table.white->NrSelectedCards, 0);
    EXPECT_EQ(table.white->NrOfCards(), 2);
    EXPECT_EQ(table.discarded->NrOfCards(), 2);
    // The map holds a count for each task: two cards are on their way, so it stands at 2, and it
    // is empty once both have landed.
    EXPECT_EQ(table.game->Tasks.at(kTaskDiscardCard), 2);
    table.RunUntil(2);
    EXPECT_TRUE(table.game->Tasks.empty());
    for (CardAI* card : {hand[0], hand[2]}) {
        EXPECT_EQ(card->CardStatus, kStatusDiscarded);
        EXPECT_FALSE(card->Selected);
        EXPECT_EQ(card->Object().Parent(), &table.discarded->Object());
    }
    // The pile grows by 0.05 a card, so these heights also prove the order: the first selected
    // card lies under the second.
    EXPECT_NEAR(PositionOf(hand[0]).y, 0.9f, 1e-4);
    EXPECT_NEAR(PositionOf(hand[2]).y, 0.95f, 1e-4);
    EXPECT_NEAR(AnglesOf(hand[0]).y, 170, 1e-3);
    EXPECT_FALSE(table.discardHighlight->ActiveSelf());
    EXPECT_EQ(table.white->Cards(), (std::vector<CardAI*>{hand[1], hand[3]}));
}

TEST(Hand, DiscardingAnUnselectedCardLeavesItInTheHand) {
    CardTable table;
    table.Deal(table.white, 2);
    CardAI* card = table.white->Cards()[0];
    // The card was not selected, so the call must neither move it nor leave a task open.
    table.white->DiscardCard(card);
    table.RunUntil(1);
    EXPECT_EQ(card->Object().Parent(), &table.white->Object());
    EXPECT_EQ(table.discarded->NrOfCards(), 0);
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(Hand, FaceDownDiscardTurnsTheCardsOverFirst) {
    CardTable table;
    table.Deal(table.white, 3);
    table.white->ShowCards();
    table.RunUntil(2);
    CardAI* card = table.white->Cards()[1];
    table.white->SelectCard(card);
    table.white->DiscardSelectedCards(true);
    // The flag is set at the call, before a card has left the hand.
    EXPECT_TRUE(table.white->CardDiscardedInTurn);
    // The clock stood at 2 s when the discard began, so the cards leave at 2.3 s; 2.25 s and 2.35
    // s test both sides of that.
    table.RunUntil(2.25);
    EXPECT_EQ(card->Object().Parent(), &table.white->Object()) << "leaves after 0.3 s";
    EXPECT_EQ(table.game->Tasks.count(kTaskDiscardSelected), 1u);
    table.RunUntil(2.35);
    EXPECT_EQ(card->Object().Parent(), &table.discarded->Object());
    // The card is already face down when it has just changed piles, so its face does not show
    // during the slide.
    EXPECT_NEAR(AnglesOf(card).z, 0, 1e-3);
    table.RunUntil(4);
    EXPECT_TRUE(table.game->Tasks.empty());
}

TEST(Hand, FinalMoveNeedsRoundThreeAndEmptyPiles) {
    struct Case {
        int round;
        bool emptyRow;
        bool emptyDeck;
        bool anySelected;
        bool final;
    };
    // The first two cases differ just in the selection and both count as final: the round and the
    // two empty piles decide, even when the card itself stays in the hand.
    for (Case c : {Case{3, true, true, false, true}, Case{3, true, true, true, true},
                   Case{2, true, true, false, false}, Case{3, false, true, false, false},
                   Case{3, true, false, false, false}}) {
        CardTable table({"01PELU", "02PELU", "03DUDA", "04DUDA"});
        table.Deal(table.white, 2);
        // This card has to be drawn before the deck is emptied below, as DrawCard would have
        // nothing to give afterwards.
        if (!c.emptyRow)
            table.Put(table.deck->DrawCard(), table.openCards->Object(), kStatusOpenCard);
        if (c.emptyDeck) {
            // DrawCard leaves its card in the deck, so it is Put that shrinks the pile and lets
            // this loop end at null.
            while (CardAI* card = table.deck->DrawCard())
                table.Put(card, table.discarded->Object(), kStatusDiscarded);
        }
        CardAI* card = table.white->Cards()[0];
        if (c.anySelected)
            table.white->SelectCard(card);
        table.game->CurrentRound = c.round;
        table.white->DiscardCard(card);
        table.RunUntil(2);
        EXPECT_EQ(table.white->MadeFinalMove, c.final)
            << "round " << c.round << " row empty " << c.emptyRow << " deck empty " << c.emptyDeck;
        EXPECT_TRUE(table.game->Tasks.empty());
    }
}

TEST(Hand, ResetClearsThePerMatchFlagsOnly) {
    CardTable table;
    table.Deal(table.white, 2);
    table.white->MadeFinalMove = true;
    table.white->CardPlayedInTurn = true;
    table.white->CardDiscardedInTurn = true;
    // Written straight into the counter without selecting a card, so its return to 0 comes from
    // Reset alone.
    table.white->NrSelectedCards = 2;
    table.white->Reset();
    EXPECT_FALSE(table.white->MadeFinalMove);
    EXPECT_FALSE(table.white->CardPlayedInTurn);
    EXPECT_FALSE(table.white->CardDiscardedInTurn);
    EXPECT_EQ(table.white->NrSelectedCards, 0);
    // The cards themselves are not touched: emptying the hand is not part of Reset.
    EXPECT_EQ(table.white->NrOfCards(), 2);
}

TEST(Hand, AvatarShowsTheCharacterPictureForTheComputer) {
    CardTable table;
    Scene& scene = table.engine.GetScene();
    auto& sprite = scene.Create("PSpriteBlack").AddComponent<Sprite>();
    auto& photo = scene.Create("PTextureBlack").AddComponent<Photo>();
    table.black->AvatarSpriteBlack = &sprite;
    table.black->AvatarTextureBlack = &photo;

    // Against the computer the picture is a sprite and the photo must be off. The name is also
    // kept in AIProfileSpriteName.
    table.black->SetAvatarPicture("avatars/JOJO");
    EXPECT_TRUE(sprite.Object().ActiveSelf());
    EXPECT_FALSE(photo.Object().ActiveSelf());
    EXPECT_EQ(sprite.spriteName, "avatars/JOJO");
    EXPECT_EQ(table.black->AIProfileSpriteName, "avatars/JOJO");

    // In a multiplayer match the two swap: the photo shows the default picture and the sprite has
    // to go off, or both would be visible together.
    table.game->Mode = GameMode::MultiPlayer;
    table.black->SetAvatarPictureDummy();
    EXPECT_FALSE(sprite.Object().ActiveSelf());
    EXPECT_TRUE(photo.Object().ActiveSelf());
    EXPECT_EQ(photo.textureName, table.black->DefaultAvatar);
}

}  // namespace
}  // namespace pelumo::test
