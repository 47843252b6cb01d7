// Which characters a player's name may hold, and names cleaned of the others.
#include "online/PlayerName.h"

#include <cstdint>
#include <optional>

namespace pelumo {

namespace {
// One character of a UTF-8 text: its code point and how many bytes it takes; none when the
// bytes at `at` are no well-formed character.
struct Decoded {
    char32_t point = 0;
    size_t length = 0;
};

std::optional<Decoded> DecodeAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
    const uint8_t lead = byte(0);
    size_t length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
        return Decoded{lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size())
        return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and points past the last one are no characters.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    return Decoded{point, length};
}

bool IsNamePoint(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    if (c == ' ' || c == '-' || c == '\'' || c == '.')
        return true;
    // Past the signs of Latin-1 lie the letters of every script; the marks, spaces and signs
    // among the later blocks stay out, and so do the multiplication and division signs.
    if (c < 0xC0 || c == 0xD7 || c == 0xF7)
        return false;
    if ((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) ||
        (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xFE00 && c <= 0xFE0F) || c >= 0xFFF0)
        return false;
    return true;
}
}  // namespace

bool IsNameCharacter(std::string_view utf8) {
    if (utf8.empty())
        return false;
    std::optional<Decoded> decoded = DecodeAt(utf8, 0);
    return decoded && decoded->length == utf8.size() && IsNamePoint(decoded->point);
}

std::string NameCharacters(std::string_view typed) {
    std::string kept;
    size_t letters = 0;
    for (size_t at = 0; at < typed.size() && letters < kMostLettersInName;) {
        std::optional<Decoded> decoded = DecodeAt(typed, at);
        if (!decoded) {
            ++at;
            continue;
        }
        if (IsNamePoint(decoded->point)) {
            kept.append(typed.substr(at, decoded->length));
            ++letters;
        }
        at += decoded->length;
    }
    return kept;
}

std::string CleanName(std::string_view typed) {
    const std::string kept = NameCharacters(typed);
    std::string name;
    for (char c : kept) {
        if (c == ' ' && (name.empty() || name.back() == ' '))
            continue;
        name += c;
    }
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

bool IsCleanName(std::string_view name) {
    return !name.empty() && CleanName(name) == name;
}

size_t CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (char c : utf8)
        count += (static_cast<uint8_t>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string WithoutLastCharacter(std::string_view utf8) {
    size_t end = utf8.size();
    while (end > 0 && (static_cast<uint8_t>(utf8[end - 1]) & 0xC0) == 0x80)
        --end;
    return std::string(utf8.substr(0, end > 0 ? end - 1 : 0));
}

}  // namespace pelumo
