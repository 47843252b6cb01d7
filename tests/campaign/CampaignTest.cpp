// The campaign: the character table, locks and selection from the stars, the stars' marks,
// loading a character into the computer player, recording matches, and damaged stored stars.
#include <gtest/gtest.h>

#include "board/ResultAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// Runs the campaign dialog in a hand-built scene. Stars travel as one comma-separated string: Show
// reads it from the CampaignScore setting, works out the locks and selects a character, whose
// profile is loaded into the black player. After a match, UpdateScore takes the results, raises
// the selected character's stars and writes the string back. Tests must therefore show the dialog
// or select a character before ending a match.
struct Campaign : HandBuiltScene {
    // The member initialiser runs before the constructor's body, so the dialog is already in the
    // scene when Start is called.
    DialogCampaignAI& campaign = AddCampaign();

    Campaign() { Start(); }
    // Takes an index from 0, while Open and Highlighted report numbers from 1: Character(3) is
    // number 4 in their lists.
    CharacterAI& Character(size_t i) {
        return *campaign.Characters[i]->GetComponent<CharacterAI>();
    }
    // Opens the dialog on a stored score.
    void ShowWith(const std::string& stored) {
        // The setting must be stored before Show, which reads it to build the list.
        settings.SetString("CampaignScore", stored);
        campaign.Show();
    }
    // Gives the unlocked characters as numbers from 1, in list order.
    std::vector<size_t> Open() {
        std::vector<size_t> open;
        for (size_t i = 0; i < 12; ++i) {
            if (!Character(i).Locked)
                open.push_back(i + 1);
        }
        return open;
    }
    // Returns a list rather than one number, so a highlight left behind on another character makes
    // the comparison fail.
    std::vector<size_t> Highlighted() {
        std::vector<size_t> lit;
        for (size_t i = 0; i < 12; ++i) {
            if (Character(i).Highlight->ActiveSelf())
                lit.push_back(i + 1);
        }
        return lit;
    }
    // The star marks shown, as "on on off"-style text: lit '*', unlit 'o', none '-'.
    static std::string Marks(const CharacterAI& c) {
        std::string marks;
        const std::pair<GameObject*, GameObject*> stars[] = {
            {c.Star1On, c.Star1Off}, {c.Star2On, c.Star2Off}, {c.Star3On, c.Star3Off}};
        for (const auto& [on, off] : stars) {
            // A star may show its lit or its unlit mark or neither, but not both. A breach here
            // fails the test that called the helper.
            EXPECT_FALSE(on->ActiveSelf() && off->ActiveSelf());
            marks += on->ActiveSelf() ? '*' : off->ActiveSelf() ? 'o' : '-';
        }
        return marks;
    }
    // Ends a match against the selected character with these round winners and totals.
    void EndMatch(std::vector<std::string> outcomes, int whiteTotal, int blackTotal) {
        // Results are numbered from 1, so the first outcome goes to Result(1). The totals are set
        // on the third result alone, which is where UpdateScore finds them.
        for (size_t i = 0; i < outcomes.size(); ++i)
            Result(static_cast<int>(i) + 1).Outcome = outcomes[i];
        Result(3).TotalScorePlayerWhite = whiteTotal;
        Result(3).TotalScorePlayerBlack = blackTotal;
        campaign.UpdateScore();
    }
};

