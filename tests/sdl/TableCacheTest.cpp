// The cached still part of the table: a card that leaves its resting place leaves no trace in
// the cache, whether the whole cache is redrawn or rebuilt from its base; under a screen that
// hides it, the table is neither drawn nor kept, and shows as it is now when uncovered.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SdlTestTable.h"
#include "platform/Camera.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo {
namespace {

Vec2 ScreenOf(Engine& engine, const Vec3& at) {
    Vec3 p = engine.MainCamera()->WorldToScreen(at);
    return {p.x, p.y};
}

bool IsRed(SDL_Color c) {
    return c.r > 100 && c.b < 60;
}

// A sea, a red card on it at `place` and the camera above them.
GameObject& BuildCardOnSea(Scene& scene, const Vec3& place) {
    GameObject& cam = scene.Create("Main Camera");
    cam.GetTransform().SetLocalPosition({0, 8, -6});
    cam.GetTransform().SetLocalEulerAngles({50, 0, 0});
    cam.AddComponent<Camera>();
    auto& sea = scene.Create("Sea").AddComponent<Quad3D>();
    sea.width = 40, sea.length = 30, sea.color = {0, 0, 1, 1};
    GameObject& card = scene.Create("Card");
    auto& quad = card.AddComponent<Quad3D>();
    quad.width = 1.2f, quad.length = 1.68f, quad.color = {1, 0, 0, 1};
    card.GetTransform().SetLocalPosition(place);
    return card;
}

TEST(TableCacheTest, AMovedCardShowsOnlyWhereItIsNow) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    GameObject& card = BuildCardOnSea(scene, {-3, 0.1f, 4});
    auto& other = scene.Create("Other").AddComponent<Quad3D>();
    other.Object().GetTransform().SetLocalPosition({3, 0.2f, 4});
    other.width = 1.2f, other.length = 1.68f, other.color = {0, 1, 0, 1};
    t.engine->Start();

    // Each place: the card rests there a while, so the cache holds it, then moves on.
    const Vec3 places[] = {{-3, 0.1f, 4}, {0, 0.1f, 4}, {-3, 0.1f, 4}, {0, 0.1f, 2}};
    for (size_t i = 0; i < std::size(places); ++i) {
        card.GetTransform().SetLocalPosition(places[i]);
        for (int frame = 0; frame < 5; ++frame)
            t.Step();
        Vec2 now = ScreenOf(*t.engine, places[i]);
        EXPECT_TRUE(IsRed(t.PixelAt(now.x, now.y))) << "place " << i;
        if (i > 0) {
            Vec2 before = ScreenOf(*t.engine, places[i - 1]);
            EXPECT_FALSE(IsRed(t.PixelAt(before.x, before.y))) << "trace left at place " << i - 1;
        }
    }
}

TEST(TableCacheTest, ATableAtRestIsKeptInOnePictureAndAMoveAfterwardsLeavesNoTrace) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    // The card lies over the sea, so the sea alone is the base while the card moves.
    const Vec3 first{-3, 0.1f, 4}, second{0, 0.1f, 2};
    GameObject& card = BuildCardOnSea(scene, {-2, 0.1f, 3});
    t.engine->Start();
    for (int frame = 0; frame < 5; ++frame) {
        card.GetTransform().SetLocalPosition({-2.0f - 0.2f * static_cast<float>(frame), 0.1f, 4});
        t.Step();
    }
    card.GetTransform().SetLocalPosition(first);
    for (int frame = 0; frame < 3; ++frame)
        t.Step();
    EXPECT_EQ(t.renderer->TablePictures(), 2) << "the base and the cache with the card at rest";
    // Seconds of rest bring the card into the base, and the cache's picture goes.
    for (int frame = 0; frame < 12; ++frame)
        t.Step(1.0);
    EXPECT_EQ(t.renderer->TablePictures(), 1);
    Vec2 at = ScreenOf(*t.engine, first);
    EXPECT_TRUE(IsRed(t.PixelAt(at.x, at.y)));

    card.GetTransform().SetLocalPosition(second);
    for (int frame = 0; frame < 3; ++frame)
        t.Step();
    Vec2 now = ScreenOf(*t.engine, second);
    EXPECT_TRUE(IsRed(t.PixelAt(now.x, now.y)));
    EXPECT_FALSE(IsRed(t.PixelAt(at.x, at.y))) << "trace left where the card rested";
}

// A sea bird that glides a little to the right every frame: the ambient life.
class Glider : public Component {
  public:
    static constexpr bool kAmbient = true;
    void Update(float dt) override {
        Transform& t = Object().GetTransform();
        t.SetLocalPosition(t.LocalPosition() + Vec3{0.2f * dt, 0, 0});
    }
};

