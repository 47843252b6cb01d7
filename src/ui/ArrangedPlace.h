// Other arrangements of the interface's parts. The layout lays everything out for the game's
// wide screen at the normal text size. On a tall screen (a phone held upright) a dialog laid out
// in wide rows would only be shown smaller, its texts too small to read; and at the large text
// size a box made for the normal letters would squeeze them back. So a part says where it
// stands, how large its widgets are and which picture they show in those arrangements, and the
// screen fitting moves it whenever the screen's shape or the text size changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TextSize.h"

namespace pelumo {

class GameObject;

// A place, widget size and picture of an interface object for some arrangements.
class ArrangedPlace : public Component {
  public:
    // Where the object stands (none: where the layout or an earlier place puts it).
    std::optional<Vec3> position;
    // The size of the object's widgets (none: as laid out or set by an earlier place).
    std::optional<Vec2> size;
    // The picture of the object's sprites (empty: the same).
    std::string sprite;

    // Returns whether the place is taken on a screen of that shape at that text size.
    virtual bool AppliesTo(bool tall, TextSize text) const = 0;

  private:
    friend void Arrange(GameObject& object, bool tall, TextSize text);
    // What the layout gives, kept by the object's first place at the first arrangement.
    struct Designed {
        Vec3 position;
        std::vector<Vec2> sizes;
        std::vector<std::string> sprites;
    };
    std::optional<Designed> designed_;
};

// The place of an object on a tall screen, at either text size.
class TallPlace : public ArrangedPlace {
  public:
    bool AppliesTo(bool tall, TextSize text) const override;
};

// The place of an object at the large text size: on either screen, or only on the wide or the
// tall one. Taken after a tall place, so that it may change what that one set.
class LargePlace : public ArrangedPlace {
  public:
    // Which screens it is for: "any", "wide" or "tall".
    std::string screen = "any";
    bool AppliesTo(bool tall, TextSize text) const override;
};

// Gives an object the layout's place, sizes and pictures, then those of each of its places that
// applies to a screen of that shape at that text size, tall places first. An object without
// places is left as it is.
void Arrange(GameObject& object, bool tall, TextSize text);

}  // namespace pelumo
