// A record written straight into its text.
#include "state/RecordWriter.h"

namespace pelumo {

namespace {
// The room made at a time for a writer that leaves the text uncut.
constexpr size_t kRoomyStep = 1536;
}  // namespace

void KeptVectorTexts::Keep(size_t place, const uint32_t (&bits)[3], std::string_view text) {
    if (place >= kept_.size())
        kept_.resize(place + 1);
    Kept& kept = kept_[place];
    kept.bits[0] = bits[0];
    kept.bits[1] = bits[1];
    kept.bits[2] = bits[2];
    kept.size = static_cast<uint8_t>(text.size());
    std::memcpy(kept.text, text.data(), text.size());
}

RecordWriter::RecordWriter(std::string& text, KeptVectorTexts* kept)
    : text_(text), start_(text.size()), kept_(kept) {
    text_.resize(start_ + kRecordRoom);
    at_ = text_.data() + start_;
    end_ = text_.data() + text_.size();
}

void RecordWriter::MakeRoomyRoom() {
    // Room is made a few records at a time: making it costs as much as writing into it, and
    // costs more again all at once.
    text_.resize(start_ + kRoomyStep);
}

void RecordWriter::Grow(size_t size) {
    const size_t written = static_cast<size_t>(at_ - text_.data());
    text_.resize(written + size + kRecordRoom);
    at_ = text_.data() + written;
    end_ = text_.data() + text_.size();
}

void RecordWriter::Cut() {
    text_.resize(static_cast<size_t>(at_ - text_.data()));
    end_ = at_;
}

}  // namespace pelumo
