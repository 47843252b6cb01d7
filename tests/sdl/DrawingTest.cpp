// What the renderer puts on the screen: cards where the camera projects them, culled backs,
// plain boxes for missing art, panel transparency and clipping, the fade, cached textures and
// screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SdlTestTable.h"
#include "frontend/headless/LogRecorder.h"
#include "frontend/sdl/WidgetLook.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "sdl/DemoTable.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

// The colour behind everything.
bool IsBackground(SDL_Color c) {
    // The channels are Uint8 but are promoted to int before the subtraction, so a darker pixel
    // gives a negative difference, not a wrapped one. Up to 2 steps off (18, 58, 72) per channel
    // still counts: a red of 20 passes, 21 does not.
    return std::abs(c.r - 18) < 3 && std::abs(c.g - 58) < 3 && std::abs(c.b - 72) < 3;
}

// From height 8, tilted 50 degrees down, the view axis meets the table plane about 8 / tan 50 =
// 6.7 units ahead, near z = 0.7. Cards placed around the origin therefore show near the middle of
// the screen.
GameObject& AddCamera(Scene& scene) {
    GameObject& cam = scene.Create("Main Camera");
    cam.GetTransform().SetLocalPosition({0, 8, -6});
    cam.GetTransform().SetLocalEulerAngles({50, 0, 0});
    cam.AddComponent<Camera>();
    return cam;
}

// Returns the quad, not its object, so that a test can still change its colour or sides before the
// first frame is drawn.
Quad3D& AddCard(Scene& scene, const std::string& picture, const Vec3& at, const Vec3& angles) {
    GameObject& card = scene.Create("Card");
    card.GetTransform().SetLocalPosition(at);
    card.GetTransform().SetLocalEulerAngles(angles);
    auto& quad = card.AddComponent<Quad3D>();
    quad.picture = picture;
    quad.width = 1.2f;
    quad.length = 1.68f;
    return quad;
}

// Dereferences the main camera unchecked, so AddCamera must have run first. The depth in p.z is
// dropped.
Vec2 Projected(Engine& engine, const GameObject& o) {
    Vec3 p = engine.MainCamera()->WorldToScreen(o.GetTransform().Position());
    return {p.x, p.y};
}

struct FacingCase {
    const char* name;
    Vec3 angles;
    bool doubleSided;
    bool drawn;
};

class FacingTest : public ::testing::TestWithParam<FacingCase> {};

TEST_P(FacingTest, AQuadShowsOnlyFromTheSideItFacesUnlessDoubleSided) {
    const FacingCase& c = GetParam();
    // 1.5 times 1136 by 640 in both directions, so this case also covers an output larger than the
    // logical screen.
    SdlTestTable t(1704, 960);
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    AddCamera(scene);
    Quad3D& quad = AddCard(scene, "cards/back", {0.5f, 0.1f, 0.5f}, c.angles);
    quad.doubleSided = c.doubleSided;
    t.engine->Start();
    t.Step();
    Vec2 at = Projected(*t.engine, quad.Object());
    EXPECT_EQ(!IsBackground(t.PixelAt(at.x, at.y)), c.drawn) << c.name;
    // Must hold in every case: a frame filled with one wrong colour would otherwise pass as a
    // drawn card.
    EXPECT_TRUE(IsBackground(t.PixelAt(at.x + 300, at.y))) << "nothing beside the card";
    // A culled quad must not be counted either, so the count tells culling apart from a quad
    // painted in the background's colour.
    EXPECT_EQ(t.renderer->Counts().quads, c.drawn ? 1 : 0);
}

// Half a turn about z swaps the quad's upper and lower sides, while a turn about y only spins it
// in its own plane and leaves the same side up.
INSTANTIATE_TEST_SUITE_P(
    Sides, FacingTest,
    ::testing::Values(FacingCase{"lying face down", {0, 0, 0}, false, true},
                      FacingCase{"turned over", {0, 0, 180}, false, false},
                      FacingCase{"turned over, double-sided", {0, 0, 180}, true, true},
                      FacingCase{"fanned about y", {0, 35, 0}, false, true}),
    test::NamedCase());

