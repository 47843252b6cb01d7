// Signing in for online play.
#include "online/DialogOnlineSignInAI.h"

#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/OnlineSettings.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/NameField.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// Takes a name and a server address, keeps them in the settings and asks the hub to sign in. The
// answer comes back through the hub's events, hooked up in Start. signingIn_ links the two: SignIn
// sets it, success or failure clears it, and events that arrive without it leave the dialog as it
// is.
const std::string kPanel = "Container/Panel/";
}  // namespace

void DialogOnlineSignInAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    NameInput = PartAt<NameField>(dialog, kPanel + "NameField");
    ServerInput = PartAt<NameField>(dialog, kPanel + "ServerField");
    StatusLine = PartAt<Label>(dialog, kPanel + "StatusLine");
    ButtonSignIn = PartAt<Button>(dialog, kPanel + "ButtonSignIn");
    ButtonBack = PartAt<Button>(dialog, kPanel + "ButtonBack");
    SetDialogChildrenActive(dialog, false);
}

void DialogOnlineSignInAI::Start() {
    GameHubAI* hub = Game ? Game->GameHub : nullptr;
    if (!hub)
        return;
    hub->OnAuthenticationComplete.Add([this] { SignedIn(); });
    // The hub also signs in by itself when it starts, so a failure is told here only if this
    // dialog asked.
    hub->OnSignInFailed.Add([this] {
        if (!signingIn_)
            return;
        signingIn_ = false;
        Say(Game->Localize(kTextOnlineSignInFailed));
    });
    // While the answer is awaited, the status line follows the connection.
    hub->OnConnectionChanged.Add([this] {
        if (signingIn_)
            Say(Game->Localize(Game->GameHub->Connected ? kTextOnlineSigningIn
                                                        : kTextOnlineNoServer));
    });
}

void DialogOnlineSignInAI::Show() {
    Settings& settings = GetEngine().GetSettings();
    if (NameInput) {
        NameInput->text = OnlineName(settings);
        NameInput->standIn = Game ? Game->Localize(kTextOnlineYourName) : "";
    }
    if (ServerInput)
        ServerInput->text = OnlineServer(settings);
    // Hide leaves signingIn_ alone, so a dialog reopened during a sign-in still says that it is
    // under way. The flag is only set once Game is known, which makes Game safe to use here.
    Say(signingIn_ ? Game->Localize(kTextOnlineSigningIn) : "");
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
}

void DialogOnlineSignInAI::Hide() {
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (panel && panel->State == "Shown")
        panel->Hide();
}

bool DialogOnlineSignInAI::IsOpen() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    return panel && panel->State == "Shown";
}

void DialogOnlineSignInAI::SignIn() {
    if (!Game || !Game->GameHub || !NameInput || !ServerInput)
        return;
    // An empty field counts as no name, whatever Name() would return for it.
    const std::string name = NameInput->text.empty() ? "" : NameInput->Name();
    const std::string server = ServerInput->Name();
    if (name.empty() || server.empty()) {
        Say(Game->Localize(kTextOnlineSignInFailed));
        return;
    }
    Settings& settings = GetEngine().GetSettings();
    // The hub's SignIn takes no arguments, so both values are stored before it is called.
    settings.SetString(kOnlineNameKey, name);
    settings.SetString(kOnlineServerKey, server);
    // Set before the call, so that an answer arriving during it is recognised as this dialog's.
    signingIn_ = true;
    Say(Game->Localize(kTextOnlineSigningIn));
    Game->GameHub->SignIn();
}

void DialogOnlineSignInAI::SignedIn() {
    // The flag is cleared even if the dialog was closed meanwhile, but the games list then stays
    // shut, so that it doesn't open over whatever the player went on to.
    const bool asked = signingIn_;
    signingIn_ = false;
    if (!asked || !IsOpen())
        return;
    Hide();
    if (Game && Game->DialogGamesList)
        Game->DialogGamesList->ShowDialogGamesListAI();
}

void DialogOnlineSignInAI::Say(const std::string& text) {
    if (StatusLine)
        StatusLine->text = text;
}

}  // namespace pelumo
