// One line of the debug overlay: the computer's current rating of one bridge.
#pragma once

#include "platform/Component.h"

namespace pelumo {

class GameObject;
class Label;

// On the object "Info" followed by the bridge's name, beside its label.
class InfoAI : public Component {
  public:
    void Awake() override;

    Label* Text = nullptr;
    // The badge behind the number, shown only with a number; none when the line has no badge.
    GameObject* Badge = nullptr;

    // Shows the rating as decimal text; a rating of 0 leaves the label empty.
    void Show(float Relevancy);
};

}  // namespace pelumo
