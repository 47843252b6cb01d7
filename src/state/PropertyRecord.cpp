// The property record and its text.
#include "state/PropertyRecord.h"

#include "state/RecordError.h"
#include "state/ValueText.h"

namespace pelumo {

namespace {
// The length from which a record looks its keys up through an index instead of one by one.
constexpr size_t kIndexedFrom = 24;
}  // namespace

// An empty index_ means the record is still short, so the entries are compared one by one. Once
// the index exists it holds every key, and a miss in it is final: whatever adds an entry must add
// it to the index too, or the key would seem absent.
size_t PropertyRecord::IndexOf(std::string_view key) const {
    if (!index_.empty()) {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? entries_.size() : it->second;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key)
            return i;
    }
    return entries_.size();
}

// A key that is already there keeps its first place and only its value changes, so places stored
// in index_ stay right.
void PropertyRecord::SetText(std::string_view key, std::string_view value) {
    size_t at = IndexOf(key);
    if (at < entries_.size()) {
        entries_[at].second = value;
        return;
    }
    entries_.emplace_back(std::string(key), std::string(value));
    if (!index_.empty()) {
        // For an absent key IndexOf returned the old size of entries_, which is just where the new
        // entry now stands.
        index_.emplace(entries_.back().first, at);
    } else if (entries_.size() == kIndexedFrom) {
        // Entries come one at a time and none is taken out, so the size passes through 24 once.
        // Places 0 to 23 are indexed here, and the 25th key goes through the branch above.
        for (size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(entries_[i].first, i);
    }
}

void PropertyRecord::SetInt(std::string_view key, int32_t value) {
    SetText(key, IntText(value));
}

void PropertyRecord::SetBool(std::string_view key, bool value) {
    SetText(key, BoolText(value));
}

void PropertyRecord::SetMode(std::string_view key, GameMode value) {
    SetText(key, GameModeName(value));
}

void PropertyRecord::SetVector(std::string_view key, const Vec3& value) {
    SetText(key, VectorText(value));
}

// The pointer leads into entries_: adding a new key may move the entries and leave it dangling.
const std::string* PropertyRecord::Find(std::string_view key) const {
    size_t at = IndexOf(key);
    return at < entries_.size() ? &entries_[at].second : nullptr;
}

const std::string& PropertyRecord::Text(std::string_view key) const {
    if (const std::string* value = Find(key))
        return *value;
    throw RecordError("there is no value for " + std::string(key));
}

namespace {
// Reads a value, naming the key in the error.
template <class Reader>
auto ReadValue(const PropertyRecord& record, std::string_view key, Reader read) {
    // Read outside the try, because the error for a missing key already names the key and would
    // otherwise name it twice.
    const std::string& text = record.Text(key);
    try {
        return read(text);
    } catch (const RecordError& error) {
        throw RecordError(std::string(key) + ": " + error.what());
    }
}
}  // namespace

int32_t PropertyRecord::Int(std::string_view key) const {
    return ReadValue(*this, key, [](const std::string& t) { return ReadInt(t); });
}

bool PropertyRecord::Bool(std::string_view key) const {
    return ReadValue(*this, key, [](const std::string& t) { return ReadBool(t); });
}

Vec3 PropertyRecord::Vector(std::string_view key) const {
    return ReadValue(*this, key, [](const std::string& t) { return ReadVector(t); });
}

GameMode PropertyRecord::Mode(std::string_view key) const {
    return ReadValue(*this, key, [](const std::string& t) { return ReadMode(t); });
}

std::string RecordText(const PropertyRecord& record) {
    std::string text;
    const auto& entries = record.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += '|';
        // The bar goes before each entry but the first, so A with 1 and B with 2 give "A:1|B:2".
        text += entries[i].first;
        text += ':';
        text += entries[i].second;
    }
    return text;
}

// Only presence counts: an empty value passes, further keys do no harm, and unreadable values show
// up only when they are read.
bool HasAllKeys(const std::vector<std::string_view>& keys, const PropertyRecord& record) {
    for (std::string_view key : keys) {
        if (!record.Has(key))
            return false;
    }
    return true;
}

}  // namespace pelumo
