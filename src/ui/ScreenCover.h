// A backdrop that covers the whole screen: the title menu's sea hides the table on a screen of
// any shape, also when its dialog is shown smaller to fit.
#pragma once

#include "platform/Component.h"

namespace pelumo {

// On an interface object, centred on the screen: its widgets take the screen's size.
class ScreenCover : public Component {
  public:
    // Sizes the object's widgets to cover a screen of that size at the scale they are shown.
    void Cover(float screenWidth, float screenHeight);
};

}  // namespace pelumo
