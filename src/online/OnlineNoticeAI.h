// News of online play along the foot of the screen: the connection to the server lost (shown
// until it is back) or back again, an invite code to read out, a code that joins nothing. It
// lies over every dialog and holds nothing up: the match goes on under it.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class Label;

// On the object "OnlineNotice", whose child "Line" shows the text.
class OnlineNoticeAI : public Component {
  public:
    // Finds the line; it starts hidden.
    void Awake() override;
    // Takes the line down when its time is up.
    void Update(float dt) override;

    Label* Line = nullptr;

    // Shows an already localised text for `seconds` of game time, or until the next notice
    // when `seconds` is 0.
    void Tell(const std::string& text, double seconds);
    // Takes the line down.
    void Clear();
    // Returns the text shown ("" when none).
    std::string Shown() const;

  private:
    double left_ = 0;
    bool lasting_ = false;
};

}  // namespace pelumo
