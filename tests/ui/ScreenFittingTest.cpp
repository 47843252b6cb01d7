// The small interface pieces: the two match buttons that pauses disable, the scrolling panel
// fitted to the playing area, the atlas chosen by quality, the links, and the debug overlay.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "board/BridgeAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/ButtonEndTurnAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"
#include "ui/ChangeTexture.h"
#include "ui/DialogDebugAI.h"
#include "ui/InfoAI.h"
#include "ui/OpenGDPR.h"
#include "ui/OpenURL.h"
#include "ui/StretchUIPanel.h"
#include "ui/UIRootAI.h"

namespace pelumo::test {
namespace {

// Exercises small interface parts in the running game: the pause-dependent buttons, panel
// clipping, atlas choice, web links and the debug overlay. A test changes one input, such as the
// quality, the language or a bridge's rating, triggers the component, and reads the effect from
// the scene or from the headless device, which records opened pages. The parameterised classes
// below derive from this one, so they share its game and its label lookup. Debug mode decides
// whether ratings reach the overlay, so the order of switching it and changing a rating matters.
class ScreenFitting : public MenusFixture {
  protected:
    // Each bridge's line is an object named after it, so PELUDUDA is looked up as InfoPELUDUDA.
    Label& InfoLabel(const std::string& bridge) {
        return *Object("Info" + bridge).GetComponent<Label>();
    }
};

TEST_F(ScreenFitting, APauseTaskGreysBothMatchButtonsUntilItsLastClose) {
    StartSinglePlayerMatch();
    UIRootAI& root = *Game().UIRoot;
    ASSERT_TRUE(root.ButtonEndTurn->IsEnabled());
    Game().AddPauseTask("one");
    // The second task has a different name, so removing the first leaves one open and the buttons
    // must stay disabled.
    Game().AddPauseTask("two");
    EXPECT_FALSE(root.ButtonEndTurn->IsEnabled());
    EXPECT_FALSE(root.ButtonMenu->IsEnabled());
    Game().RemovePauseTask("one");
    EXPECT_FALSE(root.ButtonMenu->IsEnabled());
    Game().RemovePauseTask("two");
    EXPECT_TRUE(root.ButtonEndTurn->IsEnabled());
    EXPECT_TRUE(root.ButtonMenu->IsEnabled());
}

TEST_F(ScreenFitting, TheRulesPanelClipsToThePlayingAreaAfterASecondWithoutScrollingMeanwhile) {
    StretchUIPanel& stretch = *Object("DialogTutorial").GetComponent<StretchUIPanel>();
    // The scene has started: the fitting waits out its second.
    EXPECT_FALSE(stretch._dragPanel->scrollEnabled);
    // Just past the one-second wait; the clip size and the scrolling are set only then.
    RunFor(1.1);
    // The playing area is the game's screen, whatever the fitting of the dialogs did meanwhile.
    EXPECT_FLOAT_EQ(stretch._panel->clipSize.x, 1136);
    EXPECT_FLOAT_EQ(stretch._panel->clipSize.y, 640);
    EXPECT_TRUE(stretch._dragPanel->scrollEnabled);
}

// A quality level and the forced-standard flag, with the atlas and raster scale they must lead to.
struct AtlasCase {
    const char* name;
    int32_t quality;
    bool forceStandard;
    const char* atlas;
    float rasterScale;
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class AtlasChoice : public ScreenFitting, public ::testing::WithParamInterface<AtlasCase> {};

TEST_P(AtlasChoice, FollowsTheQualityLevel) {
    auto& change = *Object("UI Root (2D)").GetComponent<ChangeTexture>();
    // Set first, because SetDeviceTexture chooses by the quality found at the time of the call.
    Game().Quality = GetParam().quality;
    change.SetDeviceTexture(GetParam().forceStandard);
    EXPECT_EQ(change.DeviceTexture, GetParam().atlas);
    auto* atlas = GetEngine().GetScene().FindObjectOfType<InterfaceAtlas>();
    // Stops before the pointer is used; the lines below check that the choice reached the atlas
    // object and not just the component's own field.
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->texture, GetParam().atlas);
    EXPECT_FLOAT_EQ(atlas->rasterScale, GetParam().rasterScale);
}

// Level 1 keeps the standard atlas at scale 1, levels 2 and 3 take the HD one at scale 2. The last
// row shows the flag winning over the level: quality 2 would give HD, but forced it gives the
// standard atlas at scale 1.
INSTANTIATE_TEST_SUITE_P(Levels, AtlasChoice,
                         ::testing::Values(AtlasCase{"DefaultQuality", 1, false, "Wooden Atlas", 1},
                                           AtlasCase{"Quality2", 2, false, "Wooden Atlas HD", 2},
                                           AtlasCase{"Quality3", 3, false, "Wooden Atlas HD", 2},
                                           AtlasCase{"ForcedStandardAtQuality2", 2, true,
                                                     "Wooden Atlas", 1}),
                         [](const auto& level) { return std::string(level.param.name); });

TEST_F(ScreenFitting, TheGameStartsOnTheStandardAtlas) {
    EXPECT_EQ(Object("UI Root (2D)").GetComponent<ChangeTexture>()->DeviceTexture, "Wooden Atlas");
}

// A language as the text system names it, and the page its shop button must open.
struct LinkCase {
    const char* language;
    const char* page;
};

class ShopLink : public ScreenFitting, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ShopLink, OpensThePageOfTheLanguage) {
    GetEngine().Text().SetLanguage(GetParam().language);
    Object("ButtonShop").GetComponent<OpenURL>()->Open();
    // Exactly one page may open; the assertion also guards the index below.
    ASSERT_EQ(game.Device().openedUrls.size(), 1u);
    EXPECT_EQ(game.Device().openedUrls[0], GetParam().page);
}

// French and German have pages of their own; the other three languages share the general shop
// page.
INSTANTIATE_TEST_SUITE_P(Languages, ShopLink,
                         ::testing::Values(LinkCase{"Français",
                                                    "https://pelumo.example/fr/editeur"},
                                           LinkCase{"Deutsch", "https://pelumo.example/de/verlag"},
                                           LinkCase{"English", "https://pelumo.example/shop"},
                                           LinkCase{"Nederlands", "https://pelumo.example/shop"},
                                           LinkCase{"Espanol", "https://pelumo.example/shop"}),
                         [](const auto& link) {
                             // Test names may hold only ASCII letters, digits and underscores, so
                             // the ç has to be replaced.
                             std::string name = link.param.language;
                             return name == "Français" ? std::string("Francais") : name;
                         });

TEST_F(ScreenFitting, ThePrivacyNoticeOpensItsLanguagesPageThroughTheAboutPage) {
    GetEngine().Text().SetLanguage("Deutsch");
    EXPECT_TRUE(game.Press(ButtonOf("DialogTitle", "ButtonAbout")));
    RunFor(1);
    EXPECT_TRUE(game.Press(ButtonOf("DialogAbout", "ButtonPrivacy")));
    ASSERT_EQ(game.Device().openedUrls.size(), 1u);
    EXPECT_EQ(game.Device().openedUrls[0], "https://pelumo.example/de/datenschutz");
}

TEST_F(ScreenFitting, APrivacyLinkThatIsNoWebAddressIsLoggedAndNotOpened) {
    // Gives the privacy link an address that is not a web page. Only the English column is filled.
    GetEngine().Text().LoadCsvText(
        "key,English,Nederlands,Deutsch,Français,Portuguese,Espanol\n"
        "PrivacyLink,file:///etc/passwd,,,,,\n");
    // Created before the click so that it is listening when the warning is written.
    LogRecorder warnings;
    // The handler sits on the button's Caption child, not on the button itself.
    Object("ButtonPrivacy").FindChild("Caption")->GetComponent<OpenGDPR>()->OnClick();
    EXPECT_TRUE(game.Device().openedUrls.empty());
    EXPECT_TRUE(warnings.Mentions("no web address"));
}

TEST_F(ScreenFitting, TheDebugOverlayHasALineForEveryBridgeAndStartsHidden) {
    DialogDebugAI& overlay = *Game().DialogDebug;
    // The overlay's lines are counted against the children of Bridges, so a bridge added to the
    // scene without a line makes this fail.
    EXPECT_EQ(overlay.Info.size(), GetEngine().GetScene().Find("Bridges")->Children().size());
    EXPECT_FALSE(overlay.Object().ActiveSelf());
}

struct RelevancyCase {
    const char* name;
    float relevancy;
    const char* text;
};

class InfoLine : public ScreenFitting, public ::testing::WithParamInterface<RelevancyCase> {};

TEST_P(InfoLine, ShowsTheRatingAsDecimalTextAndNothingForZero) {
    InfoAI& info = *Object("InfoPELUDUDA").GetComponent<InfoAI>();
    // Puts a number up first; otherwise the zero case would find an empty line without Show having
    // cleared it.
    info.Show(7);
    info.Show(GetParam().relevancy);
    EXPECT_EQ(InfoLabel("PELUDUDA").text, GetParam().text);
    // The badge behind the number shows with a number only.
    EXPECT_EQ(info.Badge->ActiveSelf(), GetParam().relevancy != 0);
}

// Whole numbers carry no decimal point, and the sign is kept. The fractions are exact in binary,
// so no rounding can creep into the text.
INSTANTIATE_TEST_SUITE_P(Ratings, InfoLine,
                         ::testing::Values(RelevancyCase{"Zero", 0, ""},
                                           RelevancyCase{"TwoAndAHalf", 2.5f, "2.5"},
                                           RelevancyCase{"Whole", 12, "12"},
                                           RelevancyCase{"Negative", -0.75f, "-0.75"}),
                         [](const auto& rating) { return std::string(rating.param.name); });

TEST_F(ScreenFitting, InDebugModeEveryChangeOfABridgesRatingReachesItsLine) {
    StartSinglePlayerMatch();
    Game().DebugModeOn = true;
    BridgeAI& bridge = Bridge("PELUDUDA");
    bridge.UpdateRelevancy(2.5f);
    EXPECT_EQ(InfoLabel("PELUDUDA").text, "2.5");
    // Showing a stick on the bridge also empties its rating line, without a separate call.
    bridge.ShowStick("white", false);
    EXPECT_EQ(InfoLabel("PELUDUDA").text, "");
    Bridge("PELUTAVA").UpdateRelevancy(4);
    // Makes sure there is text to clear, so that the check after ResetRelevancy proves something.
    ASSERT_EQ(InfoLabel("PELUTAVA").text, "4");
    Game().Rules->ResetRelevancy();
    EXPECT_EQ(InfoLabel("PELUTAVA").text, "");
}

TEST_F(ScreenFitting, WithDebugModeOffRatingChangesLeaveTheLinesAsTheyWere) {
    StartSinglePlayerMatch();
    Game().DebugModeOn = true;
    Bridge("PELUDUDA").UpdateRelevancy(3);
    // From here on the lines are no longer written: the rating goes from 3 to 2 and is then reset,
    // but the label keeps 3.
    Game().DebugModeOn = false;
    Bridge("PELUDUDA").UpdateRelevancy(2);
    Game().Rules->ResetRelevancy();
    EXPECT_EQ(InfoLabel("PELUDUDA").text, "3");
}

TEST_F(ScreenFitting, TheDebugKeyShowsTheOverlayWithTheCurrentRatingsAndHidesItAgain) {
    StartSinglePlayerMatch();
    // Rated while debug mode is off, so the line can only get 1.5 from the refresh that comes with
    // opening the overlay.
    Bridge("PELUDUDA").UpdateRelevancy(1.5f);
    game.PressDebugKey();
    EXPECT_TRUE(Game().DebugModeOn);
    EXPECT_TRUE(Object("DialogDebugInfo").ActiveSelf());
    EXPECT_EQ(InfoLabel("PELUDUDA").text, "1.5");
    game.PressDebugKey();
    EXPECT_FALSE(Game().DebugModeOn);
    EXPECT_FALSE(Object("DialogDebugInfo").ActiveSelf());
}

TEST_F(ScreenFitting, TheDebugKeyIsRefusedInATwoPlayerMatch) {
    StartSinglePlayerMatch();
    // Only the mode is changed in a running match, so the refusal must come from the mode and not
    // from a missing match.
    Game().Mode = GameMode::MultiPlayer;
    game.PressDebugKey();
    EXPECT_FALSE(Game().DebugModeOn);
    EXPECT_FALSE(Object("DialogDebugInfo").ActiveSelf());
}

TEST_F(ScreenFitting, InDebugModeTheComputerMovesOnlyWhenTheStepButtonIsPressed) {
    StartSinglePlayerMatch();
    game.PressDebugKey();
    Game().ButtonEndTurn->EndTurn();
    // Plenty of time for a computer that moved by itself; black still being on turn shows that it
    // waits for the step button.
    RunFor(20);
    ASSERT_EQ(Game().CurrentPlayer->Color, "black");
    // Black's turn may take several steps, so the loop presses until white is on turn again. The
    // limit of ten keeps a stuck turn from looping for ever.
    for (int press = 0; press < 10 && Game().CurrentPlayer->Color == "black"; ++press) {
        EXPECT_TRUE(game.Press(ButtonOf("DialogDebugInfo", "ButtonStep")));
        // Lets one step play out before the turn is looked at again.
        RunFor(10);
    }
    EXPECT_EQ(Game().CurrentPlayer->Color, "white");
}

}  // namespace
}  // namespace pelumo::test
