// Chooses the interface picture atlas by the graphics quality: the standard one, or the
// high-resolution one whose pictures are drawn from twice the pixels.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class GameAI;

// On the object whose atlas it switches (it carries an InterfaceAtlas).
class ChangeTexture : public Component {
  public:
    void Start() override;

    // The atlas picture chosen last.
    std::string DeviceTexture;
    GameAI* Game = nullptr;

    // Chooses the standard atlas when ForceSD or the quality is below 2, else the HD one.
    void SetDeviceTexture(bool ForceSD);
};

}  // namespace pelumo
