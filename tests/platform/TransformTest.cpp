// Transforms: scene placement through the parent chain, and Euler angles to rotations and back.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

// Checks how objects are placed and turned in a scene, building small parent chains in a headless
// engine and comparing what the transforms report with expected numbers. One test recomputes
// matrices and rotations from the local values through ChainMatrix and ChainRotation and demands
// exact equality with what the transforms keep. The others compare through ExpectNear, component
// by component within a tolerance. The parameterised cases take angles to a quaternion and back,
// then confirm that both describe the same turn.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, ScenePositionFollowsAMovedAndTurnedParent) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& table = scene.Create("Table");
    GameObject& card = scene.Create("Card", &table);
    card.GetTransform().SetLocalPosition({0, 0, 2});
    ExpectNear(card.GetTransform().Position(), {0, 0, 2});

    // The table has no turn or scale yet, so the card's offset is simply added: (0,0,2) + (1,3,-1)
    // = (1,3,1).
    table.GetTransform().SetLocalPosition({1, 3, -1});
    ExpectNear(card.GetTransform().Position(), {1, 3, 1});

    // A quarter turn about y takes forward (z) to the right (x).
    table.GetTransform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(card.GetTransform().Position(), {3, 3, -1});

    // The parent's scale stretches the offset before it is turned: 2 along z becomes 4, the turn
    // lays it along x, and 1 + 4 gives 5.
    table.GetTransform().SetLocalScale({2, 2, 2});
    ExpectNear(card.GetTransform().Position(), {5, 3, -1});

    // A grandparent carries both along.
    GameObject& room = scene.Create("Room");
    // The room still has no turn or offset here, so it is the next two changes that carry the
    // table and card away.
    table.SetParent(&room, false);
    room.GetTransform().SetLocalEulerAngles({0, 0, 90});  // x to y
    room.GetTransform().SetLocalPosition({0, 10, 0});
    // The room turns the old place (5,3,-1) into (-3,5,-1), since x goes to y and y to minus x,
    // then lifts it by 10 to y = 15.
    ExpectNear(card.GetTransform().Position(), {-3, 15, -1});
}

// The world matrix and rotation of an object worked out from scratch from the locals up its
// chain, to hold the kept values against.
Mat4 ChainMatrix(const GameObject& o) {
    const Transform& t = o.GetTransform();
    Mat4 own = Trs(t.LocalPosition(), QuatFromEuler(t.LocalEulerAngles()), t.LocalScale());
    // The parent's whole product stands on the left, so the local matrix applies first. The
    // grouping matters as well as the order: float products grouped differently can round
    // differently, and the caller compares exactly.
    return o.Parent() ? ChainMatrix(*o.Parent()) * own : own;
}

// Multiplies rotations only, so no scale gets in, not even the table's uneven {2, 1, 2}. The root
// ends the recursion with its own rotation.
Quat ChainRotation(const GameObject& o) {
    Quat own = QuatFromEuler(o.GetTransform().LocalEulerAngles());
    return o.Parent() ? ChainRotation(*o.Parent()) * own : own;
}

TEST(Transform, KeptWorldValuesFollowEveryChangeUpTheChain) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& table = scene.Create("Table");
    GameObject& other = scene.Create("OtherTable");
    GameObject& deck = scene.Create("Deck", &table);
    GameObject& card = scene.Create("Card", &deck);
    GameObject& face = scene.Create("Face", &card);
    other.GetTransform().SetLocalPosition({-5, 1, 2});
    other.GetTransform().SetLocalEulerAngles({0, 45, 0});
    face.GetTransform().SetLocalPosition({0, 0.1f, 0});
    // The steps run in this order on the same objects and each starts from the state the previous
    // one left. Moving an entry changes which objects stand above the card in the later ones:
    // between the two card SetParent steps it hangs under the other table, not the deck.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the table moves",
         [&] {
             table.GetTransform().SetLocalPosition({1, 2, 3});
         }},
        {"the deck turns",
         [&] {
             deck.GetTransform().SetLocalEulerAngles({0, 90, 10});
         }},
        {"the deck turns on",
         [&] {
             deck.GetTransform().Turn({5, 0, 0});
         }},
        {"the table grows",
         [&] {
             table.GetTransform().SetLocalScale({2, 1, 2});
         }},
        {"the card goes to the other table", [&] { card.SetParent(&other); }},
        {"the other table moves",
         [&] {
             other.GetTransform().SetPosition({0, 0, 9});
         }},
        {"the card is placed in the scene",
         [&] {
             card.GetTransform().SetPosition({4, 4, 4});
         }},
        {"the card is turned in the scene",
         [&] {
             card.GetTransform().SetRotation(QuatFromEuler({0, 30, 180}));
         }},
        {"the deck goes to the root", [&] { deck.SetParent(nullptr); }},
        {"the card comes back to the deck", [&] { card.SetParent(&deck, false); }},
    };
    // Face is never changed itself after the setup, so its values can only go stale through
    // something above it. It shows whether a change reaches grandchildren, not just direct
    // children.
    for (const auto& [what, change] : changes) {
        // Ask first, so that the values are kept, then change something above.
        for (const GameObject* o : {&deck, &card, &face}) {
            (void)o->GetTransform().WorldToLocal();
            (void)o->GetTransform().EulerAngles();
        }
        change();
        SCOPED_TRACE(what);
        // Worked out in the same order as the kept values, so equal to the last bit.
        for (const GameObject* o : {&deck, &card, &face}) {
            const Mat4& kept = o->GetTransform().LocalToWorld();
            const Mat4 fresh = ChainMatrix(*o);
            const Mat4& keptInverse = o->GetTransform().WorldToLocal();
            // The inverse is compared on its own because a kept inverse could stay behind even
            // when the forward matrix was renewed.
            const Mat4 freshInverse = InverseAffine(fresh);
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 4; ++c) {
                    EXPECT_EQ(kept.m[r][c], fresh.m[r][c]) << o->Name() << " " << r << c;
                    EXPECT_EQ(keptInverse.m[r][c], freshInverse.m[r][c])
                        << o->Name() << " inverse " << r << c;
                }
            }
            const Quat& rotation = o->GetTransform().Rotation();
            const Quat freshRotation = ChainRotation(*o);
            EXPECT_EQ(rotation.w, freshRotation.w) << o->Name();
            EXPECT_EQ(rotation.x, freshRotation.x) << o->Name();
            EXPECT_EQ(rotation.y, freshRotation.y) << o->Name();
            EXPECT_EQ(rotation.z, freshRotation.z) << o->Name();
            // Angles are derived from the rotation, so they are checked against the fresh
            // quaternion, not against the local angles, which differ from them under a turned
            // parent.
            EXPECT_EQ(o->GetTransform().EulerAngles(), EulerFromQuat(freshRotation)) << o->Name();
        }
    }
}

