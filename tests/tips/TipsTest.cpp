// The tips in the real game: when each one shows, what it makes flash, what it needs before it,
// and the progress stored between runs.
#include <gtest/gtest.h>

#include "frontend/headless/LogRecorder.h"

#include <algorithm>

#include "TipsFixture.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "match/GameTypes.h"
#include "ui/DialogTitleAI.h"
#include "ui/PlayerSettings.h"

namespace pelumo::test {
namespace {

// Adds nothing to the fixture but a name for the tests that need no parameters. SetUp only builds
// the scene, so each test has to call Begin before it uses the match, and any stored settings have
// to be laid down through Begin's argument, because they are read as the scene starts.
class TipMoments : public TipsFixture {};

TEST_F(TipMoments, OnAFreshInstallTheFirstTipShowsNineSecondsIntoTheMatchWithTheHandFlashing) {
    Begin();
    const double start = GetEngine().Time();
    Game().DialogCampaign->Play();
    RunFor(8.8);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Tips().TipStatus[0], "0");
    // Progress is written when a tip is shown and not before, so a fresh install still has no
    // "TipStatus" entry at 8.8 seconds.
    EXPECT_FALSE(game.GetSettings().Has("TipStatus"));

    RunFor(0.4);
    EXPECT_NEAR(GetEngine().Time() - start, 9.2, 0.01);
    ASSERT_TRUE(DialogShown());
    EXPECT_FALSE(Game().Tasks.count("SHOWHIDEAI: DialogTip")) << "a tip never holds the match";
    RunFor(1);
    // The dialog types a letter a frame and keeps a page up for five seconds, so after one more
    // second the label holds the whole first page and nothing of the second. For a text without
    // "|", find gives npos and substr returns all of it.
    EXPECT_EQ(TipText(), Game().Localize("Tip1D").substr(0, Game().Localize("Tip1D").find('|')));
    PlayerAI& me = Player("white");
    ASSERT_EQ(me.NrOfCards(), 3);
    for (CardAI* card : me.Cards())
        EXPECT_TRUE(Flashing(card->Object())) << card->Object().Name();
    // Together with the loop above, the count shows that the three cards in the hand flash and
    // nothing else in the scene does.
    EXPECT_EQ(FlashingObjects().size(), 3u);
    EXPECT_EQ(Stored(), Progress(1));
}

TEST_F(TipMoments, TheFirstTipWaitsForThePlayersTurn) {
    Begin();
    StartMatch();
    // By 9.5 seconds the match's own check of tip 0 has run its course. Resetting the progress and
    // hiding the dialog then makes the CheckTip call below the only one that can show the tip.
    RunUntilMatchTime(9.5);
    Tips().ResetTips();
    Tips().HideAll();
    // Black keeps the turn for almost four seconds; the check looks every half second.
    std::swap(Game().CurrentPlayer, Game().OtherPlayer);
    Tips().CheckTip(0);
    RunFor(3.8);
    EXPECT_FALSE(DialogShown());
    std::swap(Game().CurrentPlayer, Game().OtherPlayer);
    // The turn comes back at 3.8 seconds, but the check next looks at 4.0, and tip 0 then waits
    // three seconds, until 7.0. This run ends at 6.9 and the next one at 7.1, on either side of
    // that moment.
    RunFor(3.1);
    EXPECT_FALSE(DialogShown()) << "tip 0 still waits its three seconds";
    RunFor(0.2);
    EXPECT_TRUE(DialogShown());
}

TEST_F(TipMoments, ACheckGoesOnAfterTwentyWaitsWhenTheComputerKeepsTheTurn) {
    Begin();
    StartMatch();
    MarkShown(2);
    std::swap(Game().CurrentPlayer, Game().OtherPlayer);
    Tips().CheckTip(2);
    RunFor(9.9);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Tips().TipStatus[2], "0");
    RunFor(0.2);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Tips().TipStatus[2], "1");
}

