// The two-player choice: on this device or online.
#include "ui/DialogTwoPlayersAI.h"

#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/DeviceMatchAI.h"
#include "online/DialogOnlineSignInAI.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/DialogDeviceMatchAI.h"
#include "ui/DialogParts.h"
#include "ui/DialogQuestionAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// Turns the choice between one shared device and online play into the next dialog to open. Awake
// looks up the match objects and the target dialogs once, and both choices close this dialog
// before they lead on. On this device, a saved match first raises a question, whose answer comes
// back to ResumeAnswered as text; without one the set-up opens at once. Online, the sign-in state
// decides between the sign-in dialog and the title's games list.
const std::string kPanel = "Container/Panel/";
}  // namespace

void DialogTwoPlayersAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    DeviceMatch = GetScene().FindComponent<DeviceMatchAI>("GameHub");
    DeviceMatchSetUp = GetScene().FindComponent<DialogDeviceMatchAI>("DialogDeviceMatch");
    OnlineSignIn = GetScene().FindComponent<DialogOnlineSignInAI>("DialogOnlineSignIn");
    GameObject& dialog = Object();
    // The children are active just for the button lookups; the matching call below leaves them
    // inactive until the dialog is shown.
    SetDialogChildrenActive(dialog, true);
    ButtonOnThisDevice = PartAt<Button>(dialog, kPanel + "ButtonOnThisDevice");
    ButtonOnline = PartAt<Button>(dialog, kPanel + "ButtonOnline");
    ButtonBack = PartAt<Button>(dialog, kPanel + "ButtonBack");
    SetDialogChildrenActive(dialog, false);
}

void DialogTwoPlayersAI::Show() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
}

void DialogTwoPlayersAI::Hide() {
    auto* panel = Object().GetComponent<ShowHideAI>();
    // A panel in any state other than "Shown" is left alone, so calling this on a closed dialog
    // does nothing.
    if (panel && panel->State == "Shown")
        panel->Hide();
}

bool DialogTwoPlayersAI::IsOpen() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    return panel && panel->State == "Shown";
}

void DialogTwoPlayersAI::ChooseOnThisDevice() {
    Hide();
    if (!DeviceMatch || !DeviceMatchSetUp || !Game)
        return;
    if (!DeviceMatch->HasSavedMatch()) {
        DeviceMatchSetUp->Show();
        return;
    }
    // The same question as for a saved match against the computer; keeping the match is the
    // cautious answer.
    Question question;
    question.title = Game->Localize(kTextResumeTitle);
    question.message = Game->Localize(kTextResumeQuestion);
    question.positive = Game->Localize(kTextNewGame);
    // The two localized labels are also what ResumeAnswered compares the answer with, so both
    // places must use the same keys.
    question.negative = Game->Localize(kTextResume);
    question.cautious = Device::Cautious::Negative;
    // The details are the two names followed by the round; when the saved match yields no
    // description, the question is asked without them.
    if (std::optional<DeviceMatchAI::SavedMatch> saved = DeviceMatch->DescribeSavedMatch()) {
        question.details = FillIn(Game->Localize(kTextDeviceResumeDetails),
                                  {saved->names[0], saved->names[1], std::to_string(saved->round)});
    }
    // The callback holds a plain pointer to this component, which must therefore outlive the open
    // question.
    question.answer = [this](const std::string& answer) { ResumeAnswered(answer); };
    AskQuestion(*Game, std::move(question));
}

void DialogTwoPlayersAI::ResumeAnswered(const std::string& answer) {
    if (!DeviceMatch || !DeviceMatchSetUp || !Game)
        return;
    // An answer that matches neither label changes nothing, and the saved match stays stored.
    if (answer == Game->Localize(kTextResume)) {
        DeviceMatch->ResumeSavedMatch();
    } else if (answer == Game->Localize(kTextNewGame)) {
        // The stored match is given up as soon as a new game is chosen, before the set-up opens.
        DeviceMatch->ForgetSavedMatch();
        DeviceMatchSetUp->Show();
    }
}

void DialogTwoPlayersAI::ChooseOnline() {
    Hide();
    // A missing game or hub counts as not signed in.
    const bool signedIn = Game && Game->GameHub && Game->GameHub->isAuthenticated();
    if (!signedIn && OnlineSignIn) {
        OnlineSignIn->Show();
        return;
    }
    if (Game && Game->DialogTitle)
        Game->DialogTitle->ShowGamesList();
}

}  // namespace pelumo
