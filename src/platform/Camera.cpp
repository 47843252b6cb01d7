// Projection and picking for the table camera.
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Look.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"

namespace pelumo {

namespace {
// Halves the full vertical angle and turns degrees into radians in one step (pi / 360): 90 degrees
// gives 1 / tan(45°) = 1, and a narrower view gives a larger factor.
float FocalLength(float fieldOfView) {
    return 1.0f / std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
}
}  // namespace

void Camera::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(fieldOfView).Add(nearPlane).Add(farPlane).Add(lensShift).Add(width_).Add(height_);
}

// The scale is fixed at 1, so scaling the camera's object does not distort depths or projected
// sizes.
Mat4 Camera::CameraToWorld() const {
    const Transform& t = Object().GetTransform();
    return Trs(t.Position(), t.Rotation(), {1, 1, 1});
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    Vec3 v = TransformPoint(InverseAffine(CameraToWorld()), world);
    // At or behind the camera's plane the divisions by depth below would blow up or mirror the
    // point, so x and y are only 0 placeholders and z tells the caller so.
    if (v.z <= 1e-6f)
        return {0, 0, v.z};
    float f = FocalLength(fieldOfView);
    float aspect = width_ / height_;
    // The shift is added after the division by depth, so it moves near and far points by the same
    // amount on the screen.
    float ndcX = v.x * f / (aspect * v.z) + lensShift.x;
    float ndcY = v.y * f / v.z + lensShift.y;
    return {(ndcX + 1) * 0.5f * width_, (1 - ndcY) * 0.5f * height_, v.z};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    float f = FocalLength(fieldOfView);
    float aspect = width_ / height_;
    // Undoes WorldToScreen in reverse order: the shift has to come off before aspect and focal
    // length are divided out.
    float ndcX = screen.x / width_ * 2 - 1 - lensShift.x;
    float ndcY = 1 - screen.y / height_ * 2 - lensShift.y;
    Vec3 dirCamera{ndcX * aspect / f, ndcY / f, 1};
    Mat4 toWorld = CameraToWorld();
    return {TransformPoint(toWorld, {0, 0, 0}), Normalize(TransformDirection(toWorld, dirCamera))};
}

Vec3 Camera::ScreenToWorld(const Vec2& screen, float depth) const {
    Ray ray = ScreenPointToRay(screen);
    Vec3 forward = Normalize(TransformDirection(CameraToWorld(), {0, 0, 1}));
    // `depth` counts along the view axis, not along the ray, so it is divided by the cosine
    // between them: with a cosine of 0.5, depth 5 lies 10 units along the ray.
    return ray.origin + ray.direction * (depth / Dot(ray.direction, forward));
}

float Camera::PixelsPerUnit(float depth) const {
    // Half the screen height covers 1 / focal length units at depth 1. With a 90 degree view, 1000
    // pixels of height and depth 5, a unit spans 100 pixels.
    return FocalLength(fieldOfView) * height_ / 2 / std::max(depth, 1e-3f);
}

RaycastHit Raycast(const Scene& scene, const Ray& ray, float maxDistance) {
    RaycastHit best;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < scene.Size(); ++i) {
        GameObject& object = scene.At(i);
        auto* box = object.GetComponent<BoxCollider>();
        if (!box || !box->enabled || !object.ActiveInHierarchy())
            continue;
        // Rays hit things where they are shown, which is where the player touches them.
        Mat4 toWorld = ShownToWorld(object);
        Mat4 toLocal = InverseAffine(toWorld);
        Vec3 o = TransformPoint(toLocal, ray.origin);
        Vec3 d = TransformDirection(toLocal, ray.direction);
        // Slab test in local space; the parameter stays that of the world ray.
        float tMin = 0, tMax = std::numeric_limits<float>::max();
        bool miss = false;
        for (int axis = 0; axis < 3 && !miss; ++axis) {
            float lo = box->center[axis] - box->size[axis] / 2;
            float hi = box->center[axis] + box->size[axis] / 2;
            // A ray parallel to this pair of faces never crosses them, so dividing is pointless:
            // it misses unless it starts between them.
            if (std::fabs(d[axis]) < 1e-9f) {
                if (o[axis] < lo || o[axis] > hi)
                    miss = true;
                continue;
            }
            float t1 = (lo - o[axis]) / d[axis], t2 = (hi - o[axis]) / d[axis];
            if (t1 > t2)
                std::swap(t1, t2);
            // Keeps the stretch of the ray inside all slabs so far: 2..5 and 4..7 leave 4..5, a
            // hit at 4, while 2..3 and 4..7 leave nothing. As tMin starts at 0, a ray starting
            // inside the box hits at distance 0 and a box behind it is missed.
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax)
                miss = true;
        }
        // On equal distances the object that comes first in the scene's order wins.
        if (miss || tMin > maxDistance || tMin >= bestDistance)
            continue;
        bestDistance = tMin;
        best = {&object, tMin, ray.origin + ray.direction * tMin};
    }
    return best;
}

ScreenRect ShownScreenBox(const Camera& camera, const GameObject& object) {
    const Mat4 toWorld = ShownToWorld(object);
    std::vector<Vec3> corners;
    if (auto* box = object.GetComponent<BoxCollider>()) {
        for (float x : {-0.5f, 0.5f}) {
            for (float y : {-0.5f, 0.5f}) {
                for (float z : {-0.5f, 0.5f}) {
                    corners.push_back({box->center.x + x * box->size.x,
                                       box->center.y + y * box->size.y,
                                       box->center.z + z * box->size.z});
                }
            }
        }
    } else {
        corners.push_back({0, 0, 0});
    }
    // The inverted infinite bounds let the first corner set all four edges.
    float left = std::numeric_limits<float>::infinity(), top = left;
    float right = -left, bottom = -left;
    for (const Vec3& corner : corners) {
        const Vec3 p = camera.WorldToScreen(TransformPoint(toWorld, corner));
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // A thing seen edge on still gets a box that a ring can go around.
    constexpr float kSmallest = 12;
    // Widening keeps the centre: edges at 100 and 104 become 96 and 108.
    return {{(left + right) / 2, (top + bottom) / 2},
            {std::max(right - left, kSmallest), std::max(bottom - top, kSmallest)}};
}

}  // namespace pelumo