// Tip 1 needs tip 0 and exactly one selected card when the bridges light.
struct SelectionCase {
    const char* name;
    bool firstTipShown;
    int selected;
    bool shows;
};

class TipOne : public TipsFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(TipOne, ShowsOnlyForExactlyOneSelectedCardAfterTheFirstTip) {
    const SelectionCase& c = GetParam();
    Begin();
    StartMatch();
    MarkShown(c.firstTipShown ? 1 : 0);
    // MarkShown only ever writes "1", so MarkShown(0) changes nothing. This assignment is what
    // makes entry 0 "0" in the case without the first tip.
    Tips().TipStatus[0] = c.firstTipShown ? "1" : "0";
    PlayerAI& me = Player("white");
    EmptyHand(me);
    for (const char* island : {"PELU", "DUDA"})
        Give(me, island);
    for (int i = 0; i < c.selected; ++i)
        me.Cards()[static_cast<size_t>(i)]->Selected = true;
    // The cards are selected by writing their flags, not by a touch, so the count has to be set by
    // hand to agree with them.
    me.NrSelectedCards = c.selected;
    // Lighting the bridges of PELU is the moment at which tip 1 is considered; the test makes no
    // CheckTip call of its own. In the "OneCard" case the two bridges that end at PELU flash and
    // nothing else.
    Game().BridgesController->HighlightOne("PELU");
    RunFor(0.1);
    EXPECT_EQ(Tips().TipStatus[1], c.shows ? "1" : "0");
    EXPECT_EQ(DialogShown(), c.shows);
    if (c.shows) {
        for (const char* bridge : {"PELUDUDA", "PELUTAVA"})
            EXPECT_TRUE(Flashing(Bridge(bridge).GetHighlight()->Object())) << bridge;
        EXPECT_EQ(FlashingObjects().size(), 2u);
    }
}

