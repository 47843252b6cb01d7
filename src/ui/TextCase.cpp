// Upper-casing of player-visible names for the dialogs' winner lines and the character names, and
// the cut of a name too long to be shown.
#include "ui/TextCase.h"

#include "platform/Parse.h"

namespace pelumo {

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - ('a' - 'A'));
            continue;
        }
        // Two-byte letters à to þ (U+00E0 to U+00FE, but not the division sign U+00F7) lie 0x20
        // above their capitals, like ASCII.
        if (c == 0xC3 && i + 1 < out.size()) {
            auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return out;
}

std::string ShownName(std::string_view name) {
    if (LetterCount(name) <= kLongestShownName)
        return std::string(name);
    return std::string(FirstLetters(name, kLongestShownName - 1)) + "\u2026";
}

}  // namespace pelumo
