// A field in which a player types a name: pressed, it takes the typing, shows a caret and keeps
// to the characters and the length that names allow (online/PlayerName.h); Enter, the back key
// or a press elsewhere ends the typing. Empty, it shows the name it stands for until one is
// typed. Set to another kind, it takes a server's address or an invite code instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/TextEntry.h"

namespace pelumo {

class Button;
class Label;

// On an object with a Button (the field's box) and a child "Text" with a Label.
class NameField : public Component, public TextEntry {
  public:
    // Finds the box and the text, and binds the box's press to the typing.
    void Awake() override;
    // Shows the name, or the caret while typing; a press elsewhere ends the typing.
    void Update(float dt) override;

    // The name as typed so far.
    std::string text;
    // What an empty field stands for (the default name), shown dimmed.
    std::string standIn;
    // Called whenever the typed name changes.
    std::function<void()> OnChange;
    // What the field takes: "name" (the default), "address" (a server's: letters, digits and
    // ". : - _ / [ ]", at most 80) or "code" (an invite code: letters and digits, upper case,
    // at most 8).
    std::string Kind = "name";

    // Starts taking the typing.
    void BeginTyping();
    // Stops taking the typing.
    void EndTyping();
    // Returns whether the field takes the typing now.
    bool Typing() const;
    // Returns the name the field gives: the typed one, cleaned, or the stand-in when nothing
    // usable was typed.
    std::string Name() const;

    void TakeText(const std::string& typed) override;
    bool TakeKey(const std::string& key) override;
    void TakeBackKey() override;

  private:
    // The characters of `typed` that the field's kind keeps, up to its length.
    std::string Kept(std::string_view typed) const;
    // `typed` as the field's kind gives it at the end of the typing.
    std::string Cleaned(std::string_view typed) const;
    void Changed();
    void Show();

    Button* box_ = nullptr;
    Label* label_ = nullptr;
    double typingSince_ = 0;
};

}  // namespace pelumo