// A bird over the sea, carried by a glider at `place`, and a red card higher up at `card`:
// the bird is drawn before the card, which covers it where they meet.
struct BirdOverSea {
    GameObject* bird = nullptr;
    GameObject* card = nullptr;
};

BirdOverSea BuildBirdAndCard(Scene& scene, const Vec3& place, const Vec3& card) {
    BirdOverSea b;
    b.card = &BuildCardOnSea(scene, card);
    GameObject& flight = scene.Create("Flight");
    flight.AddComponent<Glider>();
    flight.GetTransform().SetLocalPosition(place);
    b.bird = &scene.Create("Bird", &flight);
    auto& quad = b.bird->AddComponent<Quad3D>();
    quad.width = 1, quad.length = 0.6f, quad.color = {1, 1, 1, 1};
    return b;
}

// A bird or a card without a picture is drawn light grey, the sea blue and the red card red.
bool IsBird(SDL_Color c) {
    return c.r > 100 && c.g > 100 && c.b > 100;
}

TEST(TableCacheTest, TheAmbientLifeIsDrawnAloneOverTheCachedTableWhereNothingNearerCoversIt) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    // The bird flies at the far left, the card lies nearer at the right: apart on the screen.
    BirdOverSea b = BuildBirdAndCard(t.engine->GetScene(), {-4, 2, 3}, {3, 3, 2});
    t.engine->Start();
    for (int frame = 0; frame < 10; ++frame) {
        t.Step();
        const Vec2 bird = ScreenOf(*t.engine, b.bird->GetTransform().Position());
        EXPECT_TRUE(IsBird(t.PixelAt(bird.x, bird.y))) << "frame " << frame;
    }
    EXPECT_EQ(t.renderer->TableItemsDrawnAfresh(), 1u) << "only the bird, over the cache";
    const Vec2 card = ScreenOf(*t.engine, b.card->GetTransform().Position());
    EXPECT_TRUE(IsRed(t.PixelAt(card.x, card.y)));
}

TEST(TableCacheTest, TheAmbientLifeStaysUnderWhatIsNearerWhereTheyMeet) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    BirdOverSea b = BuildBirdAndCard(t.engine->GetScene(), {-4, 2, 3}, {0, 3, 3});
    t.engine->Start();
    t.Step();
    // The bird flies straight under the card as the camera sees it, further away.
    const Camera& camera = *t.engine->MainCamera();
    const Vec3 card = camera.WorldToScreen(b.card->GetTransform().Position());
    b.bird->Parent()->GetTransform().SetLocalPosition(
        camera.ScreenToWorld({card.x, card.y}, card.z * 1.3f));
    for (int frame = 0; frame < 10; ++frame) {
        t.Step();
        EXPECT_TRUE(IsRed(t.PixelAt(card.x, card.y))) << "frame " << frame;
    }
    EXPECT_EQ(t.renderer->TableItemsDrawnAfresh(), 2u) << "the bird and the card over it";
}

// The screen point `pixels` out from the middle of the edge of `card` (a card of BuildCardOnSea)
// on its `side` (-1 left, 1 right): in its outline's band, or past it.
Vec2 OutsideEdge(Engine& engine, const GameObject& card, float side, float pixels) {
    const Vec3 centre = card.GetTransform().Position();
    const Vec2 middle = ScreenOf(engine, centre);
    const Vec2 edge = ScreenOf(engine, centre + Vec3{0.6f * side, 0, 0});
    const Vec2 out{edge.x - middle.x, edge.y - middle.y};
    const float length = std::hypot(out.x, out.y);
    return {edge.x + out.x / length * pixels, edge.y + out.y / length * pixels};
}

TEST(TableCacheTest, EachStepOfAFlashingOutlineShowsOverTheCachedTableAndUnderWhatIsNearer) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    GameObject& card = BuildCardOnSea(scene, {0, 0.1f, 3});
    const Color green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    auto& outline = card.AddComponent<OutlineHighlighter>();
    outline.FlashingOn(green, blue, 1.5f);
    // A nearer card lies over the right edge of the flashing one.
    auto& over = scene.Create("Over").AddComponent<Quad3D>();
    over.width = 1.2f, over.length = 1.68f;
    over.Object().GetTransform().SetLocalPosition({1.1f, 0.3f, 3});
    t.engine->Start();
    for (int frame = 0; frame < 3; ++frame)
        t.Step();
    int greenBefore = -1;
    for (int step = 0; step < 8; ++step) {
        t.Step(t.engine->NextLookPulse() - t.engine->Time());
        const SDL_Color band = t.PixelAt(OutsideEdge(*t.engine, card, -1, 1.5f).x,
                                         OutsideEdge(*t.engine, card, -1, 1.5f).y);
        const Color shown = outline.ColorAt(t.engine->Time());
        EXPECT_NEAR(band.g, shown.g * 255, 12) << "step " << step;
        EXPECT_NEAR(band.b, shown.b * 255, 12) << "step " << step;
        EXPECT_NE(static_cast<int>(band.g), greenBefore) << "step " << step << " not shown";
        greenBefore = band.g;
        const Vec2 covered = OutsideEdge(*t.engine, card, 1, 1.5f);
        EXPECT_TRUE(IsBird(t.PixelAt(covered.x, covered.y))) << "step " << step;
    }
    EXPECT_EQ(t.renderer->TableItemsDrawnAfresh(), 2u) << "the outline and the card over it";
}

