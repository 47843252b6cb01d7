// Fits a scrolling panel's clip box to the playing area once the screen has settled.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class GameObject;
class Panel;
class ScrollView;

// On any object; StretchPanel names the scrolling panel to fit.
class StretchUIPanel : public Component {
  public:
    void Start() override;

    Panel* _panel = nullptr;
    GameObject* StretchPanel = nullptr;
    ScrollView* _dragPanel = nullptr;

  private:
    Routine Fit();
};

}  // namespace pelumo
