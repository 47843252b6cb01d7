// Rotations built from three axes and blended between two turns, as the shown cards use them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Math.h"

namespace pelumo {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

struct Axes {
    const char* name;
    Vec3 x, y, z;
};

class FromAxes : public ::testing::TestWithParam<Axes> {};

TEST_P(FromAxes, CarriesEachAxisOntoItsTarget) {
    const Axes& a = GetParam();
    Quat q = QuatFromAxes(a.x, a.y, a.z);
    ExpectNear(Rotate(q, {1, 0, 0}), a.x, "x");
    ExpectNear(Rotate(q, {0, 1, 0}), a.y, "y");
    ExpectNear(Rotate(q, {0, 0, 1}), a.z, "z");
}

const float kC = std::cos(0.87266f), kS = std::sin(0.87266f);  // 50 degrees
INSTANTIATE_TEST_SUITE_P(
    Bases, FromAxes,
    ::testing::Values(Axes{"Unturned", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                      Axes{"QuarterAboutY", {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
                      Axes{"HalfAboutZ", {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
                      Axes{"HalfAboutX", {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
                      // The table's up turned towards a camera looking down at 50 degrees.
                      Axes{"StandingBeforeTheCamera", {1, 0, 0}, {0, kS, -kC}, {0, kC, kS}}),
    [](const ::testing::TestParamInfo<Axes>& param) { return std::string(param.param.name); });

TEST(Slerp, GoesTheShortWayFromOneTurnToTheOther) {
    Quat a = QuatFromEuler({0, 10, 0}), b = QuatFromEuler({0, 350, 0});
    ExpectNear(Rotate(Slerp(a, b, 0), {1, 0, 0}), Rotate(a, {1, 0, 0}), "start");
    ExpectNear(Rotate(Slerp(a, b, 1), {1, 0, 0}), Rotate(b, {1, 0, 0}), "end");
    // Halfway between 10 and -10 degrees is no turn, not 180.
    ExpectNear(Rotate(Slerp(a, b, 0.5f), {1, 0, 0}), {1, 0, 0}, "middle");
}

}  // namespace
}  // namespace pelumo