TEST(DrawingTest, MissingArtIsLoggedOnceAndDrawnAsAPlainBox) {
    // Declared outside the inner block so that it outlives the table and also holds warnings
    // logged while the table is torn down.
    LogRecorder log;
    {
        SdlTestTable t;
        ASSERT_TRUE(t.Ok());
        Scene& scene = t.engine->GetScene();
        AddCamera(scene);
        Quad3D& quad = AddCard(scene, "islands/NOWHERE", {0, 0.1f, 0}, {0, 0, 0});
        t.engine->Start();
        // Several frames, because a warning repeated on each draw would show up only from the
        // second one on.
        for (int i = 0; i < 5; ++i)
            t.Step();
        Vec2 at = Projected(*t.engine, quad.Object());
        EXPECT_FALSE(IsBackground(t.PixelAt(at.x, at.y)));
    }
    size_t mentions = 0;
    for (const std::string& w : log.Warnings())
        mentions += w.find("NOWHERE") != std::string::npos ? 1 : 0;
    EXPECT_EQ(mentions, 1u);
}

TEST(DrawingTest, TheFarCardIsCoveredByTheNearOneAboveIt) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    AddCamera(scene);
    // The big sea is drawn first although its centre is nearer the camera than the card.
    GameObject& sea = scene.Create("Sea");
    auto& water = sea.AddComponent<Quad3D>();
    water.picture = "board/sea";
    water.width = 40;
    water.length = 30;
    water.color = {0, 0, 1, 1};
    // Seen from (0, 8, -6), the sea's centre is 10 units away and this card about 12.7. Sorting by
    // centre distance alone would paint the sea over the card.
    Quad3D& card = AddCard(scene, "nothing/card", {0, 0.1f, 4}, {0, 0, 0});
    card.color = {1, 0, 0, 1};
    t.engine->Start();
    t.Step();
    Vec2 at = Projected(*t.engine, card.Object());
    SDL_Color c = t.PixelAt(at.x, at.y);
    EXPECT_GT(c.r, 100) << "the card lies on the sea";
    EXPECT_LT(c.b, 60);
}

struct PanelCase {
    const char* name;
    float alpha;
    bool clip;
    bool centreDrawn, edgeDrawn;
};

class PanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelTest, PanelAlphaAndClippingReachTheirWidgets) {
    const PanelCase& c = GetParam();
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    GameObject& ui = scene.Create("UI Root (2D)");
    GameObject& dialog = scene.Create("Dialog", &ui);
    auto& panel = dialog.AddComponent<Panel>();
    panel.alpha = c.alpha;
    panel.clip = c.clip;
    panel.clipSize = {200, 200};
    auto& sprite = scene.Create("Back", &dialog).AddComponent<Sprite>();
    sprite.spriteName = "nothing/here";  // a plain box fills its whole rectangle
    sprite.width = 400;
    sprite.height = 300;
    t.engine->Start();
    t.Step();
    EXPECT_EQ(!IsBackground(t.PixelAt(568, 320)), c.centreDrawn) << c.name;
    // The sprite reaches 200 to the right of the centre and the clip area only 100, so a point at
    // 150 is inside the one and outside the other.
    EXPECT_EQ(!IsBackground(t.PixelAt(568 + 150, 320)), c.edgeDrawn) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTest,
                         ::testing::Values(PanelCase{"opaque", 1, false, true, true},
                                           PanelCase{"faded out", 0, false, false, false},
                                           PanelCase{"clipped", 1, true, true, false}),
                         test::NamedCase());

