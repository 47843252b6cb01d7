// Animations: exact landing on game time, delays, easings, loops, cancelling, take-over, angles
// the short way round and completion calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"

namespace pelumo {
namespace {

// Drives the engine's animations on a headless clock and checks where objects stand at chosen
// times. Tests start a tween, advance with RunUntil, Frame or StepToNextEvent, then read the
// transform, the tween count or what a callback recorded. Values on the way are compared with a
// tolerance, while ends are mostly compared exactly, because a tween has to land on its given end
// value. The engine must be started before time is run, which the fixture does for its tests and
// the parameterised tests do themselves.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The members depend on their order: the references are bound from f and from card, so f must be
// built first and card before transform. GoogleTest builds a new fixture for each test, so clock
// and scene start afresh.
struct TweenFixture : ::testing::Test {
    HeadlessEngine f;
    Tweens& tweens = f.engine.Animations();
    GameObject& card = f.engine.GetScene().Create("Card");
    Transform& transform = card.GetTransform();

    void SetUp() override { f.engine.Start(); }
};

TEST_F(TweenFixture, AMoveLandsExactlyOnItsEndAtItsEndTime) {
    tweens.Move(card, {1, 2, 3}, 1.0);
    f.engine.RunUntil(0.5);
    ExpectNear(transform.Position(), {0.5f, 1, 1.5f});
    f.engine.RunUntil(0.999);
    // One millisecond before the end the object must not be there yet and the tween still counts.
    // Together with the checks at 1.0 this pins the landing to the end time.
    EXPECT_NE(transform.Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(tweens.Count(), 1u);
    f.engine.RunUntil(1.0);
    EXPECT_EQ(transform.Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenFixture, AMoveLandsOnItsEndWhenTheClockJumpsPastIt) {
    TweenId id = tweens.Move(card, {-4, 0, 9}, 0.38);
    // A single frame leaps from 0 to 5.0, far past the end at 0.38. Progress must stop at the end
    // value instead of running on beyond it.
    f.engine.Frame(5.0);
    EXPECT_EQ(transform.Position(), (Vec3{-4, 0, 9}));
    EXPECT_FALSE(tweens.IsRunning(id));
}

TEST_F(TweenFixture, RunUntilStopsAtTheEndOfAMoveOnItsWayToALaterTime) {
    double completedAt = -1;
    tweens.Move(card, {1, 0, 0}, 0.3).OnComplete([&] { completedAt = f.engine.Time(); });
    f.engine.RunUntil(10.0);
    // The callback reads the engine's clock, so 0.3 shows that RunUntil halted at the end of the
    // move; one jump to the target would have recorded 10.
    EXPECT_DOUBLE_EQ(completedAt, 0.3);
}

TEST_F(TweenFixture, ADelayedMoveStaysPutThenStartsFromWhereTheObjectIsThen) {
    transform.SetLocalPosition({2, 0, 0});
    tweens.Move(card, {4, 0, 0}, 1.0).SetDelay(0.5);
    f.engine.RunUntil(0.4);
    EXPECT_EQ(transform.Position(), (Vec3{2, 0, 0}));
    EXPECT_FALSE(tweens.Moving(f.engine.Time()));
    transform.SetLocalPosition({0, 0, 0});  // moved by someone else before the start
    f.engine.RunUntil(1.0);
    // The move runs from 0.5 to 1.5, so this is half way. From the new place 0 towards 4 that
    // gives x = 2; a start value taken when Move was called would give 3.
    ExpectNear(transform.Position(), {2, 0, 0});
    EXPECT_TRUE(tweens.Moving(f.engine.Time()));
    f.engine.RunUntil(1.5);
    EXPECT_EQ(transform.Position(), (Vec3{4, 0, 0}));
}

struct EaseCase {
    const char* name;
    Ease ease;
    // Share of the way covered at half the time, for instance 0.25 for a square. It may exceed 1:
    // easeOutBack at 1.0876975 puts a value going from 10 to 110 at about 118.77 before it comes
    // back.
    float midpoint;
};

class EaseMidpoint : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseMidpoint, AValueHalfWayThroughIsTheCurveAtOneHalf) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(EaseFromName(c.name), c.ease);
    HeadlessEngine f;
    f.engine.Start();
    std::vector<float> steps;
    f.engine.Animations()
        .Value(10, 110, 2.0, [&](float v) { steps.push_back(v); })
        .SetEase(EaseFromName(c.name));
    f.engine.RunUntil(1.0);
    // Reading back() of an empty vector is undefined, so the test must stop here if no step
    // arrived.
    ASSERT_FALSE(steps.empty());
    EXPECT_NEAR(steps.back(), 10 + 100 * c.midpoint, 1e-3f);
    f.engine.RunUntil(2.0);
    EXPECT_FLOAT_EQ(steps.back(), 110);
    // Whatever a curve does between, it has to meet 0 and 1 at its ends, or a tween would jump at
    // its start or miss its end value.
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseMidpoint,
                         ::testing::Values(EaseCase{"linear", Ease::Linear, 0.5f},
                                           EaseCase{"easeInSine", Ease::EaseInSine, 0.2928932f},
                                           EaseCase{"easeOutSine", Ease::EaseOutSine, 0.7071068f},
                                           EaseCase{"easeInOutSine", Ease::EaseInOutSine, 0.5f},
                                           EaseCase{"easeInQuad", Ease::EaseInQuad, 0.25f},
                                           EaseCase{"easeOutQuad", Ease::EaseOutQuad, 0.75f},
                                           EaseCase{"easeInOutQuad", Ease::EaseInOutQuad, 0.5f},
                                           EaseCase{"easeInCubic", Ease::EaseInCubic, 0.125f},
                                           EaseCase{"easeOutCubic", Ease::EaseOutCubic, 0.875f},
                                           EaseCase{"easeInOutCubic", Ease::EaseInOutCubic, 0.5f},
                                           EaseCase{"easeOutCirc", Ease::EaseOutCirc, 0.8660254f},
                                           EaseCase{"easeInOutCirc", Ease::EaseInOutCirc, 0.5f},
                                           EaseCase{"easeOutBack", Ease::EaseOutBack, 1.0876975f},
                                           EaseCase{"easeInOutBack", Ease::EaseInOutBack, 0.5f},
                                           EaseCase{"easeOutBounce", Ease::EaseOutBounce,
                                                    0.765625f}),
                         [](const auto& curve) { return std::string(curve.param.name); });

TEST(Ease, AnUnknownNameIsLinear) {
    EXPECT_EQ(EaseFromName("easeSideways"), Ease::Linear);
    // An empty name takes the same fallback as an unknown one, so a missing easing still gives a
    // usable curve.
    EXPECT_EQ(EaseFromName(""), Ease::Linear);
}

TEST_F(TweenFixture, APingPongOfSixPassesEndsWhereItStarted) {
    std::vector<double> done;
    tweens.Scale(card, {1.3f, 1.3f, 1.3f}, 0.38)
        .SetEase(Ease::EaseInOutSine)
        .SetRepeat(6, LoopType::PingPong)
        .OnComplete([&] { done.push_back(f.engine.Time()); });
    f.engine.RunUntil(0.38);
    ExpectNear(transform.LocalScale(), {1.3f, 1.3f, 1.3f});
    f.engine.RunUntil(0.76);
    ExpectNear(transform.LocalScale(), {1, 1, 1});
    // Five and a half passes in, the sixth is half way back from 1.3 to 1. The curve is at 0.5
    // there, hence 1.15.
    f.engine.RunUntil(0.38 * 5.5);
    ExpectNear(transform.LocalScale(), {1.15f, 1.15f, 1.15f});
    f.engine.RunUntil(10);
    EXPECT_EQ(transform.LocalScale(), (Vec3{1, 1, 1}));
    // The completion belongs to the whole run, not to a pass: one call, at 6 × 0.38 = 2.28.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NEAR(done[0], 0.38 * 6, 1e-9);
}

TEST_F(TweenFixture, OddPingPongsAndRestartsEndOnTheEndValue) {
    GameObject& other = f.engine.GetScene().Create("Other");
    tweens.MoveLocalAxis(card, 1, 2, 0.5).SetRepeat(3, LoopType::PingPong);
    tweens.MoveLocalAxis(other, 1, 2, 0.5).SetRepeat(2, LoopType::Restart);
    // At 0.75 both are in the middle of their second pass of 0.5. One goes down from 2 and the
    // other up from 0, so both stand at 1.
    f.engine.RunUntil(0.75);
    EXPECT_NEAR(transform.LocalPosition().y, 1.0f, 1e-4f);             // on its way back
    EXPECT_NEAR(other.GetTransform().LocalPosition().y, 1.0f, 1e-4f);  // on its way up again
    // The frame passes both ends, at 1.5 and 1.0. Three ping-pong passes finish upwards and a
    // restart always finishes upwards, so both land on 2.
    f.engine.Frame(3.0);
    EXPECT_EQ(transform.LocalPosition().y, 2);
    EXPECT_EQ(other.GetTransform().LocalPosition().y, 2);
}

TEST_F(TweenFixture, CancelStopsAMoveWhereItIs) {
    bool completed = false;
    TweenId id = tweens.Move(card, {10, 0, 0}, 1.0).OnComplete([&] { completed = true; });
    f.engine.RunUntil(0.5);
    tweens.Cancel(id);
    EXPECT_FALSE(tweens.IsRunning(id));
    f.engine.RunUntil(2.0);
    // Half of the way to 10 was done at the cancel. The object neither jumps to the end nor
    // returns to its start, and the completion isn't called.
    ExpectNear(transform.Position(), {5, 0, 0});
    EXPECT_FALSE(completed);
    tweens.Cancel(id);  // cancelling again, or an unknown handle, is harmless
    tweens.Cancel(0);
}

TEST_F(TweenFixture, ANewerMoveOfTheSameObjectTakesOver) {
    tweens.Move(card, {10, 10, 0}, 2.0);
    f.engine.RunUntil(0.5);
    tweens.Move(card, {0, 0, -4}, 1.0);
    // The older move would have ended at 2.0, after the newer one at 1.5. Had it kept running, it
    // would have had the last word and left the card at (10,10,0).
    f.engine.RunUntil(3.0);
    EXPECT_EQ(transform.Position(), (Vec3{0, 0, -4}));
}

TEST_F(TweenFixture, MovesOfOtherObjectsAndOtherChannelsRunSideBySide) {
    GameObject& other = f.engine.GetScene().Create("Other");
    tweens.Move(card, {4, 0, 0}, 1.0);
    tweens.Scale(card, {2, 2, 2}, 1.0);
    f.engine.RunUntil(0.5);
    tweens.Move(other, {0, 4, 0}, 0.5);
    // The turn uses the same object as the running move and scale but another property, so none of
    // them may stop another. The tweens started at 0.5 last 0.5, so all four end together at 1.0.
    tweens.RotateAxis(card, 1, 90, 0.5);
    f.engine.RunUntil(1.0);
    EXPECT_EQ(transform.Position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(transform.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(transform.LocalEulerAngles().y, 90);
    EXPECT_EQ(other.GetTransform().Position(), (Vec3{0, 4, 0}));
}

TEST_F(TweenFixture, AMoveAfterACancelledOneStillTakesOverFromTheRunningOne) {
    tweens.Move(card, {10, 0, 0}, 2.0);
    f.engine.RunUntil(0.5);
    // Started and cancelled at the same moment, this move never gets to its end. It must not hide
    // the first move from the third, which ends at 1.6 while the first would have run to 2.0 and
    // ended at x = 10.
    tweens.Cancel(tweens.Move(card, {0, 9, 0}, 1.0));
    f.engine.RunUntil(0.6);
    tweens.Move(card, {0, 0, -4}, 1.0);
    f.engine.RunUntil(3.0);
    EXPECT_EQ(transform.Position(), (Vec3{0, 0, -4}));
}

TEST_F(TweenFixture, AOneAxisMoveTakesOverOnlyItsAxis) {
    tweens.Move(card, {10, 10, 0}, 2.0);
    f.engine.RunUntil(0.5);
    tweens.MoveAxis(card, 0, -5, 1.0);
    f.engine.RunUntil(1.5);
    EXPECT_EQ(transform.Position().x, -5);
    // Only x was taken over. The y of the first move goes on undisturbed: 10 × 1.5 / 2 = 7.5.
    EXPECT_NEAR(transform.Position().y, 7.5f, 1e-4f);
    f.engine.RunUntil(2.0);
    // When the first move ends at 2.0 it writes its y but must leave x at -5, not put it to 10.
    EXPECT_EQ(transform.Position(), (Vec3{-5, 10, 0}));
}

TEST_F(TweenFixture, AnglesTurnTheShortWayRoundAndLandOnTheGivenAngle) {
    transform.SetLocalEulerAngles({0, 180, 0});
    tweens.RotateAxis(card, 1, -183, 1.0);
    f.engine.RunUntil(0.5);
    // -183 is the same direction as 177, so the short way from 180 is 3 degrees down and half of
    // it gives 178.5. Plain blending of the numbers would pass through -1.5.
    EXPECT_NEAR(transform.LocalEulerAngles().y, 178.5f, 1e-3f);
    f.engine.RunUntil(1.0);
    // At the end the angle is stored as it was given, -183, not as the equal 177.
    EXPECT_EQ(transform.LocalEulerAngles().y, -183);
}

TEST_F(TweenFixture, EveryAxisOfARotationTurnsTheShortWay) {
    transform.SetLocalEulerAngles({350, 10, 90});
    tweens.Rotate(card, {10, 350, 90}, 1.0);
    f.engine.RunUntil(0.5);
    // Each axis picks its own direction: 350 to 10 goes up by 20 and 10 to 350 goes down by 20.
    // Half way the first reads 360, not wrapped to 0.
    ExpectNear(transform.LocalEulerAngles(), {360, 0, 90}, 1e-3f);
    f.engine.RunUntil(1.0);
    EXPECT_EQ(transform.LocalEulerAngles(), (Vec3{10, 350, 90}));
}

TEST_F(TweenFixture, OnCompleteRunsOnceAndMayStartTheNextAnimation) {
    int calls = 0;
    tweens.Move(card, {1, 0, 0}, 0.5).OnComplete([&] {
        ++calls;
        // Starts a tween on the same object from inside its predecessor's completion. This one has
        // no completion of its own, so the call count has to stay at 1.
        tweens.Move(card, {1, 0, 1}, 0.5);
    });
    f.engine.RunUntil(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(transform.Position(), (Vec3{1, 0, 0}));
    f.engine.RunUntil(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(transform.Position(), (Vec3{1, 0, 1}));
}

TEST_F(TweenFixture, AValueStepMayStartMoreAnimations) {
    // Every step, the last one too, starts twice as many moves as the one before; the running value
    // must survive the growing list, end once and call its completion once.
    std::vector<GameObject*> sparks;
    for (int i = 0; i < 16; ++i)
        sparks.push_back(&f.engine.GetScene().Create("Spark"));
    size_t next = 0;
    std::vector<float> steps;
    int completions = 0;
    int lateSteps = 0;
    tweens
        .Value(0, 1, 1.0,
               [&](float v) {
                   steps.push_back(v);
                   // Adds 0 while the completion hasn't run and 1 for each step after it, so a
                   // total of 0 proves that no step followed the completion.
                   lateSteps += completions;
                   // The step was just recorded, so the first starts 2 moves, the second 4 and the
                   // tenth 1024. Dealing them round the 16 sparks makes later moves replace
                   // earlier ones on the same spark.
                   for (size_t i = 0; i < (size_t{1} << steps.size()); ++i)
                       tweens.Move(*sparks[next++ % sparks.size()], {1, 1, 1}, 0.1);
               })
        .OnComplete([&] { ++completions; });
    // Ten additions of 0.1 come out just below 1.0 in doubles. Fifteen frames leave room for the
    // value to end and for the last sparks, 0.1 long, to arrive.
    for (int i = 0; i < 15; ++i)
        f.engine.Frame(0.1);
    ASSERT_GE(steps.size(), 10u);
    EXPECT_EQ(steps.back(), 1);
    EXPECT_EQ(lateSteps, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sparks[0]->GetTransform().Position(), (Vec3{1, 1, 1}));
}

// Start times and lengths whose sum, less the start, falls one rounding step short of the
// length: a frame at the reported end must still find the animation ended.
struct EndCase {
    const char* name;
    // For example 1.0 + 0.2 gives 1.2, but 1.2 - 1.0 gives 0.19999999999999996, which is less than
    // 0.2.
    double start, length;
    int passes;
};

// GoogleTest finds this overload through the namespace of EndCase, so it must stay beside the
// struct. It makes failures show the case's name instead of its raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(TweenEnd, AFrameAtTheReportedEndTimeEndsTheAnimation) {
    const EndCase& c = GetParam();
    HeadlessEngine f;
    f.engine.Start();
    f.engine.RunUntil(c.start);
    // The rounding cases depend on this exact start, so a clock even slightly off would test
    // something else; the test stops instead.
    ASSERT_EQ(f.engine.Time(), c.start);
    GameObject& card = f.engine.GetScene().Create("Card");
    int completions = 0;
    f.engine.Animations()
        .Move(card, {1, 2, 3}, c.length)
        .SetRepeat(c.passes, LoopType::PingPong)
        .OnComplete([&] { ++completions; });
    // Read before stepping, since the finished tween no longer reports an end. The clock must then
    // land on exactly this number.
    double end = f.engine.Animations().NextEventTime();
    EXPECT_DOUBLE_EQ(end, c.start + c.length * c.passes);
    f.engine.StepToNextEvent(10.0);
    EXPECT_EQ(f.engine.Time(), end);
    EXPECT_EQ(f.engine.Animations().Count(), 0u);
    EXPECT_EQ(completions, 1);
    // An even number of ping-pong passes ends back at the origin, where the card was created, and
    // an odd number ends on the target.
    EXPECT_EQ(card.GetTransform().Position(),
              c.passes % 2 == 0 ? (Vec3{0, 0, 0}) : (Vec3{1, 2, 3}));
    // A negative time means that nothing is due, so no leftover of the ended tween may still ask
    // for a frame.
    EXPECT_LT(f.engine.NextEventTime(), 0);
}

INSTANTIATE_TEST_SUITE_P(RoundingShortOfTheLength, TweenEnd,
                         ::testing::Values(EndCase{"OneSecondPlusAFifth", 1.0, 0.2, 1},
                                           EndCase{"HalfPlusATenth", 0.5, 0.1, 1},
                                           EndCase{"AFifthPlusATwentieth", 0.2, 0.05, 1},
                                           EndCase{"NineTenthsPlusATenth", 0.9, 0.1, 1},
                                           EndCase{"APulseOfSixPasses", 1.1, 0.38, 6},
                                           EndCase{"AtTheStart", 0.0, 0.75, 1}),
                         [](const ::testing::TestParamInfo<EndCase>& c) {
                             // Test names may hold only letters, digits and underscores, which is
                             // why the cases spell their numbers out.
                             return std::string(c.param.name);
                         });

// Nobody sees the steps between: a move leaves the object where it stood until its end, a
// number's receiver still gets every step.
TEST_F(TweenFixture, AnUnseenMoveJumpsToItsEndWhileANumberStillSteps) {
    f.engine.GetScene().SetSeen(false);
    std::vector<float> steps;
    tweens.Move(card, {4, 0, 0}, 1.0);
    tweens.Value(0, 1, 1.0, [&](float v) { steps.push_back(v); });
    f.engine.RunUntil(0.5);
    EXPECT_EQ(transform.Position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(steps, (std::vector<float>{0.5f}));
    f.engine.RunUntil(1.0);
    EXPECT_EQ(transform.Position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(steps, (std::vector<float>{0.5f, 1.0f}));

    f.engine.GetScene().SetSeen(true);
    // Seen again, the same kind of move shows its steps: from 4 at 1.0 towards 0 at 2.0 it stands
    // at 2 half way.
    tweens.Move(card, {0, 0, 0}, 1.0);
    f.engine.RunUntil(1.5);
    ExpectNear(transform.Position(), {2, 0, 0});
}

TEST_F(TweenFixture, NextEventTimeReportsStartsAndEnds) {
    EXPECT_LT(tweens.NextEventTime(), 0);
    tweens.Move(card, {1, 0, 0}, 1.0).SetDelay(2.0);
    // While the delay lasts the next event is the start at 2.0; once started, it is the end at
    // 3.0.
    EXPECT_DOUBLE_EQ(tweens.NextEventTime(), 2.0);
    f.engine.RunUntil(2.0);
    EXPECT_DOUBLE_EQ(tweens.NextEventTime(), 3.0);
    tweens.Value(0, 1, 0.5, [](float) {}).SetRepeat(-1, LoopType::PingPong);
    // Brings the clock to 2.1, with the loop under way. Its passes last 0.5, so reporting the end
    // of a pass would give a time before 3.0.
    f.engine.Frame(0.1);
    EXPECT_DOUBLE_EQ(tweens.NextEventTime(), 3.0);  // a loop for ever never ends
}

}  // namespace
}  // namespace pelumo