// A screen in front of the table: a picture in a panel, at the centre of the screen.
struct Cover {
    GameObject* dialog = nullptr;
    Panel* panel = nullptr;
    Sprite* picture = nullptr;
};

Cover BuildCover(Scene& scene, const char* picture, float width, float height) {
    Cover cover;
    GameObject& ui = scene.Create("UI Root (2D)");
    cover.dialog = &scene.Create("Cover", &ui);
    cover.panel = &cover.dialog->AddComponent<Panel>();
    cover.picture = &scene.Create("Picture", cover.dialog).AddComponent<Sprite>();
    cover.picture->spriteName = picture;
    cover.picture->width = width;
    cover.picture->height = height;
    return cover;
}

TEST(TableCacheTest, UnderAnOpaqueScreenTheTableIsLetGoAndShowsAsItIsNowWhenUncovered) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    const Vec3 first{-3, 0.1f, 4}, second{0, 0.1f, 2};
    GameObject& card = BuildCardOnSea(scene, first);
    Cover cover = BuildCover(scene, "board/sea", 1136, 640);
    cover.dialog->SetActive(false);
    t.engine->Start();
    for (int frame = 0; frame < 5; ++frame)
        t.Step();
    ASSERT_TRUE(t.renderer->TableCached());
    ASSERT_TRUE(IsRed(t.PixelAt(ScreenOf(*t.engine, first).x, ScreenOf(*t.engine, first).y)));

    cover.dialog->SetActive(true);
    for (int frame = 0; frame < 3; ++frame)
        t.Step();
    EXPECT_FALSE(t.renderer->TableCached()) << "the hidden table's pictures are let go";
    EXPECT_EQ(t.renderer->Counts().quads, 0) << "the hidden table is not drawn";
    EXPECT_FALSE(IsRed(t.PixelAt(ScreenOf(*t.engine, first).x, ScreenOf(*t.engine, first).y)));

    // The card moves while the table is hidden; uncovered, the table shows it where it is now,
    // on the first frame and once the table is cached again.
    card.GetTransform().SetLocalPosition(second);
    cover.dialog->SetActive(false);
    for (int frame = 0; frame < 5; ++frame) {
        t.Step();
        const Vec2 now = ScreenOf(*t.engine, second), before = ScreenOf(*t.engine, first);
        EXPECT_TRUE(IsRed(t.PixelAt(now.x, now.y))) << "frame " << frame;
        EXPECT_FALSE(IsRed(t.PixelAt(before.x, before.y))) << "frame " << frame;
    }
    EXPECT_TRUE(t.renderer->TableCached());
}

struct CoverCase {
    const char* name;
    const char* picture;
    float width, height, alpha;
    bool hidesTable;
};

class CoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverTest, OnlyAnOpaquePictureOverTheWholeScreenHidesTheTable) {
    const CoverCase& c = GetParam();
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    BuildCardOnSea(scene, {-3, 0.1f, 4});
    Cover cover = BuildCover(scene, c.picture, c.width, c.height);
    cover.panel->alpha = c.alpha;
    t.engine->Start();
    for (int frame = 0; frame < 3; ++frame)
        t.Step();
    EXPECT_EQ(t.renderer->Counts().quads == 0, c.hidesTable) << c.name;
    EXPECT_EQ(!t.renderer->TableCached(), c.hidesTable) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoverTest,
    ::testing::Values(CoverCase{"OpaqueOverTheScreen", "board/sea", 1136, 640, 1, true},
                      CoverCase{"LargerThanTheScreen", "board/sea", 1400, 800, 1, true},
                      CoverCase{"FadingIn", "board/sea", 1136, 640, 0.5f, false},
                      CoverCase{"SmallerThanTheScreen", "board/sea", 1000, 640, 1, false},
                      CoverCase{"SeeThroughCorners", "ui/panel", 1136, 640, 1, false},
                      CoverCase{"MissingArt", "nothing/here", 1136, 640, 1, false}),
    [](const ::testing::TestParamInfo<CoverCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace pelumo
