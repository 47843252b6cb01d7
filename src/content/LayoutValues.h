// Reading numbers, vectors and colours out of layout settings.
#pragma once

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
    // Returns a number.
    float Number(const std::string& key, float fallback);
    // Returns a whole number.
    int Whole(const std::string& key, int fallback);
    // Returns "1"/"true" as true, "0"/"false" as false.
    bool Flag(const std::string& key, bool fallback);
    // Returns "x,y,z".
    Vec3 Vector(const std::string& key, Vec3 fallback);
    // Returns "w,h".
    Vec2 Size(const std::string& key, Vec2 fallback);
    // Returns "rrggbb" or "rrggbbaa".
    Color Colour(const std::string& key, Color fallback);
    // Returns the first fault, or "".
    const std::string& Error() const { return error_; }

  private:
    void Fail(const std::string& key, const std::string& problem);

    const LayoutProps& props_;
    std::string where_;
    std::string error_;
};

}  // namespace pelumo
