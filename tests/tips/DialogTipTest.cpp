// The tip dialog's typing: a letter a frame, pages turned at "|", the dialog closed at "*", the
// next tip at ">", and only the newest text typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "TipsFixture.h"
#include "match/PauseTasks.h"
#include "ui/DialogEndGameAI.h"

namespace pelumo::test {
namespace {

class TipDialog : public TipsFixture {
  protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // Every tip counts as shown, so that no tip of the match comes between.
        Begin([](Settings& s) { s.SetString("TipStatus", Progress(TipsAI::kNrEntries)); });
        StartMatch();
    }
    // Opens the dialog with a text, as a tip does.
    void Open(const std::string& text) { Dialog().Converse(text, 4); }
};

TEST_F(TipDialog, TypesOneLetterAFrame) {
    Open("Hi!");
    EXPECT_EQ(TipText(), "H");
    game.Step();
    EXPECT_EQ(TipText(), "Hi");
    game.Step();
    EXPECT_EQ(TipText(), "Hi!");
    EXPECT_TRUE(DialogShown());
    EXPECT_FALSE(Game().Paused);
}

TEST_F(TipDialog, TypesTheSecondPageOnAnEmptiedLabelFiveSecondsLater) {
    Open("First page.|Second.");
    RunFor(1);
    EXPECT_EQ(TipText(), "First page.");
    RunFor(3.9);
    EXPECT_EQ(TipText(), "First page.") << "a page stays up for five seconds";
    RunFor(0.2);
    EXPECT_EQ(TipText().substr(0, 1), "S") << TipText();
    RunFor(1);
    EXPECT_EQ(TipText(), "Second.");
}

TEST_F(TipDialog, TypesWholeLettersOfEveryLanguage) {
    Open("Ça é ß ¡");
    EXPECT_EQ(TipText(), "Ç");
    game.Step();
    EXPECT_EQ(TipText(), "Ça");
    RunFor(1);
    EXPECT_EQ(TipText(), "Ça é ß ¡");
}

TEST_F(TipDialog, TheCloseMarkerHidesTheDialogAndItsFlashing) {
    Tips().CompleteTip(0);
    ASSERT_FALSE(FlashingObjects().empty());
    Open("Read me.|*");
    RunFor(4);
    EXPECT_TRUE(DialogShown());
    RunFor(2);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(FlashingObjects().empty());
    EXPECT_FALSE(Game().Paused);
}

TEST_F(TipDialog, ANewerTextTakesTheLabelAndAnOlderOneNoLongerTypesOrCloses) {
    Open("Old page one.|Old page two.*");
    RunFor(1);
    Open("New text.");
    RunFor(1);
    EXPECT_EQ(TipText(), "New text.");
    EXPECT_EQ(Dialog().CurrentThread, 2);
    // The old text reaches its second page and its close marker: it types nothing and leaves
    // the newer tip up.
    RunFor(10);
    EXPECT_EQ(TipText(), "New text.");
    EXPECT_TRUE(DialogShown());
}

TEST_F(TipDialog, AnOvertakenTextStillLeadsToTheNextTip) {
    Tips().TipStatus[3] = "0";
    Open("Old.|>");
    RunFor(1);
    Open("New.");
    RunFor(4.5);
    EXPECT_EQ(Tips().TipStatus[3], "0");
    RunFor(3);
    EXPECT_EQ(Tips().TipStatus[3], "1");
}

TEST_F(TipDialog, ATextOfAMatchThatWasLeftLeadsToNoTipOverTheMenus) {
    Tips().TipStatus[3] = "0";
    Open("Page.|>");
    RunFor(1);
    Game().ReturnToMenus();
    Tips().HideAll();
    RunFor(20);
    // The text of a finished match says nothing more, and leads to no tip over the menus.
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Tips().TipStatus[3], "0");
}

TEST_F(TipDialog, GoesAwayWhenTheEndOfTheMatchLeadsToTheCampaign) {
    Open("Read me.");
    RunFor(1);
    ASSERT_TRUE(DialogShown());
    Object("DialogEndGame").GetComponent<DialogEndGameAI>()->Show();
    RunFor(1);
    auto* next = Object("DialogEndGame").Find("Container/Panel/ButtonNext")->GetComponent<Button>();
    ASSERT_TRUE(next->Press());
    RunFor(1);
    ASSERT_EQ(Game().Tasks.count(kTaskCampaign), 1u) << "the campaign is open";
    EXPECT_FALSE(DialogShown()) << "the tip of the finished match stays over the campaign";
}

// The lowest and highest drawing depths of the widgets at and below an object.
std::pair<int, int> DepthRange(const GameObject& object) {
    std::pair<int, int> range{INT_MAX, INT_MIN};
    if (auto* widget = object.GetComponent<Widget>())
        range = {widget->depth, widget->depth};
    for (const GameObject* child : object.Children()) {
        auto [low, high] = DepthRange(*child);
        range = {std::min(range.first, low), std::max(range.second, high)};
    }
    return range;
}

TEST_F(TipDialog, LiesWhollyBelowEveryDialogThatOpensOverTheMatch) {
    const int tipTop = DepthRange(Object("DialogTip")).second;
    for (const char* dialog :
         {"DialogMessage", "DialogScore", "DialogEndGame", "DialogInGameOptions"}) {
        EXPECT_LT(tipTop, DepthRange(Object(dialog)).first)
            << "the tip note's texts or button are drawn over " << dialog;
    }
}

}  // namespace
}  // namespace pelumo::test