// The lambda makes each case's name the last part of its test's name, so the names have to be
// unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Selections, TipOne,
                         ::testing::Values(SelectionCase{"OneCard", true, 1, true},
                                           SelectionCase{"TwoCards", true, 2, false},
                                           SelectionCase{"NoCard", true, 0, false},
                                           SelectionCase{"OneCardBeforeTheFirstTip", false, 1,
                                                         false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TipMoments, SelectingOneCardByTouchShowsTheBridgeTipAndTouchingTheTableEndsTheFlashing) {
    Begin();
    StartMatch();
    MarkShown(1);
    PlayerAI& me = Player("white");
    EmptyHand(me);
    CardAI& pelu = Give(me, "PELU");
    me.ShowCards();
    RunUntilIdle();
    ASSERT_TRUE(game.Touch(*pelu.Front()));
    ASSERT_TRUE(pelu.Selected);
    EXPECT_EQ(Tips().TipStatus[1], "1");
    EXPECT_TRUE(Flashing(Bridge("PELUDUDA").GetHighlight()->Object()));
    RunUntilIdle();
    // Touching the lit bridge takes it for white and ends the flashing that tip 1 began. The list
    // of flashing objects is empty although tip 2 has come up, so tip 2 makes nothing flash here.
    ASSERT_TRUE(game.Touch(Bridge("PELUDUDA").GetHighlight()->Object()));
    EXPECT_TRUE(FlashingObjects().empty());
    EXPECT_EQ(Bridge("PELUDUDA").State, "white");
    // The occupied bridge is the moment of the next tip.
    EXPECT_EQ(Tips().TipStatus[2], "1");
}

TEST_F(TipMoments, TheThirdTipComesOnlyThroughTheNextTipMarker) {
    Begin();
    StartMatch();
    MarkShown(3);
    // No moment of the game asks for tip 3, and a text without the marker does not lead to it.
    Dialog().Show("A tip without the marker.");
    RunFor(30);
    EXPECT_EQ(Tips().TipStatus[3], "0");

    Dialog().Show("Read this, then more.>");
    // The marker acts three seconds after Show: entry 3 is still "0" at 2.9 seconds and "1" at
    // 3.1. Typing the letters before the marker falls within that time and does not lengthen it.
    RunFor(2.9);
    EXPECT_EQ(Tips().TipStatus[3], "0");
    RunFor(0.2);
    EXPECT_EQ(Tips().TipStatus[3], "1");
    for (CardAI* card : CardsOf(Game().OpenCards->Object()))
        EXPECT_TRUE(Flashing(card->Object()));
    for (CardAI* card : CardsOf(Game().Deck->Object()))
        EXPECT_TRUE(Flashing(card->Object()));
    // The sum of both piles equals the number of flashing objects, so no card or bridge outside
    // the open cards and the deck flashes.
    EXPECT_EQ(FlashingObjects().size(),
              CardsOf(Game().OpenCards->Object()).size() + CardsOf(Game().Deck->Object()).size());
}

TEST_F(TipMoments, TheMarkerMovesOnToTheFirstTipNotYetShown) {
    Begin();
    StartMatch();
    MarkShown(2);
    Dialog().Show(">");
    // The run stops just after the three seconds of the marker. Tip 2's own text leads on to tip 3
    // as well, so a much longer run would turn entry 3 to "1" too.
    RunFor(3.1);
    // Tip 2 has no condition beyond its predecessors, so the marker shows it, not tip 3.
    EXPECT_EQ(Tips().TipStatus[2], "1");
    EXPECT_EQ(Tips().TipStatus[3], "0");
}

TEST_F(TipMoments, TheBridgeTipLeadsThroughItsMarkerToTheDrawingTip) {
    Begin();
    StartMatch();
    MarkShown(2);
    PlayerAI& me = Player("white");
    SelectNew(me, "PELU");
    Game().HighlightTouched(&Bridge("PELUDUDA").GetHighlight()->Object(), false);
    EXPECT_EQ(Tips().TipStatus[2], "1");
    // Tip 2's text has to go through its pages, at five seconds each, before its marker leads on;
    // a minute leaves ample room for that.
    RunFor(60);
    EXPECT_EQ(Tips().TipStatus[3], "1");
    // MarkShown changes only the list in memory. Showing a tip stores the whole list, so the
    // entries marked by the test end up in the settings along with tips 2 and 3.
    EXPECT_EQ(Stored(), Progress(4));
}

// The tips that follow tip 3 each wait for all four first tips.
struct LaterTipCase {
    const char* name;
    int tip;
    // Passed to MarkShown: 4 marks tips 0 to 3, which is all that the later tips need, while 3
    // leaves tip 3 at "0" and so keeps them away.
    int shownBefore;
};

class LaterTips : public TipsFixture, public ::testing::WithParamInterface<LaterTipCase> {
  protected:
    // Brings about the moment of the tip.
    void Cause(int tip) {
        // Plays the moves that lead to the tip instead of calling CheckTip, so the game's own call
        // is tested too. The ASSERT at the end returns only from this function; after a failure
        // the test still goes on to its own checks.
        PlayerAI& me = Player("white");
        if (tip == 4) {
            EmptyHand(me);
            for (const char* island : {"ZOKI", "WEPO", "LIRA", "NUFA", "RONI"}) {
                if (me.NrOfCards() < 5)
                    Give(me, island);
            }
            // The hand already holds five cards when this one is drawn from the deck. The discard
            // pile then holds at least one card, and its cards are what tip 4 makes flash.
            Game().CardTouched(&Game().Deck->DrawCard()->Object(), false);
        } else if (tip == 5) {
            // These are the two bridges of PELU. Each is taken with a fresh PELU card, and holding
            // both conquers the island.
            for (const char* bridge : {"PELUDUDA", "PELUTAVA"}) {
                SelectNew(me, "PELU");
                Game().HighlightTouched(&Bridge(bridge).GetHighlight()->Object(), false);
            }
        } else {
            PlayerAI& other = Player("black");
            // Black is the current player only while its stick is laid; white gets the turn back
            // before it touches anything. White then selects a card for each end of the bridge,
            // and touching the occupied bridge destroys it, which leaves it in the state kSleep.
            Game().CurrentPlayer = &other;
            Game().OtherPlayer = &me;
            Bridge("KIMOMAKO").ShowStick(kBlack, true);
            Game().CurrentPlayer = &me;
            Game().OtherPlayer = &other;
            SelectNew(me, "KIMO");
            SelectNew(me, "MAKO");
            Game().HighlightTouched(&Bridge("KIMOMAKO").GetHighlight()->Object(), false);
            ASSERT_EQ(Bridge("KIMOMAKO").State, kSleep);
        }
    }
};

TEST_P(LaterTips, ShowAtTheirMomentOnlyAfterTheFirstFour) {
    const LaterTipCase& c = GetParam();
    Begin();
    StartMatch();
    MarkShown(c.shownBefore);
    Cause(c.tip);
    RunFor(0.5);
    const bool due = c.shownBefore == 4;
    EXPECT_EQ(Tips().TipStatus[static_cast<size_t>(c.tip)], due ? "1" : "0");
    EXPECT_EQ(DialogShown(), due);
    if (due && c.tip == 4) {
        ASSERT_GT(Game().Discarded->NrOfCards(), 0);
        for (CardAI* card : CardsOf(Game().Discarded->Object()))
            EXPECT_TRUE(Flashing(card->Object()));
    }
    if (due && c.tip == 5) {
        EXPECT_TRUE(Flashing(Island("PELU").Object()));
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, LaterTips,
                         ::testing::Values(LaterTipCase{"FullHand", 4, 4},
                                           LaterTipCase{"FullHandTooEarly", 4, 3},
                                           LaterTipCase{"ConqueredIsland", 5, 4},
                                           LaterTipCase{"ConqueredIslandTooEarly", 5, 3},
                                           LaterTipCase{"DestroyedBridge", 6, 4},
                                           LaterTipCase{"DestroyedBridgeTooEarly", 6, 3}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TipMoments, TheIslandTipNeedsAnIslandHeldByWhite) {
    Begin();
    StartMatch();
    MarkShown(4);
    Island("ZOKI").Highlight(kBlack, false);
    Tips().CheckTip(5);
    RunFor(0.1);
    EXPECT_EQ(Tips().TipStatus[5], "0");
    // No second CheckTip follows: the change of holder to white is enough to bring the tip.
    Island("ZOKI").Highlight(kWhite, false);
    RunFor(0.1);
    EXPECT_EQ(Tips().TipStatus[5], "1");
    EXPECT_TRUE(Flashing(Island("ZOKI").Object()));
}

// Without tips wanted, or in a two-player match, nothing shows and nothing is stored.
struct NoTipsCase {
    const char* name;
    bool showTips;
    GameMode mode;
};

class NoTips : public TipsFixture, public ::testing::WithParamInterface<NoTipsCase> {};

TEST_P(NoTips, ShowNothingAndStoreNothing) {
    Begin();
    StartMatch();
    // Both values are set after the match has started, so they also have to stop the first tip
    // that the match brings by itself. The twenty seconds below reach well past its usual moment
    // at about nine.
    Game().ShowTips = GetParam().showTips;
    Game().Mode = GetParam().mode;
    for (int tip = 0; tip < TipsAI::kNrTips; ++tip)
        Tips().CheckTip(tip);
    RunFor(20);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Tips().TipStatus, std::vector<std::string>(TipsAI::kNrEntries, "0"));
    EXPECT_FALSE(game.GetSettings().Has("TipStatus"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoTips,
    ::testing::Values(NoTipsCase{"TipsSwitchedOff", false, GameMode::SinglePlayer},
                      NoTipsCase{"TwoPlayerMatch", true, GameMode::MultiPlayer},
                      NoTipsCase{"NoMatch", true, GameMode::None}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TipMoments, SwitchingTipsOffDuringTheFirstTipsWaitKeepsItAway) {
    Begin();
    StartMatch();
    // Seven seconds lies before the first tip's moment at about nine, so the wish is withdrawn
    // while the tip is still to come. Its entry stays "0", so the tip is not used up.
    RunUntilMatchTime(7);
    Game().ToggleTips();
    RunUntilMatchTime(20);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Tips().TipStatus[0], "0");
}

TEST_F(TipMoments, LeavingTheMatchBeforeTheFirstTipKeepsItForTheNextMatch) {
    Begin();
    StartMatch();
    RunUntilMatchTime(7);
    Game().ReturnToMenus();
    RunUntilMatchTime(20);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Tips().TipStatus[0], "0");
}

// A "Tips" setting from an earlier run decides whether tips are wanted.
struct StoredWishCase {
    const char* name;
    bool stored;
    // Ignored when `stored` is false. Zero alone switches tips off; the value 2 counts as wanting
    // them, just as 1 does.
    int32_t value;
    bool wanted;
};

class StoredWish : public TipsFixture, public ::testing::WithParamInterface<StoredWishCase> {};

TEST_P(StoredWish, DecidesShowTips) {
    const StoredWishCase& c = GetParam();
    Begin([&c](Settings& s) {
        if (c.stored)
            s.SetInt("Tips", c.value);
    });
    EXPECT_EQ(Game().ShowTips, c.wanted);
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredWish,
                         ::testing::Values(StoredWishCase{"Absent", false, 0, true},
                                           StoredWishCase{"One", true, 1, true},
                                           StoredWishCase{"Zero", true, 0, false},
                                           StoredWishCase{"Two", true, 2, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TipMoments, ATipsSettingStoredAsTextIsReportedAndLeavesTipsOn) {
    // Made before Begin, because the setting is read, and the warning written, while the scene
    // starts.
    LogRecorder log;
    Begin([](Settings& s) { s.SetString("Tips", "yes"); });
    EXPECT_TRUE(Game().ShowTips);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

// Stored progress, damaged or not, as the next start reads it.
struct StoredProgressCase {
    const char* name;
    std::string stored;
    std::string read;
    bool damaged;
};

class StoredProgress : public TipsFixture,
                       public ::testing::WithParamInterface<StoredProgressCase> {};

TEST_P(StoredProgress, IsReadEntryForEntryAndDamageIsReportedOnce) {
    const StoredProgressCase& c = GetParam();
    LogRecorder log;
    Begin([&c](Settings& s) { s.SetString("TipStatus", c.stored); });
    std::string read;
    for (const std::string& entry : Tips().TipStatus)
        read += (read.empty() ? "" : ",") + entry;
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(log.Warnings().size(), c.damaged ? 1u : 0u);
    if (c.damaged) {
        EXPECT_NE(log.Warnings()[0].find(c.stored), std::string::npos) << log.Warnings()[0];
    }
    // The stored text stays as it was until a tip is shown; nothing is lost by reading it.
    EXPECT_EQ(Stored(), c.stored);
}

// A short list is filled up with "0": "1,1" reads as two shown tips and 25 others. A strange entry
// counts as "0" without disturbing those after it, and of the 29 entries in "TooLong" the first 27
// are kept.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoredProgress,
    ::testing::Values(StoredProgressCase{"Whole", Progress(3), Progress(3), false},
                      StoredProgressCase{"Short", "1,1", Progress(2), true},
                      StoredProgressCase{"Empty", "", Progress(0), true},
                      StoredProgressCase{"StrangeEntry", Padded("1,x,1", 3), Padded("1,0,1", 3),
                                         true},
                      StoredProgressCase{"TooLong", Progress(27) + ",1,1", Progress(27), true}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TipMoments, AShortStoredProgressIsCompletedWhenTheNextTipIsShown) {
    LogRecorder log;
    Begin([](Settings& s) { s.SetString("TipStatus", "1,1"); });
    StartMatch();
    // Showing tip 2 writes the full list of 27 entries, so the stored "1,1" becomes three "1"
    // followed by 24 "0".
    Tips().CheckTip(2);
    RunFor(0.1);
    EXPECT_EQ(Stored(), Progress(3));
}

TEST_F(TipMoments, AProgressStoredAsANumberIsReportedAndCountsAsNothingShown) {
    LogRecorder log;
    Begin([](Settings& s) { s.SetInt("TipStatus", 1); });
    EXPECT_EQ(Tips().TipStatus, std::vector<std::string>(TipsAI::kNrEntries, "0"));
    EXPECT_EQ(log.Warnings().size(), 1u);
    StartMatch();
    // These six seconds count from the return of StartMatch, whereas RunUntilMatchTime counts from
    // before it.
    RunFor(6);
    EXPECT_TRUE(DialogShown()) << "the game plays on, with its first tip";
}

TEST_F(TipMoments, ResettingTheTipsBringsTheFirstTipBack) {
    Begin();
    StartMatch();
    RunFor(6);
    ASSERT_EQ(Tips().TipStatus[0], "1");
    Game().ReturnToMenus();
    Tips().ResetTips();
    EXPECT_FALSE(game.GetSettings().Has("TipStatus"));
    EXPECT_EQ(Tips().TipStatus, std::vector<std::string>(TipsAI::kNrEntries, "0"));
    StartMatch();
    RunFor(6);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Stored(), Progress(1));
}

TEST_F(TipMoments, AShownTipIsNotShownAgain) {
    Begin([](Settings& s) { s.SetString("TipStatus", Progress(1)); });
    StartMatch();
    RunFor(10);
    EXPECT_FALSE(DialogShown());
}

TEST_F(TipMoments, HidingAllClosesTheDialogAndEndsTheFlashingOutsideTwoPlayerMatches) {
    Begin();
    StartMatch();
    RunFor(6);
    ASSERT_TRUE(DialogShown());
    ASSERT_FALSE(FlashingObjects().empty());

    // The mode is changed under an open tip, so the same dialog and flashing serve for both
    // halves: HideAll leaves them alone in a two-player match and clears them once the mode is
    // back.
    Game().Mode = GameMode::MultiPlayer;
    Tips().HideAll();
    EXPECT_TRUE(DialogShown());
    EXPECT_FALSE(FlashingObjects().empty());

    Game().Mode = GameMode::SinglePlayer;
    Tips().HideAll();
    RunFor(1);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(FlashingObjects().empty());
    EXPECT_FALSE(Game().Paused);
}

TEST_F(TipMoments, OpeningTheTitleMenuHidesTheTip) {
    Begin();
    StartMatch();
    RunUntilMatchTime(10);
    ASSERT_TRUE(DialogShown());
    Game().DialogTitle->Show();
    RunFor(1);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(FlashingObjects().empty());
}

TEST_F(TipMoments, TheOptionsResetBringsTheTipsBackAtOnce) {
    Begin([](Settings& s) { s.SetString("TipStatus", Progress(7)); });
    // The reset has to clear both the stored setting and the list already read into the running
    // game. Otherwise the seven tips would stay marked as shown until the next start.
    ResetTips(Game());
    EXPECT_FALSE(game.GetSettings().Has("TipStatus"));
    EXPECT_EQ(Tips().TipStatus, std::vector<std::string>(TipsAI::kNrEntries, "0"));
    StartMatch();
    RunUntilMatchTime(10);
    EXPECT_TRUE(DialogShown());
}

TEST_F(TipMoments, TheCloseButtonHidesTheTip) {
    Begin();
    StartMatch();
    RunFor(6);
    ASSERT_TRUE(DialogShown());
    auto* close =
        Object("DialogTip").Find("Container/Panel/ButtonCloseTip")->GetComponent<Button>();
    ASSERT_TRUE(game.Press(*close));
    // The dialog gets a second to go away before its state is read.
    RunFor(1);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(FlashingObjects().empty());
}

}  // namespace
}  // namespace pelumo::test
