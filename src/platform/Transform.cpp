// World placement computed through the parent chain, and kept until something moves.
#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace pelumo {

namespace {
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

void Transform::Refresh() const {
    if (!stale_)
        return;
    const Quat localRotation = QuatFromEuler(localEuler_);
    world_ = ParentToWorld() * Trs(localPosition_, localRotation, localScale_);
    worldRotation_ = ParentRotation() * localRotation;
    stale_ = false;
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
    SetLocalPosition(
        TransformPoint(parent ? parent->GetTransform().WorldToLocal() : kIdentityInverse, p));
}

const Quat& Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(const Quat& q) {
    SetLocalEulerAngles(EulerFromQuat(Inverse(ParentRotation()) * q));
}

}  // namespace pelumo
