// The localisation table as plain records: one text per language for every key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

// The texts of one key, one per language, in the order of the table's languages.
struct LocalizedText {
    std::string key;
    std::vector<std::string> texts;
};

// The whole table: the language names of the header (after "key") and every key's texts.
struct LocalizationData {
    std::vector<std::string> languages;
    std::vector<LocalizedText> entries;
    // Finds the texts of a key; null when the table lacks it.
    const LocalizedText* Find(const std::string& key) const;
    // Gives the position of a language among the columns; -1 when the table lacks it.
    int LanguageIndex(const std::string& language) const;
};

// Parses a localisation table read from `fileName`; false with "file:line: problem" in `error`
// for a damaged table, a blank or repeated key.
bool ParseLocalizationData(std::string_view text, const std::string& fileName,
                           LocalizationData& table, std::string& error);
// Reads and parses the localisation table at `path`.
bool LoadLocalizationData(const std::string& path, LocalizationData& table, std::string& error);

}  // namespace pelumo
