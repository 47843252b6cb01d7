// The debug overlay: the computer's rating written beside every bridge while debug mode is on.
#pragma once

#include <map>
#include <string>

#include "platform/Component.h"

namespace pelumo {

class BridgeAI;
class GameAI;
class InfoAI;

// On the object "DialogDebugInfo".
class DialogDebugAI : public Component {
  public:
    void Awake() override;
    void Start() override;

    GameAI* Game = nullptr;
    // The rating line of each bridge, by bridge name.
    std::map<std::string, InfoAI*> Info;

    // Writes the bridge's current rating into its line, while debug mode is on.
    void Show(BridgeAI* Bridge);
    // Shows the overlay exactly while debug mode is on, every line up to date.
    void Follow();

  private:
    // Puts each line on the screen over its bridge, where the table's camera shows it.
    void PlaceLines();
};

}  // namespace pelumo
