// Comparing saved states record by record.
#include "state/SavedStateComparison.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "state/RecordError.h"
#include "state/SavedStateText.h"
#include "state/ValueText.h"

namespace pelumo {

namespace {
// Positions and angles go through a turn of the parent and back, and through seven digits.
constexpr float kTolerance = 2e-3f;

// The unique name must be tried first, as a card's record carries a "Name" too. The fallback can
// count on "Name", because ReadSavedState drops records without one.
std::string KeyOf(const PropertyRecord& record) {
    if (const std::string* unique = record.Find("UniqueCardName"))
        return *unique;
    return record.Text("Name");
}

// Measures the shorter way round the circle: 359.999 and 0.0005 lie 359.9985 apart, which leaves
// 0.0015 the other way and so agrees.
bool AnglesAgree(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d) <= kTolerance;
}

// Equal texts agree before anything is parsed, so even an unreadable vector matches itself. Only
// the three vector keys get the tolerance; every other value must match character for character.
bool ValuesAgree(const std::string& key, const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    if (key != "Position" && key != "EulerAngles" && key != "MaskPosition")
        return false;
    try {
        Vec3 va = ReadVector(a), vb = ReadVector(b);
        for (int axis = 0; axis < 3; ++axis) {
            bool agree = key == "EulerAngles" ? AnglesAgree(va[axis], vb[axis])
                                              : std::fabs(va[axis] - vb[axis]) <= kTolerance;
            if (!agree)
                return false;
        }
        return true;
    } catch (const RecordError&) {
        return false;
    }
}

// One text prepared for comparing. `records` points into `parts.records`, so that vector must not
// change or be copied away while the map is in use.
struct Described {
    std::map<std::string, const PropertyRecord*> records;
    // The cards of each holder, in the order of the text.
    std::map<std::string, std::vector<std::string>> holders;
    SavedStateParts parts;
};

void Describe(std::string_view text, Described& d) {
    d.parts = ReadSavedState(text);
    // The pointers are taken only now that `parts` has its final contents; adding records later
    // could move them and leave the map dangling.
    for (const PropertyRecord& record : d.parts.records) {
        std::string key = KeyOf(record);
        d.records[key] = &record;
        if (record.Has("UniqueCardName") && record.Has("Parent"))
            d.holders[record.Text("Parent")].push_back(key);
    }
}
}  // namespace

std::string CompareSavedStates(std::string_view a, std::string_view b, bool lookAside) {
    Described da, db;
    try {
        Describe(a, da);
        Describe(b, db);
    } catch (const RecordError& error) {
        return std::string("a text cannot be read: ") + error.what();
    }
    if (da.parts.moveLog != db.parts.moveLog)
        return "the move logs differ";
    // This walk finds what the second text lacks or holds differently; the walk over `db` below
    // needs only to look for keys that are missing here.
    for (const auto& [key, ra] : da.records) {
        auto found = db.records.find(key);
        if (found == db.records.end())
            return "only the first text has " + key;
        const PropertyRecord& rb = *found->second;
        // The status is taken from the first text alone. If the second disagrees, the "CardStatus"
        // entry itself is reported as a difference.
        const std::string* status = ra->Find("CardStatus");
        const bool discarded = status && *status == "Discarded";
        for (const auto& [name, value] : ra->Entries()) {
            const std::string* other = rb.Find(name);
            if (!other)
                return key + " has no " + name + " in the second text";
            if (lookAside && discarded && name == "EulerAngles")
                continue;
            if (!ValuesAgree(name, value, *other))
                return key + " " + name + ": " + value + " against " + *other;
        }
        // Each entry of the first record has been found in the second by now, so comparing the
        // counts is enough to reveal extra ones.
        if (rb.Entries().size() != ra->Entries().size())
            return key + " has more values in the second text";
    }
    for (const auto& [key, rb] : db.records) {
        if (!da.records.count(key))
            return "only the second text has " + key;
    }
    // The maps above are sorted by key and so blind to the order of the cards; the lists per
    // holder keep the order of the text. The loop only looks for a holder to name in the answer.
    if (da.holders != db.holders) {
        for (const auto& [holder, cards] : da.holders) {
            auto found = db.holders.find(holder);
            if (found == db.holders.end() || found->second != cards)
                return "the cards of " + holder + " lie in another order";
        }
        return "the cards lie in other holders";
    }
    return "";
}

// A 64-bit FNV-1a hash fed piece by piece, so the order of records and entries counts. A last
// record without its ";" gives the same result as one with it.
uint64_t PositionFingerprint(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](std::string_view part) {
        for (char c : part)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    };
    constexpr std::string_view kHighlight = "Name:Highlight";
    constexpr std::string_view kAngles = "|EulerAngles:";
    while (!text.empty()) {
        const size_t end = std::min(text.find(';'), text.size());
        std::string_view record = text.substr(0, end);
        // Only a record that starts with its name entry is matched.
        // "Name:Highlight1|EulerAngles:x|State:1" is hashed as "Name:Highlight1|State:1".
        if (record.substr(0, kHighlight.size()) == kHighlight) {
            if (const size_t at = record.find(kAngles); at != std::string_view::npos) {
                // The search starts one past `at`, because `at` is itself a "|". With no further
                // "|", the angles were the last entry and nothing remains to add.
                const size_t next = record.find('|', at + 1);
                add(record.substr(0, at));
                record = next == std::string_view::npos ? std::string_view() : record.substr(next);
            }
        }
        add(record);
        add(";");
        // Without a closing ";" `end` is the text's size, and end + 1 would step past it; the
        // limit makes the loop end there.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return hash;
}

}  // namespace pelumo
