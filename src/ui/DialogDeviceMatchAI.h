// The set-up of a match of two players at this device: their names (typed, remembered from the
// last match, with defaults) and who begins, which changes from match to match.
#pragma once

#include "platform/Component.h"

namespace pelumo {

class Button;
class DeviceMatchAI;
class GameAI;
class Label;
class NameField;

// On the object "DialogDeviceMatch", beside its ShowHideAI; it opens over the title menu.
class DialogDeviceMatchAI : public Component {
  public:
    // Finds the controller, the match of this device and the dialog's parts; starts hidden.
    void Awake() override;
    // Keeps the line of who begins in step with the names as they are typed.
    void Update(float dt) override;

    GameAI* Game = nullptr;
    DeviceMatchAI* DeviceMatch = nullptr;
    NameField* FirstName = nullptr;
    NameField* SecondName = nullptr;
    // "NAME begins".
    Label* BeginsLine = nullptr;
    Button* ButtonPlay = nullptr;
    Button* ButtonBack = nullptr;

    // Opens the set-up with the remembered names.
    void Show();
    // Closes the set-up, back to the title menu under it.
    void Hide();
    // Returns whether the set-up is open.
    bool IsOpen() const;
    // Begins the match with the names in the fields.
    void Play();

  private:
    void ShowWhoBegins();
};

}  // namespace pelumo