TEST(DrawingTest, AButtonUnderThePointerGrowsAndNamesItsKey) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    GameObject& ui = scene.Create("UI Root (2D)");
    GameObject& end = scene.Create("ButtonEndTurn", &ui);
    end.GetTransform().SetLocalPosition({0, -200, 0});
    auto& button = end.AddComponent<Button>();
    button.width = 160, button.height = 60;
    button.hint = "Space / Enter";
    auto& face = scene.Create("Face", &end).AddComponent<Sprite>();
    face.spriteName = "ui/button", face.width = 160, face.height = 60;
    t.engine->Start();
    // The button's centre is at (568, 520); its name plate would stand below it, from y 554.
    auto plateBelow = [&] {
        SDL_Color c = t.PixelAt(568, 556);
        return std::abs(c.r - 20) < 6 && std::abs(c.g - 49) < 6 && std::abs(c.b - 61) < 6;
    };
    auto edgeCovered = [&] { return !IsBackground(t.PixelAt(568 + 82, 520)); };
    t.engine->Input().pointer = {100, 100};
    t.Step();
    EXPECT_FALSE(plateBelow());
    EXPECT_FALSE(edgeCovered()) << "a resting button keeps its size";
    t.engine->Input().pointer = {568, 520};
    t.Step();
    EXPECT_TRUE(plateBelow());
    EXPECT_TRUE(edgeCovered()) << "the button grows under the pointer";
    button.SetEnabled(false);
    t.Step();
    EXPECT_FALSE(plateBelow()) << "a button that cannot be pressed names no key";
}

TEST(DrawingTest, TheFaderCoversEverything) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    BuildDemoTable(*t.engine);
    t.engine->Start();
    // The result is dereferenced unchecked, so the demo table must contain a ScreenFader.
    t.engine->GetScene().FindObjectOfType<ScreenFader>()->color = {0, 0, 0, 1};
    t.Step();
    for (Vec2 p : {Vec2{10, 10}, Vec2{568, 320}, Vec2{1000, 600}}) {
        SDL_Color c = t.PixelAt(p.x, p.y);
        EXPECT_LT(c.r + c.g + c.b, 6);
    }
}

TEST(DrawingTest, FramesAfterTheFirstReuseTheirTexturesAndText) {
    SdlTestTable t(1704, 960);
    ASSERT_TRUE(t.Ok());
    BuildDemoTable(*t.engine);
    t.engine->Start();
    t.Step();
    t.Step();
    uint64_t pictures = t.renderer->Pictures().Rasterised();
    uint64_t texts = t.renderer->Texts().TexturesMade();
    // Without these two checks, a renderer that made nothing at all would pass the comparisons
    // below.
    EXPECT_GT(pictures, 0u);
    EXPECT_GT(texts, 0u);
    for (int i = 0; i < 30; ++i)
        t.Step();
    EXPECT_EQ(t.renderer->Pictures().Rasterised(), pictures);
    EXPECT_EQ(t.renderer->Texts().TexturesMade(), texts);
    const DrawCounts& counts = t.renderer->Counts();
    // Lower bounds, so that adding objects to the demo table does not break the test.
    EXPECT_GE(counts.quads, 10);
    EXPECT_GE(counts.labels3d, 6);
    EXPECT_GE(counts.outlines, 1);
    EXPECT_GE(counts.widgets, 4);
}

