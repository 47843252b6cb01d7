// The match log's entries and their sentences.
#include "match/MatchLog.h"

#include <utility>

#include "platform/Localization.h"

namespace pelumo {

// Keeps a limited list of entries as text keys and values, and builds a sentence only when one is
// asked for.
void MatchLog::Clear() {
    entries_.clear();
    ++changes_;
}

void MatchLog::Add(MatchLogEntry entry) {
    // Room is made before adding, so the list never exceeds kMostEntries.
    if (entries_.size() >= kMostEntries)
        entries_.erase(entries_.begin());
    entries_.push_back(std::move(entry));
    ++changes_;
}

std::string MatchLog::Sentence(const MatchLogEntry& entry, const Localization& text) {
    return FillIn(text.Get(entry.key), entry.values);
}

}  // namespace pelumo
