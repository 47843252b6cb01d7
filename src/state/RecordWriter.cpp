// A record written straight into its text.
#include "state/RecordWriter.h"

#include <algorithm>

namespace pelumo {

namespace {
// The room made at the start of a record, enough for every record the game writes.
constexpr size_t kRecordRoom = 512;
}  // namespace

RecordWriter::RecordWriter(std::string& text) : text_(text), start_(text.size()) {
    text_.resize(start_ + kRecordRoom);
    at_ = text_.data() + start_;
    end_ = text_.data() + text_.size();
}

void RecordWriter::Grow(size_t size) {
    const size_t written = static_cast<size_t>(at_ - text_.data());
    text_.resize(std::max(2 * text_.size(), written + size + kRecordRoom));
    at_ = text_.data() + written;
    end_ = text_.data() + text_.size();
}

void RecordWriter::Close() {
    text_.resize(static_cast<size_t>(at_ - text_.data()));
    end_ = at_;
}

}  // namespace pelumo
