// Touches in a real match: selecting hand cards, the destroy pair, plays and discards with their
// refusals, touches while the match is held, touches through the camera, and the back key.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"

namespace pelumo::test {
namespace {

// Plays single touches of a real match and checks what they leave behind: the selected cards, the
// lit highlights, the bridges, the banner, the sounds and the replay string. SetUp starts the
// match with white to move and empties white's hand, so each test gives white just the cards it
// needs. Some tests call the match's own operations directly (CardTouched, HighlightTouched,
// DiscardPileTouched); others send touches or keys through the running game. Because the bridges
// and cards need time to settle, tests run the game until idle before they rely on a new board or
// a laid-out hand.
class PlayerInput : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();
        ASSERT_EQ(Game().CurrentPlayer, &White());
        EmptyHand(White());
    }
    // Hands the card's front straight to the match, without the camera. The tests about where a
    // touch lands use game.Touch instead.
    void Touch(CardAI& card) { Game().CardTouched(card.Front()); }
    // Reads the flag on each card, not NrSelectedCards, so a test can check both against each
    // other.
    std::vector<CardAI*> Selected(PlayerAI& player) {
        std::vector<CardAI*> cards;
        for (CardAI* card : player.Cards())
            if (card->Selected)
                cards.push_back(card);
        return cards;
    }
};

// The first card is always NUFA; a case varies the second card and who holds SEBANUFA.
struct SecondCard {
    // Becomes the test's suffix, so it has to be a valid test name: letters and digits.
    const char* name;
    const char* island;
    bool blackOnTheBridge;
    // True when both cards stay selected; false when the second card replaces the first, which
    // leaves a count of 1, not 0.
    bool keepsBoth;
};

class SecondCardTouch : public PlayerInput, public ::testing::WithParamInterface<SecondCard> {};

// Two cards stay selected together only if they name both ends of a bridge the opponent holds.
// NUFA then SEBA with black on SEBANUFA gives a count of 2 and a "destroy" highlight; every other
// case ends with the second card alone.
TEST_P(SecondCardTouch, KeepsBothOnlyForADestroyPair) {
    if (GetParam().blackOnTheBridge)
        Bridge("SEBANUFA").ShowStick("black", true);
    RunUntilIdle();
    CardAI& first = Give(White(), "NUFA");
    CardAI& second = Give(White(), GetParam().island);

    Touch(first);
    Touch(second);
    EXPECT_TRUE(second.Selected);
    EXPECT_EQ(first.Selected, GetParam().keepsBoth);
    EXPECT_EQ(White().NrSelectedCards, GetParam().keepsBoth ? 2 : 1);
    if (GetParam().keepsBoth) {
        EXPECT_EQ(HighlightOf("SEBANUFA"), "destroy");
    }
}

