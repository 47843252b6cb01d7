// Conversions of layout setting texts.
#include "content/LayoutValues.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Parse.h"

namespace pelumo {

namespace {
// Writes a bound the way a layout would: "0.5", "180".
std::string Decimal(float value) {
    // std::to_string writes a float with six decimals, so 0.5 arrives here as "0.500000" and 180
    // as "180.000000".
    std::string text = std::to_string(value);
    // The point stops the trimming, so zeros of the whole part survive: "180.000000" becomes
    // "180." and then loses its point below.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// On false `value` keeps what the caller put there.
bool ParseFloat(const std::string& text, float& value) {
    const std::optional<float> read = ReadDecimalNumber<float>(text);
    if (read)
        value = *read;
    return read.has_value();
}

// Succeeds when every item is a number and there are exactly `count` of them. "1,2" with a count
// of 3 gives false although both items were read, so `values` may be partly filled after a
// failure.
bool ParseFloats(const std::string& text, size_t count, std::vector<float>& values) {
    values.clear();
    for (std::string_view item : SplitAt(text, ',')) {
        const std::optional<float> read = ReadDecimalNumber<float>(item);
        if (!read)
            return false;
        values.push_back(*read);
    }
    return values.size() == count;
}
}  // namespace

std::string LayoutReader::Text(const std::string& key, const std::string& fallback) const {
    auto it = props_.find(key);
    return it == props_.end() ? fallback : it->second;
}

// Quotes the raw text beside the problem, as in "table.layout:12: scale=1,2: expected x,y,z".
// Later faults are dropped, so a caller can read all its settings and check Error() once at the
// end.
void LayoutReader::Fail(const std::string& key, const std::string& problem) {
    if (error_.empty())
        error_ = where_ + ": " + key + "=" + Text(key) + ": " + problem;
}

float LayoutReader::Number(const std::string& key, float fallback) {
    if (!Has(key))
        return fallback;
    float v = 0;
    if (!ParseFloat(Text(key), v)) {
        Fail(key, "not a number");
        return fallback;
    }
    return v;
}

float LayoutReader::Number(const std::string& key, float fallback, float min, float max) {
    const float v = Number(key, fallback);
    // An absent key skips the test, so a fallback may lie outside the range. The test is also
    // skipped once a fault is recorded, even one of another key, so results count only while
    // Error() is empty.
    if (Has(key) && error_.empty() && (v < min || v > max)) {
        Fail(key, "out of range (" + Decimal(min) + " to " + Decimal(max) + ")");
        return fallback;
    }
    return v;
}

int LayoutReader::Whole(const std::string& key, int fallback, int min, int max) {
    // Picks the overload without bounds, which has already recorded a fault if the text is not a
    // whole number.
    const int v = Whole(key, fallback);
    if (Has(key) && error_.empty() && (v < min || v > max)) {
        Fail(key, "out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
        return fallback;
    }
    return v;
}

int LayoutReader::Whole(const std::string& key, int fallback) {
    if (!Has(key))
        return fallback;
    const std::optional<int> read = ReadWholeNumber<int>(Text(key));
    if (!read) {
        Fail(key, "not a whole number");
        return fallback;
    }
    return *read;
}

bool LayoutReader::Flag(const std::string& key, bool fallback) {
    if (!Has(key))
        return fallback;
    std::string t = Text(key);
    // The comparison is exact: "True" or "yes" ends in the fault below.
    if (t == "1" || t == "true")
        return true;
    if (t == "0" || t == "false")
        return false;
    Fail(key, "not 0 or 1");
    return fallback;
}

Vec3 LayoutReader::Vector(const std::string& key, Vec3 fallback) {
    if (!Has(key))
        return fallback;
    std::vector<float> v;
    if (!ParseFloats(Text(key), 3, v)) {
        Fail(key, "expected x,y,z");
        return fallback;
    }
    return {v[0], v[1], v[2]};
}

Vec2 LayoutReader::Size(const std::string& key, Vec2 fallback) {
    if (!Has(key))
        return fallback;
    std::vector<float> v;
    if (!ParseFloats(Text(key), 2, v)) {
        Fail(key, "expected width,height");
        return fallback;
    }
    // The sign check is what sets this apart from Offset, which accepts "-5,10".
    if (v[0] < 0 || v[1] < 0) {
        Fail(key, "a width or height below 0");
        return fallback;
    }
    return {v[0], v[1]};
}

Vec2 LayoutReader::Offset(const std::string& key, Vec2 fallback) {
    if (!Has(key))
        return fallback;
    std::vector<float> v;
    if (!ParseFloats(Text(key), 2, v)) {
        Fail(key, "expected x,y");
        return fallback;
    }
    return {v[0], v[1]};
}

Color LayoutReader::Colour(const std::string& key, Color fallback) {
    if (!Has(key))
        return fallback;
    std::string t = Text(key);
    // Taking at most six characters is valid for a shorter text too, even an empty one. The length
    // test below then refuses seven characters, whose first six could still be a good colour.
    auto c = ColorFromHex(t.substr(0, 6));
    if (!c || (t.size() != 6 && t.size() != 8)) {
        Fail(key, "expected rrggbb or rrggbbaa");
        return fallback;
    }
    if (t.size() == 8) {
        // The two alpha digits are moved to the place of red so that the same parser can read
        // them: "ff000080" gives "800000", and its red becomes the alpha.
        auto alpha = ColorFromHex(t.substr(6, 2) + "0000");
        if (!alpha) {
            Fail(key, "expected rrggbb or rrggbbaa");
            return fallback;
        }
        c->a = alpha->r;
    }
    return *c;
}

// An absent key gives none. A present but faulty one gives an optional holding the stand-by value
// 0 with the fault in Error(), so that has to be checked before the result is used. The other
// IfThere readings work alike.
std::optional<float> LayoutReader::NumberIfThere(const std::string& key, float min, float max) {
    if (!Has(key))
        return std::nullopt;
    return Number(key, 0, min, max);
}

std::optional<int> LayoutReader::WholeIfThere(const std::string& key, int min, int max) {
    if (!Has(key))
        return std::nullopt;
    return Whole(key, 0, min, max);
}

std::optional<bool> LayoutReader::FlagIfThere(const std::string& key) {
    if (!Has(key))
        return std::nullopt;
    return Flag(key, false);
}

std::optional<Vec3> LayoutReader::VectorIfThere(const std::string& key) {
    if (!Has(key))
        return std::nullopt;
    return Vector(key, {});
}

std::optional<Vec2> LayoutReader::SizeIfThere(const std::string& key) {
    if (!Has(key))
        return std::nullopt;
    return Size(key, {});
}

std::optional<Vec2> LayoutReader::OffsetIfThere(const std::string& key) {
    if (!Has(key))
        return std::nullopt;
    return Offset(key, {});
}

std::optional<Color> LayoutReader::ColourIfThere(const std::string& key) {
    if (!Has(key))
        return std::nullopt;
    return Colour(key, {});
}

}  // namespace pelumo
