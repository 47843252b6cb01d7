// World placement computed through the parent chain.
#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace pelumo {

Mat4 Transform::ParentToWorld() const {
    const GameObject* parent = owner_.Parent();
    return parent ? parent->GetTransform().LocalToWorld() : Mat4{};
}

Quat Transform::ParentRotation() const {
    const GameObject* parent = owner_.Parent();
    return parent ? parent->GetTransform().Rotation() : Quat{};
}

Mat4 Transform::LocalToWorld() const {
    return ParentToWorld() * Trs(localPosition_, QuatFromEuler(localEuler_), localScale_);
}

Vec3 Transform::Position() const {
    return TransformPoint(ParentToWorld(), localPosition_);
}

void Transform::SetPosition(const Vec3& p) {
    localPosition_ = TransformPoint(InverseAffine(ParentToWorld()), p);
}

Quat Transform::Rotation() const {
    return ParentRotation() * QuatFromEuler(localEuler_);
}

void Transform::SetRotation(const Quat& q) {
    localEuler_ = EulerFromQuat(Inverse(ParentRotation()) * q);
}

}  // namespace pelumo