// Each refused case takes away one condition of the first: the bridge is free, or PELU does not
// match the black bridge.
INSTANTIATE_TEST_SUITE_P(Cases, SecondCardTouch,
                         ::testing::Values(SecondCard{"OpponentsBridgeBetween", "SEBA", true, true},
                                           SecondCard{"FreeBridgeBetween", "SEBA", false, false},
                                           SecondCard{"NoBridgeBetween", "PELU", true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlayerInput, APairOnTheOpponentsBridgeDestroysItWithBothCards) {
    Bridge("SEBANUFA").ShowStick("black", true);
    RunUntilIdle();
    CardAI& a = Give(White(), "NUFA");
    CardAI& b = Give(White(), "SEBA");
    CardAI& kept = Give(White(), "PELU");
    Touch(a);
    Touch(b);
    ASSERT_EQ(HighlightOf("SEBANUFA"), "destroy");
    // Drops the sounds of the two selecting touches, so the search below sees only those of the
    // destruction.
    game.Audio().played.clear();

    Game().HighlightTouched(&HighlightObject("SEBANUFA"));
    EXPECT_EQ(Bridge("SEBANUFA").State, "sleep");
    EXPECT_EQ(a.CardStatus, "Discarded");
    EXPECT_EQ(b.CardStatus, "Discarded");
    EXPECT_EQ(kept.CardStatus, "PlayerCard");
    // Three cards were given and the pair is spent, so the unselected PELU is the one left.
    EXPECT_EQ(White().NrOfCards(), 1);
    EXPECT_EQ(White().NrSelectedCards, 0);
    // Destroying counts as the turn's play, although both cards end with the status of discarded
    // ones.
    EXPECT_TRUE(White().CardPlayedInTurn);
    EXPECT_FALSE(White().CardDiscardedInTurn);
    EXPECT_EQ(HighlightOf("SEBANUFA"), "sleep");
    const std::string& steps = Game().ReplaySteps;
    // Steps are separated by commas, so this takes the text after the last one. Without a comma,
    // rfind gives npos, npos + 1 wraps to 0, and the whole string is compared.
    EXPECT_EQ(steps.substr(steps.rfind(',') + 1), "H" + HighlightObject("SEBANUFA").Name());
    bool losingBridge = false;
    // Looks for one call with this clip and volume among all that were played, so further sounds
    // of the same play do not matter.
    for (const AudioCall& call : game.Audio().played)
        losingBridge = losingBridge || (call.clip == 3 && call.volume == 0.7f);
    EXPECT_TRUE(losingBridge);
    RunUntilIdle();
    // A play does not hand the turn over, even after everything it started has run out.
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

TEST_F(PlayerInput, TouchingTheOwnCardAndDrawingPlayTheirSounds) {
    CardAI& a = Give(White(), "DUDA");
    game.Audio().played.clear();
    Touch(a);
    ASSERT_EQ(game.Audio().played.size(), 1u);
    // Either of two clips is accepted for the selection, while the draw below has one fixed clip.
    // The sizes 1 and 2 show that each touch adds exactly one sound.
    EXPECT_TRUE(game.Audio().played[0].clip == 10 || game.Audio().played[0].clip == 11);
    Touch(*Game().OpenCards->Card(0));
    ASSERT_EQ(game.Audio().played.size(), 2u);
    EXPECT_EQ(game.Audio().played[1].clip, 13);
}

// A third card drops the whole pair, not just one card of it: the count goes from 2 to 1 and the
// bridge that was marked for destruction goes dark.
TEST_F(PlayerInput, AThirdCardIsSelectedAlone) {
    Bridge("SEBANUFA").ShowStick("black", true);
    RunUntilIdle();
    CardAI& a = Give(White(), "NUFA");
    CardAI& b = Give(White(), "SEBA");
    CardAI& c = Give(White(), "DUDA");
    Touch(a);
    Touch(b);
    ASSERT_EQ(White().NrSelectedCards, 2);

    Touch(c);
    EXPECT_EQ(Selected(White()), std::vector<CardAI*>{&c});
    EXPECT_EQ(White().NrSelectedCards, 1);
    EXPECT_EQ(HighlightOf("SEBANUFA"), "sleep");
}

TEST_F(PlayerInput, TouchingASelectedCardDeselectsItAndDropsItsStep) {
    CardAI& a = Give(White(), "DUDA");
    const std::string before = Game().ReplaySteps;
    Touch(a);
    EXPECT_TRUE(a.Selected);
    EXPECT_NE(Game().ReplaySteps.find("C" + a.Object().Name()), std::string::npos);
    EXPECT_EQ(HighlightOf("DUDAJOJO"), "occupy");

    Touch(a);
    EXPECT_FALSE(a.Selected);
    EXPECT_EQ(White().NrSelectedCards, 0);
    EXPECT_EQ(Game().ReplaySteps.find("C" + a.Object().Name()), std::string::npos);
    // Taking the step back may leave the separator that was written in front of it, so the old
    // string with one trailing comma is accepted too.
    EXPECT_TRUE(Game().ReplaySteps == before || Game().ReplaySteps == before + ",")
        << Game().ReplaySteps;
    EXPECT_EQ(HighlightOf("DUDAJOJO"), "sleep");
}

TEST_F(PlayerInput, ACardOfThePlayerNotOnTheMoveDoesNothing) {
    CardAI* blacks = Black().Cards().front();
    const std::string steps = Game().ReplaySteps;
    // The sounds so far are counted rather than cleared; an equal count afterwards proves that the
    // touch was silent.
    const size_t sounds = game.Audio().played.size();
    Touch(*blacks);
    EXPECT_FALSE(blacks->Selected);
    EXPECT_EQ(Black().NrSelectedCards, 0);
    EXPECT_EQ(Game().ReplaySteps, steps);
    EXPECT_EQ(game.Audio().played.size(), sounds);
}

TEST_F(PlayerInput, TheDiscardPileWithoutASelectionDoesNothing) {
    Give(White(), "DUDA");
    const std::string steps = Game().ReplaySteps;
    Game().DiscardPileTouched();
    EXPECT_EQ(White().NrOfCards(), 1);
    EXPECT_FALSE(White().CardDiscardedInTurn);
    EXPECT_EQ(Game().ReplaySteps, steps);
    // This refusal is silent as well: it opens no banner task, unlike the refusal after a play.
    EXPECT_EQ(Task(kTaskConverse), 0);
}

TEST_F(PlayerInput, AfterAPlayTheDiscardPileRefusesWithABanner) {
    CardAI& played = Give(White(), "DUDA");
    CardAI& kept = Give(White(), "PELU");
    Touch(played);
    Game().HighlightTouched(&HighlightObject("DUDAJOJO"));
    EXPECT_EQ(Bridge("DUDAJOJO").State, "white");
    EXPECT_EQ(played.CardStatus, "Discarded");
    RunUntilIdle();

    Touch(kept);
    // Taken after the touch on the kept card, because selecting a card writes a step of its own.
    const std::string steps = Game().ReplaySteps;
    Game().DiscardPileTouched();
    EXPECT_EQ(Banner(), Game().Localize("NoDiscard"));
    EXPECT_EQ(kept.CardStatus, "PlayerCard");
    EXPECT_EQ(Game().ReplaySteps, steps);
    RunUntilIdle();
    // Checked again once idle, so that a discard carried out with a delay would be noticed too.
    EXPECT_EQ(kept.CardStatus, "PlayerCard");
    EXPECT_FALSE(White().CardDiscardedInTurn);
}

TEST_F(PlayerInput, AfterADiscardNoBridgeLightsAndAHighlightRefusesWithABanner) {
    CardAI& discarded = Give(White(), "PELU");
    CardAI& next = Give(White(), "DUDA");
    Touch(discarded);
    Game().DiscardPileTouched();
    RunUntilIdle();
    ASSERT_EQ(discarded.CardStatus, "Discarded");
    ASSERT_TRUE(White().CardDiscardedInTurn);
    // Discarding leaves the turn with white, which is why a second card can be tried at all.
    EXPECT_EQ(Game().CurrentPlayer, &White());

    // The next card may be selected, to be discarded too, but lights no bridge as playable...
    Touch(next);
    EXPECT_TRUE(next.Selected);
    EXPECT_EQ(HighlightOf("DUDAJOJO"), "sleep");
    // ...and a touch on its bridge all the same is refused with a banner.
    const std::string steps = Game().ReplaySteps;
    Game().HighlightTouched(&HighlightObject("DUDAJOJO"));
    // The banner is compared with the first line of the text only, not with the whole of it.
    EXPECT_EQ(Banner(), FirstLine("AlreadyDiscarded"));
    EXPECT_EQ(Bridge("DUDAJOJO").State, "sleep");
    EXPECT_EQ(next.CardStatus, "PlayerCard");
    EXPECT_FALSE(White().CardPlayedInTurn);
    EXPECT_EQ(Game().ReplaySteps, steps);
}

// HighlightTouched refuses by default while a pause task is open. Passing false as its second
// argument skips that check, and the bridge turns white although the hold is still in place.
TEST_F(PlayerInput, AHighlightTouchWhilePausedIsIgnoredUnlessTheCallerMayWait) {
    CardAI& a = Give(White(), "DUDA");
    Touch(a);
    Game().AddPauseTask("Test: Hold");
    Game().HighlightTouched(&HighlightObject("DUDAJOJO"));
    EXPECT_EQ(Bridge("DUDAJOJO").State, "sleep");
    // The computer and the replay play through a held match.
    Game().HighlightTouched(&HighlightObject("DUDAJOJO"), false);
    EXPECT_EQ(Bridge("DUDAJOJO").State, "white");
    Game().RemovePauseTask("Test: Hold");
}

TEST_F(PlayerInput, TouchesThroughTheCameraSelectAndPlay) {
    CardAI& a = Give(White(), "DUDA");
    // A touch through the camera has to meet the card where it lies, so the hand is laid out and
    // settled first.
    White().ShowCards();
    RunUntilIdle();
    ASSERT_TRUE(game.Touch(*a.Front()));
    EXPECT_TRUE(a.Selected);
    ASSERT_EQ(HighlightOf("DUDAJOJO"), "occupy");

    ASSERT_TRUE(game.Touch(HighlightObject("DUDAJOJO")));
    EXPECT_EQ(Bridge("DUDAJOJO").State, "white");
    EXPECT_EQ(a.CardStatus, "Discarded");
    EXPECT_TRUE(White().CardPlayedInTurn);
    // The step is the letter H followed by the name of the highlight object, which itself begins
    // with "Highlight".
    EXPECT_NE(Game().ReplaySteps.find("HHighlight"), std::string::npos) << Game().ReplaySteps;
}

// A touch on a dark highlight must not use up the turn's play: if it set CardPlayedInTurn, the
// discard that follows would be refused.
TEST_F(PlayerInput, TouchingAnUnlitBridgeIsNoPlayAndLeavesTheDiscardOpen) {
    CardAI& a = Give(White(), "PELU");
    White().ShowCards();
    RunUntilIdle();
    ASSERT_EQ(HighlightOf("DUDAJOJO"), "sleep");
    game.Touch(HighlightObject("DUDAJOJO"));
    EXPECT_FALSE(White().CardPlayedInTurn);
    EXPECT_EQ(Bridge("DUDAJOJO").State, "sleep");

    Game().CardTouched(a.Front());
    Game().DiscardPileTouched();
    RunUntilIdle();
    EXPECT_EQ(a.CardStatus, "Discarded");
    EXPECT_TRUE(White().CardDiscardedInTurn);
}

TEST_F(PlayerInput, ATouchWhilePausedIsLostNotQueued) {
    CardAI& a = Give(White(), "DUDA");
    White().ShowCards();
    RunUntilIdle();
    Game().AddPauseTask("Test: Hold");
    game.Touch(*a.Front());
    EXPECT_FALSE(a.Selected);
    Game().RemovePauseTask("Test: Hold");
    // Gives a touch that had been stored during the hold time to take effect; the card must still
    // be unselected afterwards.
    RunFor(1);
    EXPECT_FALSE(a.Selected);
    // The next touch is taken.
    game.Touch(*a.Front());
    EXPECT_TRUE(a.Selected);
}

// A card in black's hand lies at a z angle of 0, and on the pile it must be at 180, so playing it
// has to turn it over.
TEST_F(PlayerInput, ACardTheComputerPlaysLandsFaceUpOnThePile) {
    Game().ButtonEndTurn->EndTurn();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    EmptyHand(Black());
    CardAI& played = Give(Black(), "NUFA");
    Black().ShowCards();
    RunUntilIdle();
    ASSERT_NEAR(played.Object().GetTransform().LocalEulerAngles().z, 0, 1e-3) << "hidden in hand";

    // The computer plays through the same operations as a touch.
    Game().CardTouched(played.Front());
    ASSERT_EQ(HighlightOf("SEBANUFA"), "occupy");
    Game().HighlightTouched(&HighlightObject("SEBANUFA"));
    RunUntilIdle();
    EXPECT_EQ(played.CardStatus, "Discarded");
    EXPECT_NEAR(played.Object().GetTransform().LocalEulerAngles().z, 180, 1e-3);
}

TEST_F(PlayerInput, TheNumberKeysSelectTheCardsOfTheHandFromLeftToRight) {
    CardAI& pelu = Give(White(), "PELU");
    CardAI& duda = Give(White(), "DUDA");
    CardAI& tava = Give(White(), "TAVA");
    White().ShowCards();
    RunUntilIdle();
    // The hand lies sorted by island, descending: TAVA, PELU, DUDA from left to right.
    auto press = [&](const char* key) {
        GetEngine().Input().keysDown = {key};
        game.Step(0);
    };
    // The cards were given as PELU, DUDA, TAVA, but keys count places in the sorted hand, so 2
    // means PELU and 3 means DUDA.
    press("2");
    EXPECT_TRUE(pelu.Selected);
    EXPECT_FALSE(tava.Selected);
    press("2");
    EXPECT_FALSE(pelu.Selected) << "the key touches the card again";
    press("3");
    EXPECT_TRUE(duda.Selected);
    press("9");
    EXPECT_EQ(White().NrSelectedCards, 1) << "no ninth card";

    Game().ButtonEndTurn->EndTurn();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    press("1");
    for (CardAI* card : Black().Cards())
        EXPECT_FALSE(card->Selected) << "never the opponent's hand";
}

class EndTurnKey : public PlayerInput, public ::testing::WithParamInterface<std::string> {};

// Relies on SetUp having emptied white's hand. The press time checked at the end shows that the
// key went through the button and did not just change the player.
TEST_P(EndTurnKey, EndsTheTurnAsTheButtonDoes) {
    // With an empty hand the first turn may be ended at once.
    ASSERT_EQ(White().NrOfCards(), 0);
    GetEngine().Input().keysDown = {GetParam()};
    game.Step(0);
    RunUntilIdle();
    EXPECT_EQ(Game().CurrentPlayer, &Black());
    EXPECT_EQ(EndTurnButton().LastPressTime() >= 0, true);
}

INSTANTIATE_TEST_SUITE_P(Keys, EndTurnKey, ::testing::Values("Space", "Return"),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             return param.param;
                         });

// CardTouched itself accepts black's cards on black's turn, since the computer plays through it,
// so the touch here has to come in through game.Touch.
TEST_F(PlayerInput, TouchesOnTheComputersTurnAreIgnored) {
    Game().ButtonEndTurn->EndTurn();
    RunUntilIdle();
    ASSERT_EQ(Game().CurrentPlayer, &Black());
    CardAI* blacks = Black().Cards().front();
    Black().ShowCards();
    RunUntilIdle();
    game.Touch(*blacks->Front());
    EXPECT_FALSE(blacks->Selected);
}

TEST_F(PlayerInput, TheBackKeyDuringAMatchDoesNotQuit) {
    game.PressBack();
    EXPECT_EQ(game.Device().quits, 0);
}

using BackKey = GameFixture;

// Runs on the plain game fixture, which starts no match. The same key leaves the quit count at 0
// during a match and raises it to 1 here.
TEST_F(BackKey, AtTheMenusTheBackKeyQuits) {
    ASSERT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(game.Device().quits, 0);
    game.PressBack();
    EXPECT_EQ(game.Device().quits, 1);
}

}  // namespace
}  // namespace pelumo::test

namespace pelumo::test {
namespace {

// A second card that cannot destroy anything with the first replaces it, and the player is told
// why instead of seeing the first card drop silently.
TEST_F(PlayerInput, ASecondCardThatDestroysNothingWithTheFirstSaysWhyItReplacesIt) {
    CardAI& pelu = Give(White(), "PELU");
    CardAI& kimo = Give(White(), "KIMO");
    Game().CardTouched(pelu.Front());
    Game().CardTouched(kimo.Front());
    EXPECT_FALSE(pelu.Selected);
    EXPECT_TRUE(kimo.Selected);
    RunFor(0.1);
    // The banner names the cards in the order they were touched, the replaced one first.
    EXPECT_EQ(Banner(), "PELU and KIMO destroy nothing together");
}

}  // namespace
}  // namespace pelumo::test
