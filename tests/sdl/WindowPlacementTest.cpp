// Where the window opens and how the game's screen fits it: the largest window of the game's
// shape on the display, the place the player left it at when it still fits, and a tall screen
// for a tall window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frontend/headless/LogRecorder.h"
#include "frontend/sdl/WindowPlacement.h"
#include "platform/MemorySettings.h"
#include "platform/Screen.h"

namespace pelumo {
namespace {}  // namespace

// Checks the arithmetic that places the window and picks the logical screen, without opening a
// window. One table of cases feeds a usable area and a frame to FittedPlace, then asks FitsOn
// whether the result with its frame still lies inside that area; another feeds window sizes to
// LogicalScreenFor. The remembered place makes a round trip through a MemorySettings, written by
// StorePlace and read by StoredPlace.
void PrintTo(const WindowPlace& p, std::ostream* out) {
    *out << p.x << "," << p.y << " " << p.width << "x" << p.height;
}
// gtest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of the
// type it prints; inside the unnamed namespace below it would not be found for this type.
void PrintTo(const ScreenSize& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

namespace {

struct FitCase {
    const char* name;
    // The fitted place leaves the frame out: with 30 pixels of title bar, a usable area starting
    // at y 27 gives a window at y 57.
    WindowPlace usable, fitted;
    // The desktop's frame around the window (none: a window without one).
    WindowFrame frame{};
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class FittedPlaceTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedPlaceTest, IsTheLargestWindowOfTheGamesShapeCentredInTheUsableArea) {
    const FitCase& c = GetParam();
    WindowPlace fitted = FittedPlace(c.usable, c.frame);
    EXPECT_EQ(fitted, c.fitted) << fitted.x << "," << fitted.y << " " << fitted.width << "x"
                                << fitted.height;
    // Grows the window by its frame on all four sides. In the title bar case y 57 and height 1023
    // become 27 and 1053, exactly the usable height.
    const WindowPlace framed{fitted.x - c.frame.left, fitted.y - c.frame.top,
                             fitted.width + c.frame.left + c.frame.right,
                             fitted.height + c.frame.top + c.frame.bottom};
    EXPECT_TRUE(FitsOn(framed, {c.usable}))
        << "nothing of the window and its title bar is off the screen";
}

// The shape is 1136 to 640, turned upright for a portrait area, and fractions are dropped: a
// height of 1053 gives a width of 1869.07, kept as 1869, and half of the 51 pixels left over puts
// x at 25.
INSTANTIATE_TEST_SUITE_P(
    Displays, FittedPlaceTest,
    ::testing::Values(
        FitCase{"TheGamesOwnSize", {0, 0, 1136, 640}, {0, 0, 1136, 640}},
        FitCase{"AFourByThreeScreen", {0, 0, 800, 600}, {0, 75, 800, 450}},
        // A desktop with a panel along its top: the window keeps below it.
        FitCase{"AFullHdDesktopWithAPanel", {0, 27, 1920, 1053}, {25, 27, 1869, 1053}},
        // The title bar and the borders stay on the display with the window.
        FitCase{"AFullHdDesktopWithAPanelAndATitleBar",
                {0, 27, 1920, 1053},
                {52, 57, 1815, 1023},
                {30, 0, 0, 0}},
        FitCase{"AFramedWindowOnAFourByThreeScreen",
                {0, 0, 800, 600},
                {4, 89, 792, 446},
                {28, 4, 4, 4}},
        FitCase{"APortraitPhone", {0, 0, 720, 1280}, {0, 1, 720, 1278}},
        FitCase{"APortraitScreenBesideAnother", {1920, 0, 1080, 1900}, {1925, 0, 1070, 1900}}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

TEST(WindowPlacement, AStoredPlaceIsUsedOnlyWhileItFitsADisplay) {
    const std::vector<WindowPlace> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    EXPECT_TRUE(FitsOn({100, 100, 1136, 640}, displays));
    EXPECT_TRUE(FitsOn({2000, 50, 1136, 640}, displays)) << "on the second display";
    // The window runs from x 1500 to 2636 over the seam at 1920, so no single display holds all of
    // it.
    EXPECT_FALSE(FitsOn({1500, 100, 1136, 640}, displays)) << "across both";
    EXPECT_FALSE(FitsOn({-50, 0, 1136, 640}, displays));
    EXPECT_FALSE(FitsOn({100, 100, 1136, 640}, {})) << "no display known";
}

TEST(WindowPlacement, ThePlaceIsStoredAndReadBackAndADamagedOneIsIgnored) {
    MemorySettings settings;
    EXPECT_FALSE(StoredPlace(settings).has_value());
    StorePlace(settings, {40, 60, 1200, 676});
    ASSERT_TRUE(StoredPlace(settings).has_value());
    // The parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(*StoredPlace(settings), (WindowPlace{40, 60, 1200, 676}));

    LogRecorder log;
    settings.SetInt("WindowWidth", 3);
    EXPECT_FALSE(StoredPlace(settings).has_value());
    EXPECT_TRUE(log.Mentions("too small")) << "a damaged size is reported";
    settings.SetString("WindowHeight", "tall");
    EXPECT_FALSE(StoredPlace(settings).has_value());
}

struct ScreenCase {
    const char* name;
    int width, height;
    ScreenSize logical;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class LogicalScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LogicalScreenTest, AWideWindowShowsTheGamesScreenAndATallOneATallScreen) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(LogicalScreenFor(c.width, c.height), c.logical);
}

// A tall window keeps the width at 640 and stretches the height to the nearest pixel: 720 by 1280
// gives 1137.8, so 1138, and 1200 by 1600 gives 853.3, so 853. A square window still counts as
// wide, and a size of zero gets the wide screen.
INSTANTIATE_TEST_SUITE_P(Windows, LogicalScreenTest,
                         ::testing::Values(ScreenCase{"Wide", 1920, 1080, {1136, 640}},
                                           ScreenCase{"FourByThree", 800, 600, {1136, 640}},
                                           ScreenCase{"Square", 800, 800, {1136, 640}},
                                           ScreenCase{"TallPhone", 720, 1280, {640, 1138}},
                                           ScreenCase{"TallTablet", 1200, 1600, {640, 853}},
                                           ScreenCase{"NoWindowYet", 0, 0, {1136, 640}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace pelumo
