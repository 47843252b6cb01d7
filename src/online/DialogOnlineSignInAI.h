// The way into online play: the player's name and the server's address (both kept in the
// settings, and both in the options too), and the sign-in. The first sign-in on a server makes
// the player there; later ones use the token the game keeps. Once signed in, the games list
// opens.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class Button;
class GameAI;
class Label;
class NameField;

// On the object "DialogOnlineSignIn", beside its ShowHideAI; it opens over the title menu.
class DialogOnlineSignInAI : public Component {
  public:
    // Finds the controller and the dialog's parts; the dialog starts hidden.
    void Awake() override;
    // Hears the hub's sign-in and connection news.
    void Start() override;

    GameAI* Game = nullptr;
    NameField* NameInput = nullptr;
    NameField* ServerInput = nullptr;
    // Says how the sign-in goes.
    Label* StatusLine = nullptr;
    Button* ButtonSignIn = nullptr;
    Button* ButtonBack = nullptr;

    // Opens the dialog with the name and the server of the settings.
    void Show();
    // Closes it, back to the title menu under it.
    void Hide();
    // Returns whether it is open.
    bool IsOpen() const;
    // Keeps the name and the server in the settings and signs in with them.
    void SignIn();

  private:
    // A sign-in ended well: the games list takes over.
    void SignedIn();
    // Shows a text on the status line.
    void Say(const std::string& text);
    // Whether a sign-in asked for here is under way.
    bool signingIn_ = false;
};

}  // namespace pelumo
