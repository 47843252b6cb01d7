// The achievements screen: opened from the title menu and the campaign, nine achievements to a
// page, earned ones in colour and the others dimmed, with the count behind the counted ones.
#include <gtest/gtest.h>

#include "AchievementsFixture.h"
#include "achievements/DialogAchievementListAI.h"
#include "campaign/DialogCampaignAI.h"
#include "ui/DialogTitleAI.h"

namespace pelumo::test {
namespace {

// Opens the list of achievements through real button presses and compares what its slots, page
// number and progress lines show with the stored progress. SetUp writes that progress before the
// game reads it, so the tests share one known state: achievements 0, 3 and 26 earned, 14
// single-player matches, 3 wins in a row and 13 stars. Buttons are found by their path in the
// scene, while the list's own state is read from its component.
class ListScreen : public AchievementsFixture {
  protected:
    void SetUp() override {
        AchievementsFixture::SetUp();
        Begin([](Settings& s) {
            s.SetString("achStatus", EarnedList({0, 3, 26}));
            s.SetInt("ac3ac4ac5", 14);
            s.SetInt("ac9ac10ac11", 3);
            s.SetInt("ac15ac16ac17", 13);
        });
    }
    DialogAchievementListAI& List() {
        return *Object("DialogAchievementList").GetComponent<DialogAchievementListAI>();
    }
    bool ListShown() {
        return Object("DialogAchievementList").GetComponent<ShowHideAI>()->State == "Shown";
    }
    Button& ButtonAt(const std::string& path) {
        // Splits the path at its first slash: "DialogTitle/Container/Panel/ButtonAchievements" is
        // looked up in the scene as "DialogTitle" and below that as
        // "Container/Panel/ButtonAchievements". The path therefore needs a slash; without one the
        // whole name would also be searched for below the object itself.
        return *GetEngine()
                    .GetScene()
                    .Find(path.substr(0, path.find('/')))
                    ->Find(path.substr(path.find('/') + 1))
                    ->GetComponent<Button>();
    }
};

TEST_F(ListScreen, TheTitleMenusButtonOpensItAndBackClosesIt) {
    ASSERT_TRUE(game.Press(ButtonAt("DialogTitle/Container/Panel/ButtonAchievements")));
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(List().Page, 0);
    EXPECT_EQ(List().Count->text, "3 of 27 earned");
    ASSERT_TRUE(game.Press(ButtonAt("DialogAchievementList/Container/Panel/BackAchievements")));
    RunFor(1);
    EXPECT_FALSE(ListShown());
    // A closed dialog must also take its entry out of Tasks, since an entry left there would go on
    // holding the game.
    EXPECT_FALSE(Game().Tasks.count("SHOWHIDEAI: DialogAchievementList"));
}

TEST_F(ListScreen, TheCampaignsButtonOpensItToo) {
    // Leads to the campaign dialog, whose button is pressed once it has had a second to open.
    Game().DialogTitle->StartSinglePlayer();
    RunFor(1);
    ASSERT_TRUE(game.Press(ButtonAt("DialogCampaign/Container/Panel/AchievementsCampaign")));
    EXPECT_TRUE(ListShown());
}

TEST_F(ListScreen, ShowsEveryAchievementOverThreePagesInColourWhenEarned) {
    List().Show();
    ASSERT_EQ(List().Slots.size(), 9u);
    ASSERT_EQ(List().NrPages(), 3);
    for (int page = 0; page < 3; ++page) {
        for (int i = 0; i < 9; ++i) {
            // Page and slot both count from 0, so slot 8 of page 2 is number 26, the last
            // achievement.
            const int nr = page * 9 + i;
            SCOPED_TRACE(nr);
            const auto& slot = List().Slots[static_cast<size_t>(i)];
            EXPECT_EQ(slot.title->text, Game().Localize(AchievementsAI::TitleKey(nr)));
            EXPECT_EQ(slot.text->text, Game().Localize(AchievementsAI::TextKey(nr)));
            EXPECT_EQ(slot.icon->spriteName, "achievements/" + AchievementsAI::IconName(nr));
            const bool earned = nr == 0 || nr == 3 || nr == 26;
            // The default colour leaves the picture as it is; a picture that is not earned must
            // have some other colour.
            EXPECT_EQ(slot.icon->color == Color{}, earned);
        }
        EXPECT_EQ(List().PageNumber->text, std::to_string(page + 1) + " / 3");
        // Pressed after the last page too, which is what brings the screen back to page 0 for the
        // check after the loop.
        ASSERT_TRUE(game.Press(ButtonAt("DialogAchievementList/Container/Panel/ButtonNext")));
    }
    EXPECT_EQ(List().Page, 0) << "the last page leads back to the first";
    ASSERT_TRUE(game.Press(ButtonAt("DialogAchievementList/Container/Panel/ButtonPrevious")));
    EXPECT_EQ(List().Page, 2);
}

// The line under each achievement.
struct ProgressCase {
    const char* name;
    int nr;
    std::string line;
};

class ProgressLine : public ListScreen, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressLine, SaysHowFarTheCountIs) {
    EXPECT_EQ(List().ProgressText(GetParam().nr), GetParam().line);
}

// The numbers come from the progress written in SetUp. An earned achievement says so instead of
// showing a count. Number 15 is complete with 13 stars but has not been checked yet, so its count
// is cut to "12 of 12" and not shown as 13. Achievements without a stored count get an empty line.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressLine,
                         ::testing::Values(ProgressCase{"Earned", 3, "Earned"},
                                           ProgressCase{"MatchesOnTheWay", 4, "14 of 100 matches"},
                                           ProgressCase{"WinsOnTheWay", 9, "3 of 5 wins in a row"},
                                           ProgressCase{"StarsOnTheWay", 16, "13 of 24 stars"},
                                           ProgressCase{"StarsInsideAnUncheckedRange", 15,
                                                        "12 of 12 stars"},
                                           ProgressCase{"NoCountOutsideAMatch", 1, ""},
                                           ProgressCase{"NoCountForTheWayOfWinning", 18, ""}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(ListScreen, ARangePassedWithoutTheAchievementIsOutOfReach) {
    // 120 matches lie beyond the range of number 6, which was not earned on the way, but not
    // beyond that of number 7, whose count is cut to 100.
    Ach().NrGamesMultiPlayer = 120;
    EXPECT_EQ(List().ProgressText(6), "No longer within reach");
    EXPECT_EQ(List().ProgressText(7), "100 of 100 matches");
}

}  // namespace
}  // namespace pelumo::test
