// The set-up of a match on this device.
#include "ui/DialogDeviceMatchAI.h"

#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/DeviceMatchAI.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/NameField.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// Ends in a slash so that a part's name can be appended directly.
const std::string kPanel = "Container/Panel/";
}  // namespace

void DialogDeviceMatchAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    DeviceMatch = GetScene().FindComponent<DeviceMatchAI>("GameHub");
    GameObject& dialog = Object();
    // The children are active only while the parts are looked up; the matching call at the end
    // leaves them off until the dialog is shown.
    SetDialogChildrenActive(dialog, true);
    FirstName = PartAt<NameField>(dialog, kPanel + "FirstName");
    SecondName = PartAt<NameField>(dialog, kPanel + "SecondName");
    BeginsLine = PartAt<Label>(dialog, kPanel + "BeginsLine");
    ButtonPlay = PartAt<Button>(dialog, kPanel + "ButtonPlay");
    ButtonBack = PartAt<Button>(dialog, kPanel + "ButtonBack");
    SetDialogChildrenActive(dialog, false);
}

void DialogDeviceMatchAI::Show() {
    if (DeviceMatch) {
        const std::array<std::string, 2> names = DeviceMatch->RememberedNames();
        const std::array<std::string, 2> defaults = DeviceMatch->DefaultNames();
        // Same order as the two arrays: index 0 is the first player, 1 the second.
        NameField* fields[] = {FirstName, SecondName};
        for (size_t i = 0; i < 2; ++i) {
            if (!fields[i])
                continue;
            fields[i]->text = names[i];
            fields[i]->standIn = defaults[i];
        }
    }
    // Comes after the fields are filled, because the line takes its name from them, and before the
    // panel opens, so it never opens with an old line.
    ShowWhoBegins();
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
}

// Typing is ended even when the panel isn't shown; the panel itself is asked to hide only from
// "Shown", so a repeated call does no harm.
void DialogDeviceMatchAI::Hide() {
    for (NameField* field : {FirstName, SecondName}) {
        if (field && field->Typing())
            field->EndTyping();
    }
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (panel && panel->State == "Shown")
        panel->Hide();
}

bool DialogDeviceMatchAI::IsOpen() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    return panel && panel->State == "Shown";
}

// Does nothing unless the match object and both fields were found.
void DialogDeviceMatchAI::Play() {
    if (!DeviceMatch || !FirstName || !SecondName)
        return;
    // The names are copied out before Hide, which ends the typing in the fields.
    const std::array<std::string, 2> names{FirstName->Name(), SecondName->Name()};
    Hide();
    DeviceMatch->BeginMatch(names);
}

void DialogDeviceMatchAI::Update(float /*dt*/) {
    ShowWhoBegins();
}

// Called on opening and then on each Update, so an edited name reaches the line without any event
// from the field.
void DialogDeviceMatchAI::ShowWhoBegins() {
    if (!BeginsLine || !Game || !DeviceMatch)
        return;
    // A starter of 1 means the second player; any other value means the first.
    NameField* starter = DeviceMatch->NextStarter() == 1 ? SecondName : FirstName;
    std::string line = Game->Localize(kTextDeviceMatchBegins);
    // Only the first "{0}" is replaced, 3 being its length: "{0} begins" with Anna gives "Anna
    // begins". A text without it is shown unchanged.
    if (size_t at = line.find("{0}"); at != std::string::npos && starter)
        line.replace(at, 3, starter->Name());
    // Written only when it differs, since this runs on every update.
    if (BeginsLine->text != line)
        BeginsLine->text = line;
}

}  // namespace pelumo
