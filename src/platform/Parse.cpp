// Splitting and trimming texts.
#include "platform/Parse.h"

namespace pelumo {

// Cuts texts into views of the caller's memory, which stay valid only as long as that text does,
// joins pieces into a new string, and finds UTF-8 letters by the bytes that begin them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos)
            return pieces;
        // After a separator at the very end, start equals the text's size, and substr still gives
        // the last, empty piece: "a," gives "a" and "".
        start = at + 1;
    }
}

std::string JoinWith(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += separator;
        text += pieces[i];
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

namespace {
// A byte that continues a letter begun before it (10xxxxxx).
bool ContinuesALetter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

size_t LetterCount(std::string_view text) {
    size_t letters = 0;
    for (char c : text)
        letters += ContinuesALetter(c) ? 0 : 1;
    return letters;
}

std::string_view FirstLetters(std::string_view text, size_t letters) {
    size_t end = 0;
    for (size_t counted = 0; end < text.size(); ++end) {
        // Stops at the byte that begins the next letter, so the last wanted one keeps its
        // continuing bytes: two letters of "PÉLU" end before byte 3.
        if (!ContinuesALetter(text[end]) && counted++ == letters)
            break;
    }
    return text.substr(0, end);
}

}  // namespace pelumo
