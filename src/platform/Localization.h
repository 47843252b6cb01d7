// The localisation table: the player-visible text of each key in the game's six languages.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

// Looks up texts by key in the current language, read from the comma-separated table.
class Localization {
  public:
    // Gives the table's language names in column order, English first.
    static const std::vector<std::string>& Languages();

    // Reads the table from a file; false (and a Warn line) when it cannot be read. With `fault`,
    // a table that cannot be read to its end is refused whole, nothing logged, and `fault` says
    // "path:line: what is wrong"; without, the rows before the damage are kept.
    bool LoadCsvFile(const std::string& path, std::string* fault = nullptr);
    // Reads the table from text with the header "key,English,...,Espanol"; false when unusable.
    // `fault` as for LoadCsvFile, with "line: what is wrong".
    bool LoadCsvText(std::string_view text, std::string* fault = nullptr);
    // Takes the texts of an already loaded table, keeping this table's language.
    void ShareTextsOf(const Localization& loaded);
    // Switches to `language`; an unknown name logs a Warn line and keeps the current one.
    void SetLanguage(const std::string& language);
    // Gives the current language ("English" until changed).
    const std::string& Language() const;
    // Tells whether the table holds `key`.
    bool Has(const std::string& key) const;
    // Gives the text of `key` in the current language, falling back to English when that text is
    // empty; a missing key gives the key itself and is logged once.
    std::string Get(const std::string& key) const;
    // Gives the text of `key` in `language` exactly as the table holds it: "" when the table lacks
    // the key, the language or that text (no fallback to English, nothing logged).
    std::string TextIn(const std::string& key, const std::string& language) const;
    // Gives every key of the table, sorted.
    std::vector<std::string> Keys() const;

  private:
    // Texts of one key, indexed like Languages().
    using Texts = std::vector<std::string>;

    using Table = std::map<std::string, Texts>;
    // Returns the table (empty before a load).
    const Table& Entries() const;

    // Shared by copies, which only ever replace it whole: copying a loaded table for each new
    // game (the simulator builds one per match) copies no texts.
    std::shared_ptr<const Table> table_;
    std::string language_ = "English";
    size_t languageIndex_ = 0;
    mutable std::set<std::string> reportedMissing_;
};

// Returns `text` with each "{0}", "{1}", ... replaced by the value of that number; a place
// without a value stays as it is.
std::string FillIn(std::string text, const std::vector<std::string>& values);

}  // namespace pelumo
