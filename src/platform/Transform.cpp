// World placement computed through the parent chain, and kept until something moves.
#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace pelumo {

namespace {
const Mat4 kIdentity{};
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
    world_ = ParentToWorld() * Trs(localPosition_, QuatFromEuler(localEuler_), localScale_);
    worldRotation_ = ParentRotation() * QuatFromEuler(localEuler_);
    stale_ = false;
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

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(TransformPoint(InverseAffine(ParentToWorld()), p));
}

const Quat& Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(const Quat& q) {
    SetLocalEulerAngles(EulerFromQuat(Inverse(ParentRotation()) * q));
}

}  // namespace pelumo
