// The cached still part of the table: a card that leaves its resting place leaves no trace in
// the cache, whether the whole cache is redrawn or rebuilt from its base.
#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestTable.h"
#include "platform/Camera.h"
#include "platform/Visuals.h"

namespace pelumo {
namespace {

Vec2 ScreenOf(Engine& engine, const Vec3& at) {
    Vec3 p = engine.MainCamera()->WorldToScreen(at);
    return {p.x, p.y};
}

bool IsRed(SDL_Color c) {
    return c.r > 100 && c.b < 60;
}

TEST(TableCacheTest, AMovedCardShowsOnlyWhereItIsNow) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    Scene& scene = t.engine->GetScene();
    GameObject& cam = scene.Create("Main Camera");
    cam.GetTransform().SetLocalPosition({0, 8, -6});
    cam.GetTransform().SetLocalEulerAngles({50, 0, 0});
    cam.AddComponent<Camera>();
    auto& sea = scene.Create("Sea").AddComponent<Quad3D>();
    sea.width = 40, sea.length = 30, sea.color = {0, 0, 1, 1};
    GameObject& card = scene.Create("Card");
    auto& quad = card.AddComponent<Quad3D>();
    quad.width = 1.2f, quad.length = 1.68f, quad.color = {1, 0, 0, 1};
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

}  // namespace
}  // namespace pelumo
