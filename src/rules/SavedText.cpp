// Taking a saved-state text apart.
#include "rules/SavedText.h"

#include <charconv>

namespace pelumo::rules {

namespace {
// Calls `each` for every piece of `text` between separators, empty pieces included.
template <class Each>
void ForEachPiece(std::string_view text, char separator, Each each) {
    // There is one piece more than there are separators: "a;" gives "a" and an empty piece, and an
    // empty text gives one empty piece.
    for (;;) {
        const size_t at = text.find(separator);
        each(text.substr(0, at));
        if (at == std::string_view::npos)
            return;
        text.remove_prefix(at + 1);
    }
}
}  // namespace

SavedTextParts SplitSavedText(std::string_view text) {
    SavedTextParts parts;
    // Only the first "$" cuts. A text that begins with it has an empty move log, which differs
    // from having none.
    if (const size_t dollar = text.find('$'); dollar != std::string_view::npos) {
        parts.moveLog = text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
    }
    ForEachPiece(text, ';', [&](std::string_view record) { parts.records.push_back(record); });
    return parts;
}

std::optional<std::string_view> ForEachEntry(
    std::string_view record, const std::function<void(std::string_view, std::string_view)>& each) {
    std::optional<std::string_view> broken;
    ForEachPiece(record, '|', [&](std::string_view entry) {
        // After a broken entry the remaining pieces are passed over, but the entries before it
        // have already been handed to the caller.
        if (entry.empty() || broken)
            return;
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos) {
            broken = entry;
            return;
        }
        std::string_view value = entry.substr(colon + 1);
        // "A:1:2" gives the key "A" and the value "1"; the rest is dropped.
        each(entry.substr(0, colon), value.substr(0, value.find(':')));
    });
    return broken;
}

std::optional<int32_t> ReadWholeNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12x" is caught by the end
    // test and a number beyond 32 bits by the error.
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

std::optional<bool> ReadFlag(std::string_view text) {
    if (text == "True")
        return true;
    if (text == "False")
        return false;
    return std::nullopt;
}

}  // namespace pelumo::rules
