// Another arrangement of a dialog's parts on a tall screen. A dialog laid out in wide rows for
// the game's wide screen would only be shown smaller on a tall one, its texts too small to
// read; its parts say where they stand there instead, and the screen fitting moves them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pelumo {

// On an interface object: its place, and its widgets' size and picture, on a tall screen.
class TallPlace : public Component {
  public:
    // Where the object stands on a tall screen (none: where the layout puts it).
    std::optional<Vec3> position;
    // The size of the object's widgets on a tall screen (none: as laid out).
    std::optional<Vec2> size;
    // The picture of the object's sprites on a tall screen (empty: the same).
    std::string sprite;

    // Takes the tall arrangement, or gives the one of the layout back.
    void Arrange(bool tall);

  private:
    // What the layout gives, kept at the first arrangement.
    struct Designed {
        Vec3 position;
        std::vector<Vec2> sizes;
        std::vector<std::string> sprites;
    };
    std::optional<Designed> designed_;
};

}  // namespace pelumo
