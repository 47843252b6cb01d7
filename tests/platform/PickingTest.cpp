// Picking: rays from the camera through screen points hit the nearest active box collider.
#include <gtest/gtest.h>

#include "frontend/headless/HeadlessEngine.h"
#include "platform/Camera.h"

namespace pelumo {
namespace {

struct PickingFixture : ::testing::Test {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& cameraObject = scene.Create("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();

    PickingFixture() {
        // Over the table, looking down and forward as the game's camera does.
        cameraObject.GetTransform().SetLocalPosition({0, 10, -8});
        cameraObject.GetTransform().SetLocalEulerAngles({50, 0, 0});
        f.engine.Start();
    }

    GameObject& Box(const char* name, const Vec3& at, const Vec3& size = {1, 1, 1}) {
        GameObject& o = scene.Create(name);
        o.GetTransform().SetLocalPosition(at);
        o.AddComponent<BoxCollider>().size = size;
        return o;
    }

    // The object hit through the screen point where `world` is seen.
    GameObject* PickAt(const Vec3& world) {
        Vec3 screen = camera.WorldToScreen(world);
        EXPECT_GT(screen.z, 0);
        return Raycast(scene, camera.ScreenPointToRay({screen.x, screen.y}), 100).object;
    }

    // A point `distance` along the camera's line of sight through screen point `screen`.
    Vec3 OnRay(const Vec2& screen, float distance) {
        Ray ray = camera.ScreenPointToRay(screen);
        return ray.origin + ray.direction * distance;
    }
};

TEST_F(PickingFixture, ScreenPointAndRayAgree) {
    Vec3 point{2, 0.5f, 3};
    Vec3 screen = camera.WorldToScreen(point);
    Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    Vec3 toPoint = Normalize(point - ray.origin);
    EXPECT_NEAR(Dot(toPoint, ray.direction), 1.0f, 1e-5f);
    Vec3 centre = camera.WorldToScreen(OnRay({568, 320}, 10));
    EXPECT_NEAR(centre.x, 568, 1e-2f);
    EXPECT_NEAR(centre.y, 320, 1e-2f);
    // Things to the right and up on the table appear right and higher on the screen.
    EXPECT_GT(camera.WorldToScreen({3, 0, 0}).x, camera.WorldToScreen({0, 0, 0}).x);
    EXPECT_LT(camera.WorldToScreen({0, 0, 5}).y, camera.WorldToScreen({0, 0, 0}).y);
    EXPECT_LE(camera.WorldToScreen({0, 10, -20}).z, 0);  // behind the camera
}

TEST_F(PickingFixture, ARayThroughTheProjectedCentreOfABoxHitsIt) {
    GameObject& island = Box("Island", {2, 0, 3});
    Box("Elsewhere", {-4, 0, 0});
    Vec3 screen = camera.WorldToScreen({2, 0, 3});
    RaycastHit hit = Raycast(scene, camera.ScreenPointToRay({screen.x, screen.y}), 100);
    ASSERT_EQ(hit.object, &island);
    Vec3 origin = cameraObject.GetTransform().Position();
    EXPECT_NEAR(hit.distance, Length(hit.point - origin), 1e-4f);
    EXPECT_LT(hit.distance, Length(Vec3{2, 0, 3} - origin));  // the near face, not the centre
    EXPECT_EQ(Raycast(scene, camera.ScreenPointToRay({screen.x, screen.y}), 1).object, nullptr);
}

TEST_F(PickingFixture, ABoxBehindAnotherAlongTheSameRayIsNotHit) {
    Vec2 screen{700, 250};
    // The farther box is made first, so the scene order does not decide.
    GameObject& far = Box("Far", OnRay(screen, 20));
    GameObject& near = Box("Near", OnRay(screen, 12));
    Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_EQ(Raycast(scene, ray, 100).object, &near);
    near.SetActive(false);
    EXPECT_EQ(Raycast(scene, ray, 100).object, &far);
}

TEST_F(PickingFixture, InactiveObjectsAndDisabledCollidersAreNotHit) {
    Vec2 screen{400, 400};
    GameObject& back = Box("Back", OnRay(screen, 20));
    GameObject& front = Box("Front", OnRay(screen, 10));
    Ray ray = camera.ScreenPointToRay(screen);

    front.GetComponent<BoxCollider>()->enabled = false;
    EXPECT_EQ(Raycast(scene, ray, 100).object, &back);
    front.GetComponent<BoxCollider>()->enabled = true;

    GameObject& holder = scene.Create("Holder");
    front.SetParent(&holder);
    holder.SetActive(false);
    EXPECT_EQ(Raycast(scene, ray, 100).object, &back);

    back.SetActive(false);
    RaycastHit none = Raycast(scene, ray, 100);
    EXPECT_EQ(none.object, nullptr);
}

TEST_F(PickingFixture, ATurnedBoxIsHitOnItsTurnedExtent) {
    // Straight down over a long bar that a quarter turn lays along z.
    cameraObject.GetTransform().SetLocalPosition({0, 20, 0});
    cameraObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
    GameObject& bar = Box("Bar", {0, 0, 0}, {4, 1, 0.5f});
    EXPECT_EQ(PickAt({1.5f, 0, 0}), &bar);
    EXPECT_EQ(PickAt({0, 0, 1.5f}), nullptr);

    bar.GetTransform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(PickAt({0, 0, 1.5f}), &bar);
    EXPECT_EQ(PickAt({0, 0, -1.9f}), &bar);
    EXPECT_EQ(PickAt({1.5f, 0, 0}), nullptr);
    EXPECT_EQ(PickAt({0.2f, 0, 0}), &bar);
    EXPECT_EQ(PickAt({0.3f, 0, 0}), nullptr);
}

TEST_F(PickingFixture, AnOffsetAndScaledColliderIsHitWhereItIs) {
    cameraObject.GetTransform().SetLocalPosition({0, 20, 0});
    cameraObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
    GameObject& holder = scene.Create("Holder");
    holder.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& card = Box("Card", {1, 0, 0});
    card.SetParent(&holder, false);
    card.GetComponent<BoxCollider>()->center = {0, 0, 1};
    // Scene centre (2, 0, 2), half size 1.
    EXPECT_EQ(PickAt({2.9f, 0, 2.9f}), &card);
    EXPECT_EQ(PickAt({2, 0, 0}), nullptr);
    EXPECT_EQ(PickAt({3.3f, 0, 2}), nullptr);
}

}  // namespace
}  // namespace pelumo
