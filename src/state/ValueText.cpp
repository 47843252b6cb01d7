// Numbers, flags, modes and vectors as saved text, read back strictly; outside texts escaped.
#include "state/ValueText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "state/RecordError.h"

namespace pelumo {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Shortens a long text for an error message, so that a huge damaged value cannot flood the log.
std::string Quoted(std::string_view text) {
    constexpr size_t kShown = 40;
    if (text.size() <= kShown)
        return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kShown)) + "...'";
}

bool MustEscape(unsigned char c, bool colonsAsHash) {
    if (c < 0x20 || c == 0x7F)
        return true;
    switch (c) {
        case '%':
        case ';':
        case '|':
        case '$':
        case '#':
            return true;
        case ':':
            return !colonsAsHash;
        default:
            return false;
    }
}

std::string Escape(std::string_view text, bool colonsAsHash) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (colonsAsHash && c == ':') {
            out += '#';
        } else if (MustEscape(c, colonsAsHash)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Writes a float in general form into `buffer`; returns the text's end.
char* WriteFloat(char* buffer, size_t size, float value) {
    auto [end, error] = std::to_chars(buffer, buffer + size, value, std::chars_format::general, 7);
    if (error != std::errc())
        throw RecordError("the number cannot be written");
    std::replace(buffer, end, 'e', 'E');
    return end;
}

// The texts of the numbers written last, by their bits. A save writes the same few hundred
// numbers over and over (the places and angles of the table's objects, which move little
// between two saves), and working out the general form costs more than the rest of the
// record.
class KeptFloatTexts {
  public:
    char* Write(char* out, float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Kept& kept = kept_[(bits * 2654435761u) >> (32 - kBits)];
        if (kept.size == 0 || kept.bits != bits) {
            kept.size = 0;
            char* end = WriteFloat(kept.text, sizeof kept.text, value);
            kept.size = static_cast<uint8_t>(end - kept.text);
            kept.bits = bits;
        }
        std::memcpy(out, kept.text, kept.size);
        return out + kept.size;
    }

  private:
    static constexpr int kBits = 10;
    struct Kept {
        uint32_t bits;
        // 0 while nothing is kept here.
        uint8_t size;
        char text[19];
    };
    std::array<Kept, size_t{1} << kBits> kept_{};
};

}  // namespace

char* WriteFloatText(char* out, float value) {
    // A whole number of at most seven digits is its digits in general form (negative zero too
    // reads as zero: it is written so, as every other zero).
    if (value > -1e7f && value < 1e7f) {
        const auto whole = static_cast<int32_t>(value);
        if (static_cast<float>(whole) == value)
            return std::to_chars(out, out + kFloatTextMax, whole).ptr;
    }
    thread_local KeptFloatTexts kept;
    return kept.Write(out, value);
}

std::string FloatText(float value) {
    char buffer[kFloatTextMax];
    return std::string(buffer, WriteFloatText(buffer, value));
}

float ReadFloat(std::string_view text) {
    std::string_view number = Trimmed(text);
    float value = 0;
    const char* end = number.data() + number.size();
    auto [at, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || at != end || !std::isfinite(value))
        throw RecordError(Quoted(text) + " is no number");
    return value;
}

std::string VectorText(const Vec3& value) {
    return "(" + FloatText(value.x) + "," + FloatText(value.y) + "," + FloatText(value.z) + ")";
}

Vec3 ReadVector(std::string_view text) {
    // Without its brackets a vector loses its first and last digits, and still reads.
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        throw RecordError(Quoted(text) + " is no vector in brackets");
    std::string_view inner = text.substr(1, text.size() - 2);
    Vec3 v;
    for (int axis = 0; axis < 3; ++axis) {
        size_t comma = inner.find(',');
        if (comma == std::string_view::npos && axis < 2)
            throw RecordError(Quoted(text) + " is no vector of three numbers");
        v[axis] = ReadFloat(inner.substr(0, comma));
        inner = comma == std::string_view::npos ? std::string_view{} : inner.substr(comma + 1);
    }
    return v;
}

char* WriteIntText(char* out, int32_t value) {
    return std::to_chars(out, out + kIntTextMax, value).ptr;
}

std::string IntText(int32_t value) {
    char buffer[kIntTextMax];
    return std::string(buffer, WriteIntText(buffer, value));
}

int32_t ReadInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        throw RecordError(Quoted(text) + " is no whole number");
    return value;
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

bool ReadBool(std::string_view text) {
    if (text == "True")
        return true;
    // A misspelt flag ("Tru", "ture") is damage, not a quiet "False".
    if (text != "False")
        throw RecordError(Quoted(text) + " is neither True nor False");
    return false;
}

GameMode ReadMode(std::string_view text) {
    for (GameMode mode : {GameMode::SinglePlayer, GameMode::MultiPlayer, GameMode::None}) {
        if (text == GameModeName(mode))
            return mode;
    }
    throw RecordError(Quoted(text) + " is no game mode");
}

std::string EscapeOutsideText(std::string_view text) {
    return Escape(text, false);
}

std::string UnescapeOutsideText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string PlayerIdText(std::string_view id) {
    return Escape(id, true);
}

std::string ReadPlayerId(std::string_view text) {
    std::string colons(text);
    for (char& c : colons) {
        if (c == '#')
            c = ':';
    }
    return UnescapeOutsideText(colons);
}

}  // namespace pelumo
