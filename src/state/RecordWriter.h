// Writes one saved record straight into a saved-state text, value by value, without building
// the record first: a save writes some ninety records at every turn of the player.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "match/GameTypes.h"
#include "platform/Math.h"
#include "state/ValueText.h"

namespace pelumo {

// The texts of the vectors of an object's last record, with their values, in the order the
// record wrote them: the places and angles of most objects are the same from one save to the
// next, and a vector's text costs more to work out than the rest of its record.
class KeptVectorTexts {
  public:
    // The most characters of a vector's text.
    static constexpr size_t kMaxSize = 3 * kFloatTextMax + 4;
    // The characters a kept text is copied in: all of them at once, whatever its length.
    static constexpr size_t kCopied = 48;
    static_assert(kCopied >= kMaxSize);
    struct Kept {
        uint32_t bits[3];
        uint8_t size;
        char text[kCopied];
    };
    // Returns the text kept for the vector at `place` when it was written from the same value,
    // else none.
    const Kept* Find(size_t place, const uint32_t (&bits)[3]) const {
        if (place >= kept_.size())
            return nullptr;
        const Kept& kept = kept_[place];
        return kept.bits[0] == bits[0] && kept.bits[1] == bits[1] && kept.bits[2] == bits[2]
                   ? &kept
                   : nullptr;
    }
    // Keeps the text of the vector at `place`.
    void Keep(size_t place, const uint32_t (&bits)[3], std::string_view text);
    // Forgets every text.
    void Clear() { kept_.clear(); }

  private:
    std::vector<Kept> kept_;
};

// Appends "key:value" entries joined by "|" to a text, in the order they are set, in the text
// forms of ValueText.h. A record sets each key once. While the record is written the text is
// longer than what was written (room to write into); End() or Discard() leaves it exact (or,
// for a writer that leaves the text uncut, tells where it ends).
class RecordWriter {
  public:
    // Starts a record at the end of `text`; its vectors' texts are taken from `kept` where
    // their values are the same, and kept there for the next record of the object.
    explicit RecordWriter(std::string& text, KeptVectorTexts* kept = nullptr);
    // Starts a record after the first `written` characters of `text`, whatever follows them
    // being room to write into, and leaves `written` after the record when done (the text is
    // not cut: a save writes all its records so and cuts the text once).
    RecordWriter(std::string& text, size_t& written, KeptVectorTexts* kept)
        : text_(text), start_(written), kept_(kept), written_(&written) {
        if (text_.size() < start_ + kRecordRoom)
            MakeRoomyRoom();
        at_ = text_.data() + start_;
        end_ = text_.data() + text_.size();
    }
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
        Key(key, KeptVectorTexts::kCopied);
        const uint32_t bits[3] = {std::bit_cast<uint32_t>(value.x),
                                  std::bit_cast<uint32_t>(value.y),
                                  std::bit_cast<uint32_t>(value.z)};
        const size_t place = vectors_++;
        if (kept_) {
            if (const KeptVectorTexts::Kept* text = kept_->Find(place, bits)) {
                std::memcpy(at_, text->text, KeptVectorTexts::kCopied);
                at_ += text->size;
                return;
            }
        }
        char* start = at_;
        *at_++ = '(';
        at_ = WriteFloatText(at_, value.x);
        *at_++ = ',';
        at_ = WriteFloatText(at_, value.y);
        *at_++ = ',';
        at_ = WriteFloatText(at_, value.z);
        *at_++ = ')';
        if (kept_)
            kept_->Keep(place, bits, std::string_view(start, static_cast<size_t>(at_ - start)));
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
        vectors_ = 0;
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
    // Writes a piece for which there is room. The keys and most values are a few characters
    // long, which a call to memcpy costs more than copying.
    void Put(std::string_view piece) {
        const char* from = piece.data();
        const size_t size = piece.size();
        if (size >= 8 && size <= 16) {
            Copy8(at_, from);
            Copy8(at_ + size - 8, from + size - 8);
        } else if (size >= 4 && size < 8) {
            Copy4(at_, from);
            Copy4(at_ + size - 4, from + size - 4);
        } else if (size > 0) {
            std::memcpy(at_, from, size);
        }
        at_ += size;
    }
    static void Copy8(char* to, const char* from) {
        uint64_t word;
        std::memcpy(&word, from, sizeof word);
        std::memcpy(to, &word, sizeof word);
    }
    static void Copy4(char* to, const char* from) {
        uint32_t word;
        std::memcpy(&word, from, sizeof word);
        std::memcpy(to, &word, sizeof word);
    }
    // Makes room for `size` more characters.
    void Room(size_t size) {
        if (size > static_cast<size_t>(end_ - at_))
            Grow(size);
    }
    void Grow(size_t size);
    void MakeRoomyRoom();
    // Cuts the text to what was written (or tells where it ends).
    void Close() {
        if (written_) {
            *written_ = static_cast<size_t>(at_ - text_.data());
            return;
        }
        Cut();
    }
    void Cut();

    // The room made at the start of a record, enough for most records the game writes.
    static constexpr size_t kRecordRoom = 320;

    std::string& text_;
    size_t start_;
    char* at_;
    char* end_;
    bool first_ = true;
    KeptVectorTexts* kept_;
    // Where a writer that leaves the text uncut tells how much of it is written.
    size_t* written_ = nullptr;
    // How many vectors the record wrote so far.
    size_t vectors_ = 0;
};

}  // namespace pelumo
