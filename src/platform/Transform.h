// Where an object stands: local position, Euler angles and scale, with world values that follow
// the parent chain.
#pragma once

#include "platform/Math.h"

namespace pelumo {

class GameObject;

// The placement of one scene object relative to its parent. The world matrix, its inverse and
// the rotation (also as angles) are worked out when first asked for after a change of this object
// or of one of its ancestors, and kept until the next change.
class Transform {
  public:
    // Makes the transform of `owner` at the origin, unturned, at scale 1.
    explicit Transform(GameObject& owner) : owner_(owner) {}

    // Returns the position relative to the parent.
    const Vec3& LocalPosition() const { return localPosition_; }
    // Sets the position relative to the parent.
    void SetLocalPosition(const Vec3& p) {
        if (Same(p, localPosition_))
            return;
        localPosition_ = p;
        Moved();
    }
    // Returns the Euler angles in degrees relative to the parent (z, then x, then y).
    const Vec3& LocalEulerAngles() const { return localEuler_; }
    // Sets the Euler angles relative to the parent.
    void SetLocalEulerAngles(const Vec3& e) {
        if (Same(e, localEuler_))
            return;
        localEuler_ = e;
        turnKept_ = false;
        Moved();
    }
    // Returns the scale relative to the parent.
    const Vec3& LocalScale() const { return localScale_; }
    // Sets the scale relative to the parent.
    void SetLocalScale(const Vec3& s) {
        if (Same(s, localScale_))
            return;
        localScale_ = s;
        turnKept_ = false;
        Moved();
    }

    // Returns the position in the scene.
    Vec3 Position() const;
    // Moves the object so that its scene position becomes `p`.
    void SetPosition(const Vec3& p);
    // Returns the rotation in the scene.
    const Quat& Rotation() const;
    // Turns the object so that its scene rotation becomes `q`.
    void SetRotation(const Quat& q);
    // Returns the scene rotation as Euler angles in degrees.
    Vec3 EulerAngles() const;
    // Returns the matrix from this object's space to the scene.
    const Mat4& LocalToWorld() const;
    // Returns the matrix from the scene to this object's space.
    const Mat4& WorldToLocal() const;
    // Adds `delta` degrees to the local Euler angles.
    void Turn(const Vec3& delta) {
        if (Same(delta, Vec3{}))
            return;
        localEuler_ += delta;
        turnKept_ = false;
        Moved();
    }
    // Forgets the world values of this object and its descendants (the object changed place or
    // parent); they are worked out again when next asked for.
    void Invalidate();

  private:
    // Returns whether two values are equal: a setter handed the value it holds changes nothing.
    static bool Same(const Vec3& a, const Vec3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    // Forgets the world values and tells the scene that the object moved.
    void Moved();
    const Mat4& ParentToWorld() const;
    const Quat& ParentRotation() const;
    void Refresh() const;

    GameObject& owner_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    // The world values, valid while `stale_` is false. A stale transform's descendants are all
    // stale too, so that invalidating can stop at a branch that already is.
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable bool stale_ = true;
    // The local rotation and the local matrix without its translation, valid while `turnKept_`
    // is true: a move that only changes the position (most do) works out neither again.
    mutable Quat localRotation_;
    mutable Mat4 localTurn_;
    mutable bool turnKept_ = false;
    // The inverse of `world_`, valid while `inverseKept_` is true (worked out when first asked
    // for after a refresh: moving an object by its scene position needs its parent's).
    mutable Mat4 worldInverse_;
    mutable bool inverseKept_ = false;
    // The scene rotation as Euler angles, valid while `anglesKept_` is true.
    mutable Vec3 worldEuler_;
    mutable bool anglesKept_ = false;
};

}  // namespace pelumo