TEST(DrawingTest, ScreenshotsHoldTheWholeOutput) {
    SdlTestTable t(1704, 960);
    ASSERT_TRUE(t.Ok());
    BuildDemoTable(*t.engine);
    t.engine->Start();
    // The writer runs later, inside Screenshot, and holds t by reference. It draws a fresh frame
    // before saving because SDL does not promise to keep the back buffer after a present.
    t.device.SetScreenshotWriter([&](const std::string& path) {
        t.renderer->Draw(*t.engine);
        return t.window->SavePng(path);
    });
    t.Step();
    // The process id keeps test runs in parallel from writing to the same file.
    std::string path = ::testing::TempDir() + "pelumo-shot-" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(t.device.Screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // The picture must have the output's size, not the logical 1136 by 640.
    EXPECT_EQ(shot->w, 1704);
    EXPECT_EQ(shot->h, 960);
    SDL_FreeSurface(shot);
    std::remove(path.c_str());
    // The folder does not exist, so the failed save has to travel back through the writer's return
    // value.
    EXPECT_FALSE(t.device.Screenshot("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace pelumo

namespace pelumo {
namespace {

// A button's hint stands below it, clear of the dialog's lines above; in a bottom corner it
// stands to the button's left; a place on the table has its hint above it; a card of the hand
// has it at its side, clear of the board's names just above the hand.
TEST(KeyHint, StandsBelowAButtonBesideOneInACornerAboveAPlaceAndBesideAHandCard) {
    const Vec2 screen{1136, 640};
    const Vec2 text{110, 16};
    struct Case {
        const char* what;
        Vec2 centre, size;
        bool button;
        Vec2 expected;
        bool atSide = false;
    };
    for (const Case& c : {
             // The round score's Next, below "Winner".
             Case{"dialog button", {568, 500}, {200, 62}, true, {513, 538}},
             // End turn in the bottom right corner: beside it, not over the open cards above.
             Case{"corner button", {1068, 570}, {112, 112}, true, {888, 562}},
             // A lit bridge: above it, or below when it is at the top.
             Case{"place", {568, 300}, {40, 40}, false, {513, 250}},
             Case{"place at the top", {568, 20}, {40, 40}, false, {513, 47}},
             // A card of the hand: to its right at its middle, or to its left by the edge.
             Case{"hand card", {568, 560}, {110, 150}, false, {637, 552}, true},
             Case{"hand card by the right edge", {1030, 560}, {110, 150}, false, {851, 552}, true},
         }) {
        const Vec2 at = KeyHintPlace(c.centre, c.size, text, 7, screen, c.button, c.atSide);
        EXPECT_NEAR(at.x, c.expected.x, 0.5f) << c.what;
        EXPECT_NEAR(at.y, c.expected.y, 0.5f) << c.what;
    }
}

}  // namespace
}  // namespace pelumo

namespace pelumo {
namespace {

// Returns which pixels of an art picture rasterised at `size` are drawn (alpha over a half), or
// nothing when the picture cannot be read.
std::vector<bool> DrawnPixels(const std::string& name, int size) {
    std::vector<bool> drawn;
    const std::string path = std::string(PELUMO_SOURCE_CONTENT_DIR) + "/art/" + name + ".svg";
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw)
        return drawn;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!loaded)
        return drawn;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return drawn;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            drawn.push_back(row[x * 4 + 3] > 128);
    }
    SDL_FreeSurface(rgba);
    return drawn;
}

// A player who cannot tell red from yellow still tells a bridge to destroy from a bridge to
// take: the two marks cover different parts of their square, not the same ring in two colours.
TEST(BridgeMarks, TheDestroyMarkDiffersFromTheOccupyRingInShape) {
    const std::vector<bool> occupy = DrawnPixels("board/highlight_yellow", 96);
    const std::vector<bool> destroy = DrawnPixels("board/highlight_red", 96);
    ASSERT_FALSE(occupy.empty());
    ASSERT_EQ(occupy.size(), destroy.size());
    size_t both = 0, either = 0, centre = 0;
    for (size_t i = 0; i < occupy.size(); ++i) {
        both += occupy[i] && destroy[i];
        either += occupy[i] || destroy[i];
    }
    // The middle of the mark, over the bridge itself: the destroy mark crosses it out.
    for (int y = 40; y < 56; ++y) {
        for (int x = 40; x < 56; ++x) {
            const size_t i = static_cast<size_t>(y) * 96 + static_cast<size_t>(x);
            EXPECT_FALSE(occupy[i]) << "the occupy ring leaves its middle free";
            centre += destroy[i];
        }
    }
    ASSERT_GT(either, 0u);
    EXPECT_LT(static_cast<double>(both) / static_cast<double>(either), 0.4)
        << "the two marks cover mostly the same pixels";
    EXPECT_GT(centre, 100u) << "the destroy mark has its cross in the middle";
}

}  // namespace
}  // namespace pelumo
