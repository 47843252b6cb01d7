// World placement computed through the parent chain, and kept until something moves.
#include "platform/Transform.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pelumo {

namespace {
// A root object uses these in place of a parent's values; the parent lookups return references, so
// they have to outlive each call.
const Mat4 kIdentity{};
const Mat4 kIdentityInverse = InverseAffine(kIdentity);
const Quat kUnturned{};
}  // namespace

void Transform::Invalidate() {
    if (stale_)
        return;
    stale_ = true;
    for (GameObject* child : owner_.Children())
        child->GetTransform().Invalidate();
}

void Transform::Moved() {
    Invalidate();
    owner_.GetScene().NoteChange();
}

void Transform::Refresh() const {
    if (!stale_)
        return;
    if (!turnKept_) {
        localRotation_ = QuatFromEuler(localEuler_);
        localTurn_ = Trs({}, localRotation_, localScale_);
        turnKept_ = true;
    }
    // The same matrix as Trs(position, rotation, scale): the translation is its own column.
    Mat4 local = localTurn_;
    local.m[0][3] = localPosition_.x;
    local.m[1][3] = localPosition_.y;
    local.m[2][3] = localPosition_.z;
    // Both parent calls refresh the ancestors first, so no transform becomes current under a stale
    // parent; the early stop in Invalidate depends on that.
    world_ = ParentToWorld() * local;
    worldRotation_ = ParentRotation() * localRotation_;
    stale_ = false;
    // Invalidate leaves these two flags alone, so WorldToLocal and EulerAngles must call Refresh
    // before testing them.
    inverseKept_ = false;
    anglesKept_ = false;
}

const Mat4& Transform::ParentToWorld() const {
    const GameObject* parent = owner_.Parent();
    return parent ? parent->GetTransform().LocalToWorld() : kIdentity;
}

const Quat& Transform::ParentRotation() const {
    const GameObject* parent = owner_.Parent();
    return parent ? parent->GetTransform().Rotation() : kUnturned;
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return world_;
}

Vec3 Transform::Position() const {
    // Needs only the parent's matrix, so reading a position after a move does not rebuild this
    // object's own.
    return TransformPoint(ParentToWorld(), localPosition_);
}

const Mat4& Transform::WorldToLocal() const {
    Refresh();
    if (!inverseKept_) {
        worldInverse_ = InverseAffine(world_);
        inverseKept_ = true;
    }
    return worldInverse_;
}

Vec3 Transform::EulerAngles() const {
    Refresh();
    if (!anglesKept_) {
        worldEuler_ = EulerFromQuat(worldRotation_);
        anglesKept_ = true;
    }
    return worldEuler_;
}

void Transform::SetPosition(const Vec3& p) {
    const GameObject* parent = owner_.Parent();
    // With an unturned, unscaled parent at (10, 0, 0), a `p` of (12, 0, 0) is stored as (2, 0, 0).
    SetLocalPosition(
        TransformPoint(parent ? parent->GetTransform().WorldToLocal() : kIdentityInverse, p));
}

const Quat& Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. The result
    // is stored as angles because Refresh rebuilds the rotation from `localEuler_`.
    SetLocalEulerAngles(EulerFromQuat(Inverse(ParentRotation()) * q));
}

}  // namespace pelumo
