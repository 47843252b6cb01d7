// Where things are shown when the table presents them away from the place the rules keep them:
// the rules and the saved records see every object where its transform puts it, while drawing
// and picking go through the presenter, so what the player touches is what the player sees.
#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"

namespace pelumo {

class GameObject;

// Decides where objects are shown; one may be set on the scene.
class Presenter {
  public:
    virtual ~Presenter() = default;
    // Returns the matrix that carries `object` and everything below it from its scene placement
    // to where it is shown; none when the object is shown where it lies.
    virtual std::optional<Mat4> ShownOffset(const GameObject& object) const = 0;
    // Returns the offsets with which `object` may be shown later (in each place it can go), so
    // that its pictures can be made at those sizes ahead of time.
    virtual std::vector<Mat4> ShownOffsetsAhead(const GameObject& /*object*/) const { return {}; }
};

// Returns the matrix from `object`'s local space to where it is shown: its scene placement,
// carried by the offset of the nearest presented object at or above it.
Mat4 ShownToWorld(const GameObject& object);

}  // namespace pelumo
