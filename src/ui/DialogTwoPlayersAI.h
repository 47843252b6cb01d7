// The title menu's choice of a two-player match: two people sharing this device, passing it
// between their turns, or a match online against a player at another device.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class Button;
class DeviceMatchAI;
class DialogDeviceMatchAI;
class DialogOnlineSignInAI;
class GameAI;

// On the object "DialogTwoPlayers", beside its ShowHideAI; it opens over the title menu.
class DialogTwoPlayersAI : public Component {
  public:
    // Finds the controller and the dialog's buttons; the dialog starts hidden.
    void Awake() override;

    GameAI* Game = nullptr;
    // The match of two players at this device, and its set-up.
    DeviceMatchAI* DeviceMatch = nullptr;
    DialogDeviceMatchAI* DeviceMatchSetUp = nullptr;
    // The sign-in for online play.
    DialogOnlineSignInAI* OnlineSignIn = nullptr;
    Button* ButtonOnThisDevice = nullptr;
    Button* ButtonOnline = nullptr;
    Button* ButtonBack = nullptr;

    // Opens the choice over the title menu.
    void Show();
    // Closes the choice, back to the title menu under it.
    void Hide();
    // Returns whether the choice is open.
    bool IsOpen() const;
    // Leads to a match of two players at this device: the question whether to resume the stored
    // one when there is one, else the set-up of a new one.
    void ChooseOnThisDevice();
    // Takes the answer to the resume question ("Resume" or "NewGame" in the language shown).
    void ResumeAnswered(const std::string& answer);
    // Leads to the online matches: the games list for a signed-in player, else the sign-in.
    void ChooseOnline();
};

}  // namespace pelumo
