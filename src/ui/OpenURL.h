// The link to the game's shop page, or to its publisher's page in French or German.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

// On the control that opens the page; the three addresses come with the scene data.
class OpenURL : public Component {
  public:
    std::string FrenchPage;
    std::string GermanPage;
    std::string ShopPage;

    // Opens the page for the current language. (A method cannot share the class's name in C++.)
    void Open();
};

}  // namespace pelumo
