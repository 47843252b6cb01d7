// Keeping the interface on any screen. The layout places the interface on the game's wide screen
// (1136 by 640, from its centre); on a screen of another shape an anchored object keeps its
// distance from the edge or corner it is anchored to, and a dialog larger than the screen is
// shown smaller so that it fits whole.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TextSize.h"

namespace pelumo {

// On an interface object: follows an edge of the screen ("topleft", "top", "topright", "left",
// "right", "bottomleft", "bottom", "bottomright", or "center", which stays put).
class ScreenAnchor : public Component {
  public:
    // Only follows the screen's size.
    static constexpr bool kOnlyShows = true;

    void Awake() override;
    void Update(float dt) override;

    // The edge or corner the object keeps its distance from.
    std::string edge = "center";
    // The one it keeps its distance from on a tall screen (empty: the same).
    std::string tallEdge;

    // Returns the place on the game's wide screen that the object keeps to its edge: the
    // layout's, or the one its arrangement gives (ArrangedPlace).
    Vec3 Base() const { return designed_; }
    // Sets that place; the object moves at its next update.
    void SetBase(Vec3 base) { designed_ = base; }
    // Returns where the object stands on a screen of that size, from its place in the layout.
    Vec3 PlaceOn(float screenWidth, float screenHeight) const;

  private:
    Vec3 designed_;
    bool placed_ = false;
};

// On the interface root: every part under it takes its arrangement for the screen's shape and
// the text size (TallPlace, LargePlace) whenever either changes; and every dialog (all but the
// heads-up display and the objects anchored by themselves) is shown smaller when it still does
// not fit the screen whole, and spreads its backdrop over the screen (ScreenCover).
class ScreenFit : public Component {
  public:
    // Only follows the screen's size.
    static constexpr bool kOnlyShows = true;

    void Start() override;
    void Update(float dt) override;

    // The room, in pixels, kept free around a dialog that had to be made smaller.
    float margin = 12;

    // Returns the scale at which a dialog `width` by `height` fits a screen of that size.
    float ScaleFor(float width, float height, float screenWidth, float screenHeight) const;

  private:
    float lastWidth_ = 0, lastHeight_ = 0;
    TextSize lastText_ = TextSize::Normal;
};

}  // namespace pelumo
