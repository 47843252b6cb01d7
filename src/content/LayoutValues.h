// Reading numbers, vectors and colours out of layout settings.
#pragma once

#include <optional>
#include <string>

#include "content/SceneLayout.h"
#include "platform/Color.h"
#include "platform/Math.h"

namespace pelumo {

// Reads settings of one layout line and collects the first fault.
class LayoutReader {
  public:
    LayoutReader(const LayoutProps& props, std::string where) : props_(props), where_(where) {}
    // Returns whether the key is present.
    bool Has(const std::string& key) const { return props_.count(key) > 0; }
    // Returns the text of a key, or `fallback`.
    std::string Text(const std::string& key, const std::string& fallback = "") const;
    // Returns a number (finite: "nan" and "inf" are faults).
    float Number(const std::string& key, float fallback);
    // Returns a number within [min, max]; one outside is a fault.
    float Number(const std::string& key, float fallback, float min, float max);
    // Returns a whole number.
    int Whole(const std::string& key, int fallback);
    // Returns a whole number within [min, max]; one outside is a fault.
    int Whole(const std::string& key, int fallback, int min, int max);
    // Returns "1"/"true" as true, "0"/"false" as false.
    bool Flag(const std::string& key, bool fallback);
    // Returns "x,y,z".
    Vec3 Vector(const std::string& key, Vec3 fallback);
    // Returns "w,h", neither of them below 0.
    Vec2 Size(const std::string& key, Vec2 fallback);
    // Returns "x,y", a shift either way.
    Vec2 Offset(const std::string& key, Vec2 fallback);
    // Returns "rrggbb" or "rrggbbaa".
    Color Colour(const std::string& key, Color fallback);

    // The same readings for a setting whose fallback is a component's own value, which is known
    // only once the component exists: none when the key is absent (or its value is faulty).
    std::optional<float> NumberIfThere(const std::string& key, float min, float max);
    std::optional<int> WholeIfThere(const std::string& key, int min, int max);
    std::optional<bool> FlagIfThere(const std::string& key);
    std::optional<Vec3> VectorIfThere(const std::string& key);
    std::optional<Vec2> SizeIfThere(const std::string& key);
    std::optional<Vec2> OffsetIfThere(const std::string& key);
    std::optional<Color> ColourIfThere(const std::string& key);

    // Returns "file:line" of the settings.
    const std::string& Where() const { return where_; }
    // Returns the first fault, or "".
    const std::string& Error() const { return error_; }
    // Records a fault of a setting; the first one recorded is the one reported.
    void Fail(const std::string& key, const std::string& problem);

  private:
    const LayoutProps& props_;
    std::string where_;
    std::string error_;
};

}  // namespace pelumo
