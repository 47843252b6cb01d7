// Typing a player's name.
#include "ui/NameField.h"

#include <cmath>

#include "online/PlayerName.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {
// How the stand-in name shows: dimmed, so that it reads as a suggestion.
const std::string kStandInTag = "[9a8462]";
// The caret blinks at this rate (on and off once a second).
constexpr double kBlink = 0.5;
}  // namespace

void NameField::Awake() {
    box_ = Object().GetComponent<Button>();
    if (GameObject* shown = Object().FindChild("Text"))
        label_ = shown->GetComponent<Label>();
    if (box_)
        box_->SetAction([this] { BeginTyping(); });
}

void NameField::BeginTyping() {
    GetEngine().StartTextEntry(*this);
    typingSince_ = GetEngine().Time();
    Show();
}

void NameField::EndTyping() {
    GetEngine().StopTextEntry(*this);
    // What is kept is what the name will be: no spaces at the ends, none doubled.
    const std::string clean = Cleaned(text);
    if (clean != text) {
        text = clean;
        Changed();
    }
    Show();
}

bool NameField::Typing() const {
    return GetEngine().Typing() == this;
}

std::string NameField::Name() const {
    std::string name = Cleaned(text);
    return name.empty() ? Cleaned(standIn) : name;
}

std::string NameField::Kept(std::string_view typed) const {
    if (Kind == "name")
        return NameCharacters(typed);
    const bool code = Kind == "code";
    const size_t most = code ? 8 : 80;
    std::string kept;
    for (char c : typed) {
        const bool letter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        const bool mark = std::string_view(".:-_/[]").find(c) != std::string_view::npos;
        if (kept.size() < most && (letter || (!code && mark) || (code && c == '-')))
            kept += code && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return kept;
}

std::string NameField::Cleaned(std::string_view typed) const {
    return Kind == "name" ? CleanName(typed) : Kept(typed);
}

void NameField::TakeText(const std::string& typed) {
    std::string longer = Kept(text + typed);
    if (longer != text) {
        text = longer;
        Changed();
    }
}

bool NameField::TakeKey(const std::string& key) {
    if (key == "Backspace") {
        if (!text.empty()) {
            text = WithoutLastCharacter(text);
            Changed();
        }
        return true;
    }
    if (key == "Return") {
        EndTyping();
        return true;
    }
    // Tab moves on to the next thing, which the keyboard's focus does.
    if (key == "Tab" || key == "ShiftTab") {
        EndTyping();
        return false;
    }
    // Every other key types (its letter comes as text) and presses nothing.
    return true;
}

void NameField::TakeBackKey() {
    EndTyping();
}

void NameField::Changed() {
    Show();
    if (OnChange)
        OnChange();
}

void NameField::Update(float /*dt*/) {
    if (!Typing()) {
        Show();
        return;
    }
    Engine& engine = GetEngine();
    const InputState& input = engine.Input();
    // A press anywhere but on the field ends the typing.
    if (input.pointerDown && box_ &&
        !box_->Contains(input.pointer, engine.ScreenWidth(), engine.ScreenHeight())) {
        EndTyping();
        return;
    }
    if (!Object().ActiveInHierarchy()) {
        EndTyping();
        return;
    }
    Show();
}

void NameField::Show() {
    if (!label_)
        return;
    std::string shown;
    if (Typing()) {
        const double since = GetEngine().Time() - typingSince_;
        const bool caret = std::fmod(since, 2 * kBlink) < kBlink;
        shown = text + (caret ? "|" : " ");
    } else {
        shown = text.empty() ? kStandInTag + standIn : text;
    }
    if (label_->text != shown)
        label_->text = shown;
}

}  // namespace pelumo
