// Conversions of layout setting texts.
#include "content/LayoutValues.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace pelumo {

namespace {
bool ParseFloat(const std::string& text, float& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseFloats(const std::string& text, size_t count, std::vector<float>& values) {
    values.clear();
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        float v = 0;
        if (!ParseFloat(item, v))
            return false;
        values.push_back(v);
    }
    return values.size() == count;
}
}  // namespace

std::string LayoutReader::Text(const std::string& key, const std::string& fallback) const {
    auto it = props_.find(key);
    return it == props_.end() ? fallback : it->second;
}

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

int LayoutReader::Whole(const std::string& key, int fallback) {
    if (!Has(key))
        return fallback;
    std::string t = Text(key);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) {
        Fail(key, "not a whole number");
        return fallback;
    }
    return v;
}

bool LayoutReader::Flag(const std::string& key, bool fallback) {
    if (!Has(key))
        return fallback;
    std::string t = Text(key);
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
    return {v[0], v[1]};
}

Color LayoutReader::Colour(const std::string& key, Color fallback) {
    if (!Has(key))
        return fallback;
    std::string t = Text(key);
    auto c = ColorFromHex(t.substr(0, 6));
    if (!c || (t.size() != 6 && t.size() != 8)) {
        Fail(key, "expected rrggbb or rrggbbaa");
        return fallback;
    }
    if (t.size() == 8) {
        auto alpha = ColorFromHex(t.substr(6, 2) + "0000");
        if (!alpha) {
            Fail(key, "expected rrggbb or rrggbbaa");
            return fallback;
        }
        c->a = alpha->r;
    }
    return *c;
}

}  // namespace pelumo
