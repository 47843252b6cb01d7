// Typing text into the game: while something takes the typing (a name field), the letters typed
// go to it, and so do the keys that would otherwise press buttons or move cards, so that a space
// in a name presses nothing. One thing at a time takes the typing; the engine hands it over.
#pragma once

#include <string>

namespace pelumo {

// What takes the typing while it is being edited.
class TextEntry {
  public:
    virtual ~TextEntry() = default;
    // Takes the text typed this frame (UTF-8, possibly several characters).
    virtual void TakeText(const std::string& typed) = 0;
    // Takes a key that went down this frame ("Backspace", "Return", "Space", "Tab", ...);
    // returns whether the key was taken, else it goes on to the buttons and the game.
    virtual bool TakeKey(const std::string& key) = 0;
    // The back key went down while editing: the editing ends, nothing else happens.
    virtual void TakeBackKey() = 0;
};

}  // namespace pelumo
