// The privacy notice's link: a press on the notice opens the page its text links to.
#pragma once

#include <string>

#include "match/TextKeys.h"
#include "platform/Component.h"

namespace pelumo {

class Label;

// On the privacy notice's label. Its text links to one page, given in the localisation table
// under LinkKey, so that each language can point to its own page.
class OpenGDPR : public Component {
  public:
    void Awake() override;

    std::string LinkKey = kTextPrivacyLink;
    Label* Text = nullptr;

    // Opens the linked page, if the text has one.
    void OnClick();
};

}  // namespace pelumo
