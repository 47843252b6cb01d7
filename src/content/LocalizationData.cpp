// Reads the localisation table: a key column followed by one column per language.
#include "content/LocalizationData.h"

#include <set>

#include "content/TableData.h"
#include "platform/Csv.h"

namespace pelumo {

// Searches from the front. The pointer leads into `entries`, so it holds until that vector is
// changed.
const LocalizedText* LocalizationData::Find(const std::string& key) const {
    for (const LocalizedText& entry : entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

// The result also indexes LocalizedText::texts, since both lists leave out the key column.
int LocalizationData::LanguageIndex(const std::string& language) const {
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i] == language)
            return static_cast<int>(i);
    }
    return -1;
}

bool ParseLocalizationData(std::string_view text, const std::string& fileName,
                           LocalizationData& table, std::string& error) {
    // Old contents go first. After a fault further down, the table holds the languages and the
    // rows read before it.
    table = LocalizationData{};
    TableData data;
    if (!data.Parse(text, fileName, error))
        return false;
    const std::vector<std::string>& header = data.Header();
    if (header.empty() || header.front() != "key") {
        error = fileName + ":1: the first column must be 'key'";
        return false;
    }
    if (header.size() < 2) {
        error = fileName + ":1: no language columns after 'key'";
        return false;
    }
    // A header of "key,en,de" gives the languages "en" and "de", so column c of a row belongs to
    // language c - 1.
    table.languages.assign(header.begin() + 1, header.end());
    std::set<std::string> seen;
    for (std::size_t r = 0; r < data.RowCount(); ++r) {
        LocalizedText entry;
        entry.key = data.Field(r, 0);
        if (entry.key.empty()) {
            error = data.Where(r) + ": the key is empty";
            return false;
        }
        // insert reports false in `second` when the key is already in the set.
        if (!seen.insert(entry.key).second) {
            error = data.Where(r) + ": the key '" + entry.key + "' is listed twice";
            return false;
        }
        // Runs over the header's columns, so an entry has exactly one text per language.
        for (std::size_t c = 1; c < header.size(); ++c)
            entry.texts.push_back(data.Field(r, c));
        table.entries.push_back(std::move(entry));
    }
    return true;
}

bool LoadLocalizationData(const std::string& path, LocalizationData& table, std::string& error) {
    std::string text;
    // A file that cannot be read leaves the table as it was.
    if (!ReadTextFile(path, text)) {
        error = path + ": cannot be opened";
        return false;
    }
    return ParseLocalizationData(text, path, table, error);
}

}  // namespace pelumo
