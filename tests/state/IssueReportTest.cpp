// The issue report: the game's state stored and mailed with a picture of the screen, both kept
// as files in the game's folder, and a banner that says where they lie.
#include <gtest/gtest.h>

#include <string>

#include "StateFixture.h"
#include "match/GameAI.h"
#include "online/GameHubAI.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"

namespace pelumo {
namespace {

// The report runs against a headless device, where mails, files and pictures land in containers,
// so each test lets game time run and then reads the result from memory.
class IssueReportTest : public test::StateFixture {
  protected:
    // Returns a reference to the label's own text, so it gives the banner as it stands when read.
    // The label and its component must exist, as neither pointer is checked.
    const std::string& Banner() {
        return Object("DialogMessage").FindDescendant("LabelMessage")->GetComponent<Label>()->text;
    }
    std::string Folder() { return game.Device().dataFolder; }
};

TEST_F(IssueReportTest, TheReportIsStoredKeptAsFilesAndMailed) {
    StartMatch();
    // Taken before the panel opens, as the reference for the stored text.
    const std::string state = State();
    Manager().TogglePanel();
    ASSERT_TRUE(Manager().GameStateUIShown);
    Manager().ReportIssue();
    // The panel closes first, so that the picture shows the table.
    EXPECT_FALSE(Manager().GameStateUIShown);
    EXPECT_EQ(Game().Tasks.count("GAMESTATEMANAGER:HIDE"), 0u);
    RunFor(1);
    // The expected body ends in SaveGame as the report left it, and mail and file must match it to
    // the letter. The slot is held to CompareSavedStates instead, where an empty result means no
    // difference.
    const std::string body =
        "I am reporting the following issue with Pelumo:\n\n\n\n\n[===---- Please do not "
        "delete ----===]:\n\n" +
        Manager().SaveGame;
    EXPECT_EQ(CompareSavedStates(game.GetSettings().GetString("IssueSlot"), state), "");
    EXPECT_EQ(Manager().CurrentSlot, "AutoSave");
    // Asserted, because front() below needs at least one mail.
    ASSERT_EQ(game.Device().mails.size(), 1u);
    const HeadlessDevice::Mail& mail = game.Device().mails.front();
    EXPECT_EQ(mail.to, Game().GameHub->IssueAddress);
    EXPECT_FALSE(mail.to.empty());
    EXPECT_EQ(mail.subject, "Pelumo issue " + game.Device().dateTime);
    EXPECT_EQ(mail.body, body);
    EXPECT_EQ(mail.attachment, Folder() + "myImage.png");
    EXPECT_EQ(game.Device().files[Folder() + "myIssue.txt"], body);
    EXPECT_EQ(game.Device().files.count(Folder() + "myImage.png"), 1u);
    EXPECT_NE(Banner().find(Folder()), std::string::npos) << Banner();
}

TEST_F(IssueReportTest, WithoutAMailProgramTheBannerStillSaysWhereTheFilesAre) {
    StartMatch();
    game.Device().mailOpens = false;
    Manager().ReportIssue();
    RunFor(1);
    EXPECT_TRUE(game.Device().mails.empty());
    EXPECT_EQ(game.Device().files.count(Folder() + "myIssue.txt"), 1u);
    // The banner first shows the part before '|'. If the text had no '|', find would give npos and
    // substr the whole text.
    const std::string expected = Game().Localize("IssueMailNotOpened");
    EXPECT_EQ(Banner(), expected.substr(0, expected.find('|')));
    // Four seconds later the first message has given way to one that names the folder.
    RunFor(4);
    EXPECT_NE(Banner().find(Folder()), std::string::npos) << Banner();
}

TEST_F(IssueReportTest, ASecondReportReplacesThePicture) {
    StartMatch();
    Manager().ReportIssue();
    RunFor(1);
    Manager().ReportIssue();
    RunFor(1);
    ASSERT_EQ(game.Device().screenshots.size(), 2u);
    // Equal entries mean that both pictures went to the same path.
    EXPECT_EQ(game.Device().screenshots[0], game.Device().screenshots[1]);
    EXPECT_EQ(game.Device().mails.size(), 2u);
}

TEST_F(IssueReportTest, WithoutAPictureTheMailHasNoAttachmentAndTheReportIsKept) {
    StartMatch();
    game.Device().screenshotsWork = false;
    Manager().ReportIssue();
    RunFor(1);
    ASSERT_EQ(game.Device().mails.size(), 1u);
    // A failed picture leaves the attachment empty instead of naming a file that was not written.
    EXPECT_EQ(game.Device().mails.front().attachment, "");
    EXPECT_EQ(game.Device().files.count(Folder() + "myIssue.txt"), 1u);
    EXPECT_TRUE(Logged("the issue report's files could not all be written"));
}

}  // namespace
}  // namespace pelumo
