// Shown placements through the scene's presenter.
#include "platform/Presentation.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pelumo {

Mat4 ShownToWorld(const GameObject& object) {
    const Mat4 placed = object.GetTransform().LocalToWorld();
    const Presenter* presenter = object.GetScene().GetPresenter();
    if (!presenter)
        return placed;
    // The walk starts at the object itself and stops at the first offset found, so offsets of
    // presented objects further up are not applied on top of it.
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (std::optional<Mat4> offset = presenter->ShownOffset(*o))
            return *offset * placed;
    }
    return placed;
}

}  // namespace pelumo
