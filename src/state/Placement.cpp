// Positions, angles and holders of saved objects.
#include "state/Placement.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "state/RecordError.h"

namespace pelumo {

namespace {
// Starts at the parent, so the object's own turn does not count: a card turned by 180 degrees
// under unturned holders still gives true, and so does an object without a parent.
bool NothingAboveIsTurned(const GameObject& object) {
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (!(above->GetTransform().LocalEulerAngles() == Vec3{}))
            return false;
    }
    return true;
}

void StopAnimations(GameObject& object) {
    object.GetScene().GetEngine().Animations().CancelAll(object);
}
}  // namespace

// A moving object is saved where it comes to rest, so that a loaded game never shows a card
// halfway.
void RestingPlace(const GameObject& object, Vec3& position, Vec3& angles) {
    // Destination fills both outputs. Its angles are kept only while nothing above is turned;
    // otherwise the transform's EulerAngles replace them, which is the form RestoreAngles expects
    // in that same case.
    object.GetScene().GetEngine().Animations().Destination(object, position, angles);
    if (!NothingAboveIsTurned(object))
        angles = object.GetTransform().EulerAngles();
}

void RestorePosition(GameObject& object, const Vec3& position) {
    // Must precede the new position: an animation left running would go on moving the object away
    // from it.
    StopAnimations(object);
    object.GetTransform().SetPosition(position);
}

void RestoreAngles(GameObject& object, const Vec3& angles) {
    StopAnimations(object);
    // Has to be the same test as in RestingPlace, since it decides whether the saved numbers are
    // local angles or a whole rotation. It looks at the present holders, so an object that changes
    // holder should be given the right one before its angles are restored.
    if (NothingAboveIsTurned(object)) {
        object.GetTransform().SetLocalEulerAngles(angles);
    } else {
        object.GetTransform().SetRotation(QuatFromEuler(angles));
    }
}

void RestoreParent(GameObject& object, const std::string& parentName,
                   bool (*mayHold)(const GameObject& parent)) {
    // Other objects may bear the holder's name: the first that may hold this one is meant.
    Scene& scene = object.GetScene();
    // Stays null until a candidate passes, which also ends the loop, so scene order decides
    // between several holders of the same name.
    GameObject* parent = nullptr;
    for (size_t i = 0; i < scene.Size() && !parent; ++i) {
        GameObject& candidate = scene.At(i);
        // The name is compared first, so mayHold is asked only about objects bearing it. The last
        // test keeps an object from being hung under itself or one of its own descendants, which
        // would close the tree into a loop.
        if (candidate.Name() == parentName && mayHold(candidate) &&
            !candidate.IsSelfOrDescendantOf(object))
            parent = &candidate;
    }
    if (!parent)
        throw RecordError("there is no " + parentName + " to hold " + object.Name());
    // Reached only with a holder found; when the search fails, the throw leaves the object under
    // its old one.
    object.SetParent(parent);
}

void RestoreOwnParent(GameObject& object, const std::string& parentName) {
    GameObject* parent = object.Parent();
    if (!parent || parent->Name() != parentName)
        throw RecordError(object.Name() + " belongs to " + (parent ? parent->Name() : "nothing") +
                          ", not to " + parentName);
    // The holder stays the same, but the object moves to the end of its members. Restoring B, A, C
    // in turn under a holder that has A, B, C therefore leaves them as B, A, C.
    object.SetParent(parent);
}

}  // namespace pelumo