// Checks what start-up has found before the dialog is shown: parts linked, avatars and container
// hidden, and a score of twelve zeros.
TEST(Campaign, CharactersAreSortedByNameAndFoundWithTheirParts) {
    Campaign c;
    ASSERT_EQ(c.campaign.Characters.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        // The first two characters of the object's name are skipped, so the rest must match the
        // expected island at the same place in the sorted list.
        EXPECT_EQ(c.campaign.Characters[i]->Name().substr(2),
                  HandBuiltScene::CharacterIslands()[i]);
        CharacterAI& ch = c.Character(i);
        for (GameObject* part : {ch.Mastered, ch.NotMastered, ch.Highlight, ch.Star1On, ch.Star2On,
                                 ch.Star3On, ch.Star1Off, ch.Star2Off, ch.Star3Off})
            EXPECT_NE(part, nullptr);
        EXPECT_NE(ch.Button_, nullptr);
        ASSERT_NE(ch.Picture, nullptr);
        ASSERT_NE(ch.Name, nullptr);
        EXPECT_FALSE(ch.Picture->Object().ActiveSelf());  // no avatar until selected
        EXPECT_FALSE(ch.Name->Object().ActiveSelf());
    }
    EXPECT_NE(c.campaign.ButtonBack, nullptr);
    EXPECT_NE(c.campaign.ButtonPlay, nullptr);
    EXPECT_NE(c.campaign.Rating, nullptr);
    EXPECT_EQ(c.campaign.Results, c.scene.Find("Results"));
    EXPECT_FALSE(c.campaign.Object().FindChild("Container")->ActiveSelf());
    EXPECT_EQ(c.campaign.Score, "0,0,0,0,0,0,0,0,0,0,0,0");
}

// The first character has no predecessor and so is open without any star. It is also selected,
// which loads its profile and its rating of 15 into the computer player.
TEST(Campaign, AFreshInstallOpensTheFirstCharacterOnly) {
    Campaign c;
    c.campaign.Show();
    EXPECT_EQ(c.Open(), (std::vector<size_t>{1}));
    EXPECT_EQ(c.Highlighted(), (std::vector<size_t>{1}));
    for (size_t i = 0; i < 12; ++i) {
        // A character without stars shows no marks at all, not three unlit ones.
        EXPECT_EQ(Campaign::Marks(c.Character(i)), "---");
        EXPECT_TRUE(c.Character(i).NotMastered->ActiveSelf());
        EXPECT_FALSE(c.Character(i).Mastered->ActiveSelf());
    }
    EXPECT_EQ(c.campaign.Rating->text, "[ccff55]Rating 15");
    EXPECT_EQ(c.campaign.CurrentAIOpponent, 0);
    EXPECT_EQ(c.black->AIProfileName, "ABBA");
    EXPECT_EQ(c.Count(kTaskCampaign), 1);
    EXPECT_TRUE(c.campaign.Object().FindChild("Container")->ActiveSelf());
    EXPECT_TRUE(c.campaign.ButtonPlay->IsEnabled());
    EXPECT_TRUE(c.campaign.ButtonBack->IsEnabled());
}

// The open and selected numbers count from 1, and the rating is the selected character's.
struct ListCase {
    std::string stored;
    std::vector<size_t> open;
    size_t selected;
    int32_t rating;
};

class CampaignListing : public testing::TestWithParam<ListCase> {};

// Opening stops at the first character without a star, and the last open one is selected. With
// 1,0,2 the second is open but has no star, so the third stays locked, and so does the fourth in
// spite of the third's two stars.
TEST_P(CampaignListing, ACharacterOpensWhenItsPredecessorHasAStar) {
    const ListCase& lc = GetParam();
    Campaign c;
    c.ShowWith(lc.stored);
    EXPECT_EQ(c.Open(), lc.open);
    EXPECT_EQ(c.Highlighted(), (std::vector<size_t>{lc.selected}));
    // The dialog stores the opponent as an index from 0, hence the subtraction.
    EXPECT_EQ(c.campaign.CurrentAIOpponent, static_cast<int32_t>(lc.selected) - 1);
    EXPECT_EQ(c.black->Rating, lc.rating);
    EXPECT_EQ(c.campaign.Rating->text, "[ccff55]Rating " + std::to_string(lc.rating));
    // Only the selected character shows its avatar.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(c.Character(i).Picture->Object().ActiveSelf(), i + 1 == lc.selected) << i;
}

