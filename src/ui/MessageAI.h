// Short banners: lines of text shown one after the other, each for a fixed time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class GameAI;
class Label;

// On the banner object "DialogMessage".
class MessageAI : public Component {
  public:
    void Awake() override;

    Label* _msg = nullptr;
    GameAI* Game = nullptr;

    // Shows an already localised text, line by line ("|" parts its lines), each for Delay.
    Routine Converse(std::string Conversation, float Delay);
    // Shows the text of a key in the current language, line by line, each for Delay.
    Routine Announce(const std::string& Key, float Delay);
    // Sets the banner label's text.
    void Show(const std::string& Msg);

  private:
    Routine Tell(std::string Conversation, float Delay, std::string Key);

    // Counts the banners started, so that a banner can tell whether a later one took the label.
    uint64_t started_ = 0;
};

}  // namespace pelumo
