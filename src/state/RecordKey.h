// The values a saved record is written from, kept as plain bits: a record written from the same
// values as at the last save is the same text, and is copied instead of written again.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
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
    void Clear() { size_ = 0; }
    // Adds a whole number or a flag.
    template <std::integral T>
    RecordKey& Add(T value) {
        if (size_ == words_.size())
            Grow(1);
        words_[size_++] = static_cast<uint32_t>(value);
        return *this;
    }
    // Adds a number by its exact bits.
    RecordKey& Add(float value) { return Add(std::bit_cast<uint32_t>(value)); }
    RecordKey& Add(const char* text) = delete;
    RecordKey& Add(const Vec3& value) { return Add(value.x).Add(value.y).Add(value.z); }
    // Adds a text: its length, then its characters four to a value.
    RecordKey& Add(std::string_view text) {
        Add(static_cast<uint32_t>(text.size()));
        const size_t count = (text.size() + 3) / 4;
        if (count == 0)
            return *this;
        if (size_ + count > words_.size())
            Grow(count);
        // The last value's unused characters are nought.
        words_[size_ + count - 1] = 0;
        std::memcpy(words_.data() + size_, text.data(), text.size());
        size_ += count;
        return *this;
    }

    bool operator==(const RecordKey& other) const {
        return size_ == other.size_ &&
               std::equal(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(size_),
                          other.words_.begin());
    }

  private:
    // Makes room for at least `more` values after the first size_.
    void Grow(size_t more) { words_.resize(std::max(words_.size() * 2, size_ + more + 32)); }

    // The values, in the first size_ places; the rest is room.
    std::vector<uint32_t> words_;
    size_t size_ = 0;
};

}  // namespace pelumo
