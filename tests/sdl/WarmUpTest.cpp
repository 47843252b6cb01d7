// The warm-up before play: the first frame makes only the pictures it shows, the frames after it
// make the rest a little at a time, and once they are done a card face first shown in a hand or
// the open row makes no picture on the spot. A dialog's pictures are made when it shows, and let
// go a while after it closed.
#include <gtest/gtest.h>

#include "SdlTestTable.h"
#include "content/SceneBuilder.h"
#include "platform/Camera.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo {
namespace {

// Steps until the warm-up is over; false when it never ends.
bool StepThroughWarmUp(SdlTestTable& t) {
    for (int frame = 0; frame < 5000 && t.renderer->WarmingUp(); ++frame)
        t.Step();
    return !t.renderer->WarmingUp();
}

TEST(WarmUpTest, TheFirstFrameMakesWhatItShowsAndTheFramesAfterItTheRest) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    std::string error;
    ASSERT_TRUE(BuildScene(*t.engine, PELUMO_SOURCE_CONTENT_DIR, error)) << error;
    t.engine->Start();
    t.renderer->WarmUp(*t.engine);
    EXPECT_EQ(t.renderer->Pictures().Rasterised(), 0u) << "nothing is made before the first frame";
    const size_t asked = t.renderer->Pictures().Preparing();
    ASSERT_GT(asked, 24u) << "the card faces alone are 24 pictures";

    t.Step();
    const uint64_t first = t.renderer->Pictures().Rasterised();
    EXPECT_GT(first, 0u);
    EXPECT_GT(t.renderer->Pictures().Preparing(), 0u) << "hidden pictures wait for later frames";
    EXPECT_LT(first, asked);
    EXPECT_EQ(t.renderer->Counts().quads, 0) << "the title menu hides the table";
    EXPECT_GT(t.renderer->Counts().widgets, 0);

    t.Step();
    EXPECT_GT(t.renderer->Pictures().Rasterised(), first) << "the second frame goes on with them";
    ASSERT_TRUE(StepThroughWarmUp(t));
    const uint64_t pictures = t.renderer->Pictures().Rasterised();
    const uint64_t texts = t.renderer->Texts().TexturesMade();
    EXPECT_GE(pictures, asked);
    t.Step();
    EXPECT_EQ(t.renderer->Pictures().Rasterised(), pictures);
    EXPECT_EQ(t.renderer->Texts().TexturesMade(), texts);
}

// A camera over a card lying on its deck, a sprite and a label: the small table of the
// remaining cases.
struct SmallTable {
    explicit SmallTable(SdlTestTable& t, bool hiddenDialog = false) {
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
        if (hiddenDialog) {
            dialog = &scene.Create("Dialog");
            GameObject& panel = scene.Create("Panel");
            panel.SetParent(dialog);
            auto& picture = panel.AddComponent<Sprite>();
            picture.spriteName = "ui/panel", picture.width = 400, picture.height = 300;
            dialog->SetActive(false);
        }
        t.engine->Start();
    }
    GameObject* card = nullptr;
    GameObject* dialog = nullptr;
};

TEST(WarmUpTest, ACardFaceShowsInEitherHandAndTheOpenRowWithoutANewPicture) {
    const Vec3 places[] = {{5.8f * 1.2f, 1.6f, -2}, {-5.8f * 1.2f, 1.0f, 2}, {2.3f, 1.0f, -5.9f}};
    for (const Vec3& place : places) {
        SdlTestTable t;
        ASSERT_TRUE(t.Ok());
        SmallTable table(t);
        t.renderer->WarmUp(*t.engine);
        ASSERT_TRUE(StepThroughWarmUp(t));
        const uint64_t pictures = t.renderer->Pictures().Rasterised();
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

TEST(WarmUpTest, ADialogsPicturesAreMadeWhenItShowsAtTheirExactSizeOnly) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    SmallTable table(t, true);
    t.renderer->WarmUp(*t.engine);
    ASSERT_TRUE(StepThroughWarmUp(t));
    const uint64_t before = t.renderer->Pictures().Rasterised();
    const uint64_t bytesBefore = t.renderer->Pictures().TextureBytes();

    table.dialog->SetActive(true);
    t.Step();
    EXPECT_EQ(t.renderer->Pictures().Rasterised(), before + 1)
        << "only the exact panel, no size step on the way";
    EXPECT_EQ(t.renderer->Pictures().TextureBytes(), bytesBefore + 400 * 300 * 4);
    t.Step();
    EXPECT_EQ(t.renderer->Pictures().Rasterised(), before + 1);

    table.dialog->SetActive(false);
    for (int frame = 0; frame < 240; ++frame)
        t.Step();
    EXPECT_EQ(t.renderer->Pictures().TextureBytes(), bytesBefore) << "let go once long closed";

    table.dialog->SetActive(true);
    t.Step();
    EXPECT_EQ(t.renderer->Pictures().Rasterised(), before + 2) << "made again when it shows";
    EXPECT_EQ(t.renderer->Pictures().TextureBytes(), bytesBefore + 400 * 300 * 4);
}

}  // namespace
}  // namespace pelumo
