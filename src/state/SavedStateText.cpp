// Splitting a saved-state text into its move log and records.
#include "state/SavedStateText.h"

#include "state/RecordError.h"

namespace pelumo {

namespace {
// Calls `each` for every piece of `text` between separators, empty pieces included.
template <class Each>
void ForEachPiece(std::string_view text, char separator, Each each) {
    // With no separator left, `at` is npos and substr hands over the whole rest as the last piece.
    // "a;b;" gives "a", "b" and an empty piece.
    for (;;) {
        size_t at = text.find(separator);
        each(text.substr(0, at));
        if (at == std::string_view::npos)
            return;
        text.remove_prefix(at + 1);
    }
}

std::string Shortened(std::string_view text) {
    constexpr size_t kShown = 40;
    return std::string(text.substr(0, kShown)) + (text.size() > kShown ? "..." : "");
}
}  // namespace

PropertyRecord ReadRecord(std::string_view text, int number) {
    PropertyRecord record;
    ForEachPiece(text, '|', [&](std::string_view entry) {
        if (entry.empty())
            return;
        size_t colon = entry.find(':');
        if (colon == std::string_view::npos) {
            throw RecordError("the entry '" + Shortened(entry) + "' of record " +
                              std::to_string(number) + " has no ':'");
        }
        std::string_view value = entry.substr(colon + 1);
        // Cuts at a second colon: "Name:A:7" gives the key "Name" and the value "A". Without one,
        // find returns npos and the value stays whole.
        value = value.substr(0, value.find(':'));
        record.SetText(entry.substr(0, colon), value);
    });
    return record;
}

SavedStateParts ReadSavedState(std::string_view text) {
    SavedStateParts parts;
    // Only the first "$" splits the text. A text that starts with "$" gets an empty log, one
    // without "$" gets none.
    if (size_t dollar = text.find('$'); dollar != std::string_view::npos) {
        parts.moveLog = std::string(text.substr(0, dollar));
        text.remove_prefix(dollar + 1);
    }
    // Counts empty and nameless pieces too, so the number in an error is the piece's place in the
    // text, from 1.
    int piece = 0;
    ForEachPiece(text, ';', [&](std::string_view recordText) {
        PropertyRecord record = ReadRecord(recordText, ++piece);
        if (record.Has("Name"))
            parts.records.push_back(std::move(record));
    });
    return parts;
}

void AppendRecord(std::string& text, const PropertyRecord& record) {
    text += RecordText(record);
    text += ';';
}

}  // namespace pelumo
