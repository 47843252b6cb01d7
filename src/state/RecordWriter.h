// Writes one saved record straight into a saved-state text, value by value, without building
// the record first: a save writes some ninety records at every turn of the player.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "match/GameTypes.h"
#include "platform/Math.h"
#include "state/ValueText.h"

namespace pelumo {

// Appends "key:value" entries joined by "|" to a text, in the order they are set, in the text
// forms of ValueText.h. A record sets each key once. While the record is written the text is
// longer than what was written (room to write into); End() or Discard() leaves it exact.
class RecordWriter {
  public:
    // Starts a record at the end of `text`.
    explicit RecordWriter(std::string& text);
    ~RecordWriter() { Close(); }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Writes a text value as it stands.
    void SetText(std::string_view key, std::string_view value) {
        Key(key, value.size());
        Put(value);
    }
    // Writes a whole number.
    void SetInt(std::string_view key, int32_t value) {
        Key(key, kIntTextMax);
        at_ = WriteIntText(at_, value);
    }
    // Writes a flag ("True" or "False").
    void SetBool(std::string_view key, bool value) {
        std::string_view word = BoolText(value);
        Key(key, word.size());
        Put(word);
    }
    // Writes a match mode by its name.
    void SetMode(std::string_view key, GameMode value) {
        std::string_view name = GameModeName(value);
        Key(key, name.size());
        Put(name);
    }
    // Writes a vector ("(x,y,z)").
    void SetVector(std::string_view key, const Vec3& value) {
        Key(key, 3 * kFloatTextMax + 4);
        *at_++ = '(';
        at_ = WriteFloatText(at_, value.x);
        *at_++ = ',';
        at_ = WriteFloatText(at_, value.y);
        *at_++ = ',';
        at_ = WriteFloatText(at_, value.z);
        *at_++ = ')';
    }

    // Ends the record with its ";".
    void End() {
        Room(1);
        *at_++ = ';';
        Close();
    }
    // Takes back everything this record wrote.
    void Discard() {
        at_ = text_.data() + start_;
        first_ = true;
        Close();
    }

  private:
    // Writes the entry's separator and key, with room for a value of `valueSize` characters.
    void Key(std::string_view key, size_t valueSize) {
        Room(key.size() + 2 + valueSize);
        if (!first_)
            *at_++ = '|';
        first_ = false;
        Put(key);
        *at_++ = ':';
    }
    // Writes a piece for which there is room.
    void Put(std::string_view piece) {
        std::memcpy(at_, piece.data(), piece.size());
        at_ += piece.size();
    }
    // Makes room for `size` more characters.
    void Room(size_t size) {
        if (size > static_cast<size_t>(end_ - at_))
            Grow(size);
    }
    void Grow(size_t size);
    // Cuts the text to what was written.
    void Close();

    std::string& text_;
    size_t start_;
    char* at_;
    char* end_;
    bool first_ = true;
};

}  // namespace pelumo
