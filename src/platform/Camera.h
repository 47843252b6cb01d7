// The perspective camera over the table: projects scene points to the screen and casts rays
// from screen points into the scene.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Screen.h"

namespace pelumo {

// A ray from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// A camera looking along its object's local +z axis, y up.
class Camera : public Component {
  public:
    // Vertical field of view in degrees.
    float fieldOfView = 60;
    // Near and far clipping distances.
    float nearPlane = 0.3f, farPlane = 100;
    // Moves the picture on the screen, in halves of the screen's width and height (x right,
    // y up): the view keeps its perspective and only its centre moves.
    Vec2 lensShift;

    // Sets the screen size in pixels (the logical screen of the game).
    void SetScreenSize(float width, float height) { width_ = width, height_ = height; }
    // Returns the screen width in pixels.
    float ScreenWidth() const { return width_; }
    // Returns the screen height in pixels.
    float ScreenHeight() const { return height_; }
    // Returns the screen pixel of a scene point (origin at the top left, y down) and its depth
    // in front of the camera in z; a depth of 0 or less means behind the camera.
    Vec3 WorldToScreen(const Vec3& world) const;
    // Returns the ray from the camera through a screen pixel.
    Ray ScreenPointToRay(const Vec2& screen) const;
    // Returns the scene point shown at a screen pixel at `depth` in front of the camera.
    Vec3 ScreenToWorld(const Vec2& screen, float depth) const;
    // Returns how many screen pixels one scene unit spans at `depth` in front of the camera.
    float PixelsPerUnit(float depth) const;
    // Returns the matrix from camera space (x right, y up, z forward) to the scene.
    Mat4 CameraToWorld() const;
    void AddLook(LookPrint& look, double now) const override;

  private:
    float width_ = static_cast<float>(kLogicalScreenWidth),
          height_ = static_cast<float>(kLogicalScreenHeight);
};

// A box that rays can hit, in its object's local space.
class BoxCollider : public Component {
  public:
    // Centre of the box in local space.
    Vec3 center;
    // Size of the box in local space.
    Vec3 size{1, 1, 1};
    // Whether rays can hit the box.
    bool enabled = true;
};

// What a ray hit.
struct RaycastHit {
    GameObject* object = nullptr;
    float distance = 0;
    Vec3 point;
};

// Returns the nearest active collider hit by `ray` within `maxDistance`, or a hit without object.
RaycastHit Raycast(const Scene& scene, const Ray& ray, float maxDistance);

// A box on the screen in logical pixels (origin top left, y down).
struct ScreenRect {
    Vec2 center;
    Vec2 size;
};

// Returns the screen box around an object's collider where the object shows (a card in a hand
// is shown away from where it lies), or a small box around its place when it has no collider.
ScreenRect ShownScreenBox(const Camera& camera, const GameObject& object);

}  // namespace pelumo
