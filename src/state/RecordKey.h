// The values a saved record is written from, kept as plain bits: a record written from the same
// values as at the last save is the same text, and is copied instead of written again.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pelumo {

// A record's values in the order they were added; two keys are equal when every value has the
// same bits (so 0 and -0, which are written differently, differ).
class RecordKey {
  public:
    // Forgets every value, keeping the room.
    void Clear() { words_.clear(); }
    // Adds a whole number or a flag.
    template <std::integral T>
    RecordKey& Add(T value) {
        words_.push_back(static_cast<uint32_t>(value));
        return *this;
    }
    // Adds a number by its exact bits.
    RecordKey& Add(float value) { return Add(std::bit_cast<uint32_t>(value)); }
    RecordKey& Add(const char* text) = delete;
    RecordKey& Add(const Vec3& value) { return Add(value.x).Add(value.y).Add(value.z); }
    // Adds a text: its length, then its characters four to a value.
    RecordKey& Add(std::string_view text) {
        Add(static_cast<uint32_t>(text.size()));
        const size_t first = words_.size();
        words_.resize(first + (text.size() + 3) / 4, 0);
        if (!text.empty())
            std::memcpy(words_.data() + first, text.data(), text.size());
        return *this;
    }

    bool operator==(const RecordKey&) const = default;

  private:
    std::vector<uint32_t> words_;
};

}  // namespace pelumo
