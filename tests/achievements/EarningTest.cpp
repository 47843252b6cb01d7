// Earning an achievement: stored at once, greeted with its sound and dialog without holding the
// match, one greeting after the other; the held dialog for other callers.
#include <gtest/gtest.h>

#include "AchievementsFixture.h"
#include "cards/CardAI.h"

namespace pelumo::test {
namespace {

// The clip of the greeting sound in the game's clip table.
constexpr int kAchievementClip = 14;

// Begins a game without a match, so the greeting can be followed in game time with RunFor; a test
// that needs a match starts it itself. The two helpers tell whether a dialog holds the game and
// how often the greeting sound was played.
class Earning : public AchievementsFixture {
  protected:
    void SetUp() override {
        AchievementsFixture::SetUp();
        Begin();
    }
    bool HeldByGreeting() {
        // An entry in Tasks is what holds the match. Either name would mean that the greeting does
        // so: the dialog's own, or the one Converse enters.
        return Game().Tasks.count("SHOWHIDEAI: DialogAchievement") ||
               Game().Tasks.count("MESSAGEAI:CONVERSE");
    }
    int GreetingSounds() {
        int n = 0;
        for (const AudioCall& call : game.Audio().played)
            n += call.clip == kAchievementClip;
        return n;
    }
};

TEST_F(Earning, StoresTheListAndTheCountersAtOnceAndPlaysTheSound) {
    Ach().NrGamesSinglePlayer = 10;
    Ach().NrStarsCollected = 4;
    Ach().CompleteAchievement(3);
    EXPECT_EQ(StoredList(), EarnedList({3}));
    Settings& s = game.GetSettings();
    // The default of -1 tells a counter that was never written from one stored as 0.
    EXPECT_EQ(s.GetInt("ac3ac4ac5", -1), 10);
    EXPECT_EQ(s.GetInt("ac6ac7ac8", -1), 0);
    EXPECT_EQ(s.GetInt("ac9ac10ac11", -1), 0);
    EXPECT_EQ(s.GetInt("ac12ac13ac14", -1), 0);
    EXPECT_EQ(s.GetInt("ac15ac16ac17", -1), 4);
    EXPECT_EQ(GreetingSounds(), 1);
}

TEST_F(Earning, GreetsWithTitleTextAndPictureASecondLaterWithoutHoldingTheMatch) {
    Ach().CompleteAchievement(8);
    // The greeting appears between 0.9 and 1.1 seconds, and is gone once kGreetingDelay has passed
    // as well.
    RunFor(0.9);
    EXPECT_FALSE(GreetingShown());
    RunFor(0.2);
    ASSERT_TRUE(GreetingShown());
    EXPECT_FALSE(HeldByGreeting());
    // Achievements are numbered from 0 but their texts and pictures from 1, so number 8 shows
    // "pel9T" and "achN09".
    EXPECT_EQ(Greeting().TitleLbl->text, Game().Localize("pel9T"));
    EXPECT_EQ(Greeting().MessageLbl->text, Game().Localize("pel9D"));
    EXPECT_EQ(Greeting().AchIcon->spriteName, "achievements/achN09");
    RunFor(DialogAchievementAI::kGreetingDelay);
    EXPECT_FALSE(GreetingShown());
    RunFor(1);
    EXPECT_FALSE(HeldByGreeting());
}

TEST_F(Earning, AchievementsEarnedTogetherAreGreetedOneAfterTheOther) {
    Ach().CompleteAchievement(0);
    Ach().CompleteAchievement(1);
    RunFor(1.1);
    EXPECT_EQ(Greeting().TitleLbl->text, Game().Localize("pel1T"));
    // Long enough for the first greeting to close and the second to open; the second was earned at
    // the same moment but had to wait.
    RunFor(DialogAchievementAI::kGreetingDelay + 1);
    ASSERT_TRUE(GreetingShown());
    EXPECT_EQ(Greeting().TitleLbl->text, Game().Localize("pel2T"));
    RunFor(DialogAchievementAI::kGreetingDelay + 1);
    EXPECT_FALSE(GreetingShown());
    EXPECT_EQ(GreetingSounds(), 2);
}

TEST_F(Earning, TheGreetingLetsTheMatchGoOn) {
    StartMatch();
    Ach().CompleteAchievement(2);
    RunFor(1.5);
    ASSERT_TRUE(GreetingShown());
    // A card could not be selected while the game is paused, so this is checked before the touch.
    EXPECT_FALSE(Game().Paused);
    // A touch on a card of the hand still selects it.
    PlayerAI& me = Player("white");
    CardAI* card = me.Cards().front();
    ASSERT_TRUE(game.Touch(*card->Front()));
    EXPECT_TRUE(card->Selected);
}

TEST_F(Earning, TheHeldDialogShowsEachLineAndHoldsTheMatchMeanwhile) {
    Greeting().Converse("Title", "one|two", 2, "achN05");
    // The task is entered at once, before the dialog is seen, so the match is held from the call
    // on.
    EXPECT_EQ(Game().Tasks.count("MESSAGEAI:CONVERSE"), 1u);
    RunFor(1.1);
    ASSERT_TRUE(GreetingShown());
    EXPECT_EQ(Greeting().MessageLbl->text, "one");
    EXPECT_EQ(Greeting().TitleLbl->text, "Title");
    EXPECT_EQ(Greeting().AchIcon->spriteName, "achievements/achN05");
    // The bar separates the lines: "one" is up at 1.1 seconds and "two" at 3.1. By 5.6 the dialog
    // has closed and its task is gone, which lets the match go on.
    RunFor(2);
    EXPECT_EQ(Greeting().MessageLbl->text, "two");
    EXPECT_TRUE(Game().Paused);
    RunFor(2.5);
    EXPECT_FALSE(GreetingShown());
    EXPECT_EQ(Game().Tasks.count("MESSAGEAI:CONVERSE"), 0u);
}

TEST_F(Earning, NamesFollowTheAchievementNumber) {
    EXPECT_EQ(AchievementsAI::TitleKey(0), "pel1T");
    EXPECT_EQ(AchievementsAI::TextKey(26), "pel27D");
    EXPECT_EQ(AchievementsAI::IconName(0), "achN01");
    // Picture names are padded to two digits, so 9 gives "achN10" and 0 gives "achN01"; the text
    // keys are not padded.
    EXPECT_EQ(AchievementsAI::IconName(9), "achN10");
    EXPECT_EQ(AchievementsAI::IconName(26), "achN27");
}

}  // namespace
}  // namespace pelumo::test
