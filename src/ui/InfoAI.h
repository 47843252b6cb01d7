// One line of the debug overlay: the computer's current rating of one bridge.
#pragma once

#include "platform/Component.h"

namespace pelumo {

class Label;

// On the object "Info" followed by the bridge's name, beside its label.
class InfoAI : public Component {
  public:
    void Awake() override;

    Label* Text = nullptr;

    // Shows the rating as decimal text; a rating of 0 leaves the label empty.
    void Show(float Relevancy);
};

}  // namespace pelumo
