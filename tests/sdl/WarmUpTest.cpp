// The warm-up before play: after it the opening frame of the real table, and a card face first
// shown in a hand, make no picture or text on the spot.
#include <gtest/gtest.h>

#include "SdlTestTable.h"
#include "content/SceneBuilder.h"
#include "platform/Camera.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo {
namespace {

TEST(WarmUpTest, TheFirstFrameOfTheRealTableMakesNothingNew) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    std::string error;
    ASSERT_TRUE(BuildScene(*t.engine, PELUMO_SOURCE_CONTENT_DIR, error)) << error;
    t.engine->Start();
    t.renderer->WarmUp(*t.engine);
    const uint64_t pictures = t.renderer->Pictures().Rasterised();
    const uint64_t texts = t.renderer->Texts().TexturesMade();
    ASSERT_GT(pictures, 24u) << "the card faces alone are 24 pictures";

    t.Step();
    EXPECT_EQ(t.renderer->Pictures().Rasterised(), pictures);
    EXPECT_EQ(t.renderer->Texts().TexturesMade(), texts);
    EXPECT_GT(t.renderer->Counts().quads, 0);
    EXPECT_GT(t.renderer->Counts().widgets, 0);
}

// A camera over a card lying on its deck, a sprite and a label: the small table of the
// remaining cases.
struct SmallTable {
    explicit SmallTable(SdlTestTable& t) {
        Scene& scene = t.engine->GetScene();
        GameObject& cam = scene.Create("Main Camera");
        cam.GetTransform().SetLocalPosition({0, 14, -12});
        cam.GetTransform().SetLocalEulerAngles({55, 0, 0});
        cam.AddComponent<Camera>();
        card = &scene.Create("Card");
        card->SetTag("Card");
        card->GetTransform().SetLocalPosition({-2, 0, -6.15f});
        GameObject& front = scene.Create("Front");
        front.SetParent(card);
        front.GetTransform().SetLocalEulerAngles({0, 180, 180});
        auto& face = front.AddComponent<Quad3D>();
        face.picture = "cardface/PELU", face.width = 1.2f, face.length = 1.68f;
        GameObject& ui = scene.Create("Banner");
        auto& sprite = ui.AddComponent<Sprite>();
        sprite.spriteName = "ui/banner", sprite.width = 333, sprite.height = 77;
        auto& label = scene.Create("Title").AddComponent<Label>();
        label.text = "Round one", label.fontSize = 30;
        t.engine->Start();
    }
    GameObject* card = nullptr;
};

TEST(WarmUpTest, ACardFaceShowsInEitherHandAndTheOpenRowWithoutANewPicture) {
    const Vec3 places[] = {{5.8f * 1.2f, 1.6f, -2}, {-5.8f * 1.2f, 1.0f, 2}, {2.3f, 1.0f, -5.9f}};
    for (const Vec3& place : places) {
        SdlTestTable t;
        ASSERT_TRUE(t.Ok());
        SmallTable table(t);
        t.renderer->WarmUp(*t.engine);
        const uint64_t pictures = t.renderer->Pictures().Rasterised();
        t.Step();
        EXPECT_EQ(t.renderer->Pictures().Rasterised(), pictures) << "first frame";
        table.card->GetTransform().SetLocalPosition(place);
        t.Step();
        t.Step();
        EXPECT_EQ(t.renderer->Pictures().Rasterised(), pictures)
            << "card at " << place.x << ", " << place.z;
    }
}

TEST(WarmUpTest, WithoutItTheFirstFrameRasterisesAndTheNextOnesCopyExactPictures) {
    // The cached frames that follow the warm-up frame show what the warm-up saves.
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    SmallTable table(t);
    t.Step();
    const uint64_t afterFirst = t.renderer->Pictures().Rasterised();
    EXPECT_GT(afterFirst, 0u);
    t.Step();
    // The sprite, seen at the same size twice, is made once more at its exact size.
    EXPECT_EQ(t.renderer->Pictures().Rasterised(), afterFirst + 1);
}

}  // namespace
}  // namespace pelumo
