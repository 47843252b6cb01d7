// The match log: every move of both sides and what it caused (islands conquered and lost,
// bridges falling), the rounds' beginnings and ends, as plain sentences the player can read back.
// It keeps each entry as a text key and its values, so that it reads in the language shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelumo {

class Localization;

// Whom an entry is about: the local player, the opponent, or the match itself.
enum class LogSide { Local, Opponent, Match };

// One line of the log.
struct MatchLogEntry {
    // The text key of the sentence and the values of its places ("{0}", "{1}", ...).
    std::string key;
    std::vector<std::string> values;
    LogSide side = LogSide::Match;
    // The round it happened in.
    int32_t round = 0;
};

// The entries of the match under way, oldest first.
class MatchLog {
  public:
    // The most entries kept; the oldest go first (a match writes a few hundred at most).
    static constexpr size_t kMostEntries = 1000;

    // Forgets every entry (a new match).
    void Clear();
    // Adds an entry at the end.
    void Add(MatchLogEntry entry);
    // Returns the entries, oldest first.
    const std::vector<MatchLogEntry>& Entries() const { return entries_; }
    // Returns the sentence of an entry in the language of `text`.
    static std::string Sentence(const MatchLogEntry& entry, const Localization& text);
    // Returns a number that grows with every change of the entries.
    uint64_t Changes() const { return changes_; }

  private:
    std::vector<MatchLogEntry> entries_;
    uint64_t changes_ = 0;
};

}  // namespace pelumo
