// Checking a player's name character by character.
#include "server/PlayerNames.h"

#include <cstdint>
#include <optional>

namespace pelumo::server {

namespace {
// Reads the code point at `at` and moves past it; none for a byte sequence that is not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
        length = 1;
        point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused here, before the loop reads past it.
    if (at + length > text.size())
        return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each following byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        point = (point << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. It refuses overlong
    // forms: C0 80 decodes to 0, below 0x80. Surrogates and values above 0x10FFFF are refused too.
    static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kShortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    // Moves on only after success; on none, the position still points at the bad sequence.
    at += length;
    return point;
}

bool IsControl(char32_t c) {
    // Besides the C0 and C1 ranges and DEL, this takes in the line and paragraph separators, which
    // could break a name over lines.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The characters that show as empty space.
bool IsBlank(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF || c == 0x180E;
}
}  // namespace

// Returns the first fault met, reading from the start, or "" for a name that may be used.
std::string NameFault(std::string_view name) {
    if (name.empty())
        return "a name needs at least one character";
    size_t at = 0;
    size_t characters = 0;
    bool blank = true;
    while (at < name.size()) {
        std::optional<char32_t> c = NextCodePoint(name, at);
        if (!c)
            return "a name must be UTF-8 text";
        if (IsControl(*c))
            return "a name cannot hold control characters";
        // One character that is not blank clears this for good, so blanks around or inside a name
        // are accepted.
        blank = blank && IsBlank(*c);
        // Counts code points, not bytes, so a two-byte letter counts once. The rest of a name that
        // is too long is not read.
        if (++characters > kNameMaxCharacters)
            return "a name has at most 24 characters";
    }
    if (blank)
        return "a name cannot be only blanks";
    return "";
}

}  // namespace pelumo::server
