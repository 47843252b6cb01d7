// The tip dialog: types a tip's text into its label page by page and acts on the markers in it.
// A "|" ends a page (the next one starts after five seconds), a "*" closes the dialog and a ">"
// moves on to the next tip.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class GameAI;
class GameObject;
class Label;
class ShowHideAI;

// On the object "DialogTip", beside its ShowHideAI.
class DialogTipAI : public Component {
  public:
    void Awake() override;

    // The object of the tip's text label; set with the scene.
    GameObject* Message = nullptr;
    Label* MessageLbl = nullptr;
    GameAI* Game = nullptr;
    // The number of the newest typing run; only that run types.
    int32_t CurrentThread = 0;

    // Opens the dialog without holding the match and types the text into it.
    void Converse(std::string Conversation, float Delay);
    // Types a text, acting on its markers.
    Routine Show(std::string Msg);
    // Closes the dialog and turns the tip's highlights off.
    void HideTipDialog();

    // How long a finished page stays before the next one starts, in seconds.
    static constexpr double kPageWait = 5;

  private:
    ShowHideAI* Panel() const;
};

}  // namespace pelumo