TEST(Transform, SettingTheScenePositionUnderATurnedParentLandsThere) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& table = scene.Create("Table");
    table.GetTransform().SetLocalPosition({2, -1, 7});
    table.GetTransform().SetLocalEulerAngles({15, 250, 40});
    // The uneven scale, the turn and the offset all have to be undone to find the local position
    // that lands on the wanted scene position. Missing one of them would show in the next check.
    table.GetTransform().SetLocalScale({0.5f, 2, 1});
    GameObject& card = scene.Create("Card", &table);
    card.GetTransform().SetPosition({-4, 6, 1.5f});
    ExpectNear(card.GetTransform().Position(), {-4, 6, 1.5f});

    Quat wanted = QuatFromEuler({20, 30, 40});
    GameObject& plain = scene.Create("Plain", &table);
    // The scale goes back to one before the rotation check, leaving only the parent's turn to be
    // undone.
    table.GetTransform().SetLocalScale({1, 1, 1});
    plain.GetTransform().SetRotation(wanted);
    ExpectNear(plain.GetTransform().EulerAngles(), {20, 30, 40}, 1e-3f);
}

struct EulerCase {
    Vec3 in;
    Vec3 out;  // the same rotation with every angle in [0, 360)
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, GivesBackTheAnglesOfTheSameRotation) {
    const EulerCase& c = GetParam();
    Quat q = QuatFromEuler(c.in);
    Vec3 back = EulerFromQuat(q);
    // The comparison doesn't wrap, so 359.999 against an expected 0 would fail although the turns
    // are almost equal. Results must really lie in [0, 360): -183 comes back as -183 + 360 = 177.
    ExpectNear(back, c.out, 2e-3f);
    // Whatever the angles, they must describe the same turn.
    Quat again = QuatFromEuler(back);
    // Three axes pin a rotation down completely. Comparing quaternion components instead could
    // fail for equal turns, since q and -q rotate alike.
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        ExpectNear(pelumo::Rotate(again, axis), pelumo::Rotate(q, axis));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                      EulerCase{{0, 90, 0}, {0, 90, 0}}, EulerCase{{0, 180, 0}, {0, 180, 0}},
                      EulerCase{{0, -183, 0}, {0, 177, 0}}, EulerCase{{-30, 0, 0}, {330, 0, 0}},
                      EulerCase{{45, 0, 0}, {45, 0, 0}}, EulerCase{{0, 0, 270}, {0, 0, 270}},
                      EulerCase{{350, 45, 270}, {350, 45, 270}},
                      EulerCase{{80, 300, 15}, {80, 300, 15}}, EulerCase{{0, 720, 0}, {0, 0, 0}},
                      // Turned over the top: the same turn with x back under 90 degrees.
                      EulerCase{{180, 0, 0}, {0, 180, 180}}, EulerCase{{100, 0, 0}, {80, 180, 180}},
                      // Straight down: y and z turn about the same line, z is folded into y.
                      EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{90, 0, 30}, {90, 330, 0}}),
    [](const auto& test) {
        // GoogleTest needs distinct names within a suite, and the name is built from the input
        // angles alone, so two cases must not share the same input.
        const Vec3& a = test.param.in;
        return test::CaseName(a.x, a.y, a.z);
    });

TEST(Transform, TurnAddsToTheLocalAngles) {
    HeadlessEngine f;
    GameObject& card = f.engine.GetScene().Create("Card");
    card.GetTransform().SetLocalEulerAngles({0, 170, 0});
    card.GetTransform().Turn({0, 20, 5});
    // The sum 170 + 20 stays 190 and isn't folded into -170; local angles are kept as plain
    // numbers, so exact comparison works.
    EXPECT_EQ(card.GetTransform().LocalEulerAngles(), (Vec3{0, 190, 5}));
}

}  // namespace
}  // namespace pelumo