// The case starting with 0 has three stars for all the others and still opens just the first
// character, which shows that stars beyond a gap open nothing.
INSTANTIATE_TEST_SUITE_P(Table, CampaignListing,
                         testing::Values(ListCase{"1,0,2,0,0,0,0,0,0,0,0,0", {1, 2}, 2, 65},
                                         ListCase{"3,3,3,3,3,3,3,3,3,3,3,3",
                                                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                                  12,
                                                  850},
                                         ListCase{"2,1,3,0,1,0,0,0,0,0,0,0", {1, 2, 3, 4}, 4, 155},
                                         ListCase{"0,3,3,3,3,3,3,3,3,3,3,3", {1}, 1, 15}),
                         [](const auto& test) { return CaseName("Stored", test.param.stored); });

// One star is enough for the mastered face, as the third character shows. The fourth is open
// because of that star but has none itself, so it keeps the other face.
TEST(Campaign, StarsAndFacesFollowTheStoredStars) {
    Campaign c;
    c.ShowWith("3,2,1,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Campaign::Marks(c.Character(0)), "***");
    EXPECT_EQ(Campaign::Marks(c.Character(1)), "**o");
    EXPECT_EQ(Campaign::Marks(c.Character(2)), "*oo");
    EXPECT_EQ(Campaign::Marks(c.Character(3)), "---");
    EXPECT_TRUE(c.Character(2).Mastered->ActiveSelf());
    EXPECT_FALSE(c.Character(2).NotMastered->ActiveSelf());
    EXPECT_TRUE(c.Character(3).NotMastered->ActiveSelf());
}

// Counts outside 1 to 3 show no marks, so 4 and -1 look the same as 0.
TEST(Campaign, StarMarksForEveryCount) {
    const std::pair<int, std::string> table[] = {{3, "***"}, {2, "**o"}, {1, "*oo"},
                                                 {0, "---"}, {4, "---"}, {-1, "---"}};
    Campaign c;
    CharacterAI& ch = c.Character(0);
    for (const auto& [count, marks] : table) {
        ch.ShowScore(3);  // every lit mark on first, so that stale marks would show
        ch.ShowScore(count);
        EXPECT_EQ(Campaign::Marks(ch), marks) << count;
    }
}

// Five stars in a row open six characters, and Show selects the sixth. Pressing the fifth
// therefore has to move the highlight and the avatar away from another character.
TEST(Campaign, SelectLoadsTheCharactersProfileIntoTheComputer) {
    Campaign c;
    c.ShowWith("1,1,1,1,1,0,0,0,0,0,0,0");
    CharacterAI& fifth = c.Character(4);
    EXPECT_TRUE(fifth.Button_->Press());
    EXPECT_EQ(c.black->AIProfileNumber, 4);
    // The five numbers are the settings that the next test finds parsed one by one: reach 3,
    // neglect 0, patience 4, hand 0 and noise 0.
    EXPECT_EQ(c.black->AIProfileActions, "3,0,4,0,0");
    EXPECT_EQ(c.black->AIProfileRelevancies, "1,1,4,1,1,1,4,4,1,1,0,4");
    EXPECT_EQ(c.black->AIProfileName, "ELBA");
    EXPECT_EQ(c.black->Rating, 225);
    EXPECT_EQ(c.black->ProfileName, "KEEPER OF ELBA");
    EXPECT_EQ(c.black->AIProfileSpriteName, "avatars/ELBA");
    EXPECT_EQ(c.campaign.CurrentAIOpponent, 4);
    // Despite its name, this field already points to the character just chosen once the selection
    // is done.
    EXPECT_EQ(c.campaign.PreviousSelectedCharacter, &fifth);
    EXPECT_EQ(c.Highlighted(), (std::vector<size_t>{5}));
    EXPECT_TRUE(fifth.Picture->Object().ActiveSelf());
    EXPECT_FALSE(c.Character(5).Picture->Object().ActiveSelf());  // the one selected before
    EXPECT_EQ(c.campaign.Rating->text, "[ccff55]Rating 225");
}

TEST(Campaign, TheActionProfileIsParsedIntoTheFiveSettingsForEveryCharacter) {
    // Reach, neglect, patience, hand, noise, and the rating, by profile number.
    const std::array<std::array<int32_t, 6>, 12> table{{{2, 4, 0, 1, 1, 15},
                                                        {2, 3, 1, 1, 0, 65},
                                                        {2, 1, 3, 0, 0, 110},
                                                        {3, 0, 4, 0, 0, 155},
                                                        {3, 0, 4, 0, 0, 225},
                                                        {3, 0, 4, 0, 0, 300},
                                                        {4, 0, 5, 0, 0, 375},
                                                        {4, 0, 5, 0, 0, 485},
                                                        {4, 0, 5, 0, 0, 595},
                                                        {5, 0, 5, 0, 0, 605},
                                                        {5, 0, 5, 0, 0, 715},
                                                        {5, 0, 5, 0, 0, 850}}};
    Campaign c;
    for (size_t p = 0; p < 12; ++p) {
        // Select is called directly and works on all twelve, although the dialog was never shown
        // and no stars have been earned. The lock is enforced on the touch path instead.
        c.campaign.Select(c.campaign.Characters[p], false);
        const PlayerAI& b = *c.black;
        // Comparing whole arrays checks the five settings and the rating together, and the profile
        // number is printed when a row differs.
        EXPECT_EQ((std::array<int32_t, 6>{b.AIReach, b.AINeglect, b.AIPatience, b.AIHand, b.AINoise,
                                          b.Rating}),
                  table[p])
            << p;
        EXPECT_EQ(b.AIProfileNumber, static_cast<int32_t>(p));
    }
    // The loop ended on the twelfth character, so the computer player still holds that profile
    // here.
    EXPECT_EQ(c.black->AIProfileRelevancies, "3,1,4,4,1,10,1,8,1,1,0,4");
    EXPECT_EQ(c.Character(0).Profile.relevancies, "1,1,1,2,1,1,4,0,0,1,0,4");
    EXPECT_EQ(c.Character(9).Profile.relevancies, "2,1,4,4,1,4,1,8,1,8,0,4");
}

// The old and the new selection are the same character in this test. Hiding the old avatar after
// showing the new one would leave the character without its picture.
TEST(Campaign, TappingTheSelectedCharacterKeepsItsAvatarAndReappliesItsProfile) {
    Campaign c;
    c.campaign.Show();
    CharacterAI& first = c.Character(0);
    // Both values are spoiled on purpose, so finding 2 and 15 again proves that the tap reloaded
    // the profile.
    c.black->AIReach = 99;
    c.black->Rating = 0;
    EXPECT_TRUE(first.Button_->Press());
    EXPECT_TRUE(first.Picture->Object().ActiveSelf());
    EXPECT_TRUE(first.Name->Object().ActiveSelf());
    EXPECT_TRUE(first.Highlight->ActiveSelf());
    EXPECT_EQ(c.black->AIReach, 2);
    EXPECT_EQ(c.black->Rating, 15);
    EXPECT_EQ(c.black->ProfileName, "ÉLODIE");
}

// On a fresh score the second character is locked, and touching it must leave the first selected.
TEST(Campaign, ALockedCharacterIsNotChosenByATouch) {
    Campaign c;
    c.campaign.Show();
    EXPECT_TRUE(c.Character(1).Locked);
    // The handler is called directly instead of pressing the button, so the dialog's own check of
    // the lock is what gets tested.
    c.campaign.CharacterTouched(c.Character(1).Button_ ? &c.Character(1).Button_->Object()
                                                       : nullptr);
    EXPECT_EQ(c.campaign.CurrentAIOpponent, 0);
    EXPECT_EQ(c.campaign.PreviousSelectedCharacter, &c.Character(0));
}

// The texts before and after are whole stored scores, and the two numbers are the players' final
// totals.
struct MatchCase {
    std::string before;
    std::vector<std::string> outcomes;
    int white, black;
    std::string after;
};

class CampaignRecord : public testing::TestWithParam<MatchCase> {};

// The totals decide whether the match was won, and the rounds won decide how many stars it is
// worth. The stars stay as they are when the match is not won or when it is worth fewer than are
// already held.
TEST_P(CampaignRecord, AWinRaisesTheStarsToTheRoundsWonAndNeverLowersThem) {
    const MatchCase& m = GetParam();
    Campaign c;
    c.ShowWith(m.before);
    // Show would have selected the last open character, such as the second for a score starting
    // with 1. The first is chosen here because the table expects the stars in the first place.
    c.campaign.Select(c.campaign.Characters[0], false);
    // The stored score is removed so that finding it again afterwards proves UpdateScore wrote it,
    // even when the stars did not change.
    c.settings.Delete("CampaignScore");
    c.EndMatch(m.outcomes, m.white, m.black);
    EXPECT_EQ(c.campaign.Score, m.after);
    EXPECT_EQ(c.settings.GetString("CampaignScore"), m.after);  // written in every case
}

// At 4 to 1 with two rounds won, one star becomes two. At 5 to 1 with one round won, a draw adding
// nothing, two stars stay two. Two rounds won at 3 to 5 or 3 to 3 give nothing, since a lower or
// an equal total is not a win.
INSTANTIATE_TEST_SUITE_P(Table, CampaignRecord,
                         testing::Values(MatchCase{"1,0,0,0,0,0,0,0,0,0,0,0",
                                                   {"WhiteWon", "WhiteWon", "BlackWon"},
                                                   4,
                                                   1,
                                                   "2,0,0,0,0,0,0,0,0,0,0,0"},
                                         MatchCase{"2,0,0,0,0,0,0,0,0,0,0,0",
                                                   {"BlackWon", "Draw", "WhiteWon"},
                                                   5,
                                                   1,
                                                   "2,0,0,0,0,0,0,0,0,0,0,0"},
                                         MatchCase{"0,0,0,0,0,0,0,0,0,0,0,0",
                                                   {"WhiteWon", "WhiteWon", "WhiteWon"},
                                                   6,
                                                   0,
                                                   "3,0,0,0,0,0,0,0,0,0,0,0"},
                                         MatchCase{"1,0,0,0,0,0,0,0,0,0,0,0",
                                                   {"WhiteWon", "WhiteWon", "BlackWon"},
                                                   3,
                                                   5,
                                                   "1,0,0,0,0,0,0,0,0,0,0,0"},
                                         MatchCase{"1,0,0,0,0,0,0,0,0,0,0,0",
                                                   {"WhiteWon", "WhiteWon", "BlackWon"},
                                                   3,
                                                   3,
                                                   "1,0,0,0,0,0,0,0,0,0,0,0"}),
                         [](const auto& test) {
                             // Test names must be unique within the suite. Three cases share the
                             // same stored score and the same outcomes, so the totals are needed
                             // to tell them apart.
                             return CaseName("From", test.param.before, "Totals", test.param.white,
                                             test.param.black);
                         });

TEST(Campaign, AWinOpensTheNextCharacterOnTheNextShow) {
    Campaign c;
    c.campaign.Show();
    // White wins one round of three but leads 1 to 0 in total, which earns one star and so opens
    // the second character.
    c.EndMatch({"WhiteWon", "BlackWon", "BlackWon"}, 1, 0);  // a win on points alone
    c.campaign.Show();
    EXPECT_EQ(c.Open(), (std::vector<size_t>{1, 2}));
    EXPECT_EQ(c.Highlighted(), (std::vector<size_t>{2}));
}

// Three starred characters open the fourth, and Show selects it. Two rounds won must then appear
// in the fourth place of the score while the first three keep their stars.
TEST(Campaign, TheStarsGoToTheSelectedCharacter) {
    Campaign c;
    c.ShowWith("3,3,3,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(c.campaign.CurrentAIOpponent, 3);
    c.EndMatch({"WhiteWon", "BlackWon", "WhiteWon"}, 3, 2);
    EXPECT_EQ(c.campaign.Score, "3,3,3,2,0,0,0,0,0,0,0,0");
}

// Here open is how many characters are unlocked, not a list of their numbers, and read is the
// score after repair.
struct DamagedCase {
    std::string stored;
    std::string read;
    size_t open;
};

class DamagedScore : public testing::TestWithParam<DamagedCase> {};

// However many entries are bad, one warning is expected: "1,x" has an unreadable entry and ten
// missing ones and still warns once.
TEST_P(DamagedScore, UnreadableOrMissingEntriesCountAsNoStarsWithOneWarning) {
    const DamagedCase& d = GetParam();
    Campaign c;
    // The recorder is created after the campaign has started, so messages from start-up are not
    // counted.
    LogRecorder log;
    c.ShowWith(d.stored);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(c.campaign.Score, d.read);
    EXPECT_EQ(c.Open().size(), d.open);
    // A lost match changes no stars but still writes the score, so the damaged text in the
    // settings is replaced by the repaired one.
    c.EndMatch({"BlackWon", "BlackWon", "BlackWon"}, 0, 3);
    EXPECT_EQ(c.settings.GetString("CampaignScore"), d.read);
}

// An entry must be a number from end to end: " 2" with its space and "3abc" both read as 0, while
// the 2 after them keeps its place. A thirteenth entry is dropped. Numbers out of range are
// brought to the nearest limit, so 9 and 99999 become 3 and -1 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedScore,
    testing::Values(DamagedCase{"1,x", "1,0,0,0,0,0,0,0,0,0,0,0", 2},
                    DamagedCase{"3,3", "3,3,0,0,0,0,0,0,0,0,0,0", 3},
                    DamagedCase{"", "0,0,0,0,0,0,0,0,0,0,0,0", 1},
                    DamagedCase{"2,2,2,2,2,2,2,2,2,2,2,2,2", "2,2,2,2,2,2,2,2,2,2,2,2", 12},
                    DamagedCase{"1, 2,3abc,2,0,0,0,0,0,0,0,0", "1,0,0,2,0,0,0,0,0,0,0,0", 2},
                    // No character gives more than three stars, nor fewer than none.
                    DamagedCase{"9,3,99999,-1,0,0,0,0,0,0,0,0", "3,3,3,0,0,0,0,0,0,0,0,0", 4}),
    [](const auto& test) { return CaseName("Stored", test.param.stored); });

// The counterpart of the damaged cases: neither reading a full score nor recording a won match may
// log a warning.
TEST(Campaign, AWellFormedScoreGivesNoWarning) {
    Campaign c;
    LogRecorder log;
    c.ShowWith("1,2,3,0,0,0,0,0,0,0,0,0");
    c.EndMatch({"WhiteWon", "WhiteWon", "WhiteWon"}, 6, 0);
    EXPECT_TRUE(log.Warnings().empty());
}

// Back must end the campaign's task as well as hide the container, and the quit counter shows that
// it does not leave the program.
TEST(Campaign, BackClosesTheDialogAndItsTaskWithoutQuitting) {
    Campaign c;
    c.campaign.Show();
    EXPECT_TRUE(c.campaign.ButtonBack->Press());
    EXPECT_EQ(c.Count(kTaskCampaign), 0);
    EXPECT_FALSE(c.campaign.Object().FindChild("Container")->ActiveSelf());
    EXPECT_EQ(c.device.quits, 0);
}

TEST(Campaign, ShowBringsTheDialogIntoView) {
    Campaign c;
    // The dialog is placed far from its position in height, with an x that is not zero, to show
    // that Show brings y to 0 and leaves x at 3.
    c.campaign.Object().GetTransform().SetLocalPosition({3, 900, 1});
    c.campaign.Show();
    EXPECT_FLOAT_EQ(c.campaign.Object().GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(c.campaign.Object().GetTransform().LocalPosition().x, 3);
}

}  // namespace
}  // namespace pelumo::test
