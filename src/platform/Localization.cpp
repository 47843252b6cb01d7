// Reads the localisation table and answers text look-ups in the current language.
#include "platform/Localization.h"

#include <algorithm>

#include "platform/Csv.h"
#include "platform/Log.h"

namespace pelumo {

// The order here is the index used everywhere else: a row's texts, the column map and
// languageIndex_ all follow it. English must stay first, because the loader requires the column of
// index 0 and Get falls back to it. Table headers are matched to these names exactly.
const std::vector<std::string>& Localization::Languages() {
    static const std::vector<std::string> languages = {"English",  "Nederlands", "Deutsch",
                                                       "Français", "Portuguese", "Espanol"};
    return languages;
}

bool Localization::LoadCsvFile(const std::string& path, std::string* fault) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        Log::Warn("Localisation table " + path + " could not be read; texts show their keys");
        return false;
    }
    const bool loaded = LoadCsvText(text, fault);
    // LoadCsvText starts the fault with the line number, so the path in front gives the form
    // "path:12: error".
    if (fault && !fault->empty())
        *fault = path + ":" + *fault;
    return loaded;
}

// A caller that passes `fault` gets a strict load: damaged text is refused and the table in use
// stays. Without it, the rows read before the damage still replace the table, yet the result is
// false, so false alone does not mean that nothing changed.
bool Localization::LoadCsvText(std::string_view text, std::string* fault) {
    // Editors on some systems save a byte-order mark in front of the header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<CsvRow> rows;
    std::string error;
    int faultLine = 0;
    const bool complete = ParseCsv(text, rows, &error, &faultLine);
    if (!complete && fault) {
        // A stray quote swallows every row after it: the table is refused at the damaged line.
        *fault = std::to_string(faultLine) + ": " + error;
        return false;
    }
    if (!complete) {
        Log::Warn("Localisation table: line " + std::to_string(faultLine) + ": " + error +
                  "; the rows before it are kept");
    }
    if (rows.empty()) {
        Log::Warn("Localisation table is empty");
        return false;
    }

    // Columns are found by their header name, so a table with reordered or extra columns reads.
    const CsvRow& header = rows.front();
    const std::vector<std::string>& languages = Languages();
    // Maps each language's index to its column, with -1 for none. The header "key,Deutsch,English"
    // gives columnOf[2] = 1 and columnOf[0] = 2. Column 0 is left out of the search because it
    // holds the keys.
    std::vector<int> columnOf(languages.size(), -1);
    for (size_t column = 1; column < header.size(); ++column) {
        auto found = std::find(languages.begin(), languages.end(), header[column]);
        if (found != languages.end()) {
            columnOf[static_cast<size_t>(found - languages.begin())] = static_cast<int>(column);
        }
    }
    if (header.empty() || header[0] != "key" || columnOf[0] < 0) {
        Log::Warn("Localisation table has no \"key,English,...\" header; it is not used");
        return false;
    }
    for (size_t language = 0; language < languages.size(); ++language) {
        if (columnOf[language] < 0) {
            Log::Warn("Localisation table has no column for " + languages[language] +
                      "; English is shown instead");
        }
    }

    Table table;
    for (size_t row = 1; row < rows.size(); ++row) {
        const CsvRow& fields = rows[row];
        if (fields.empty() || (fields.size() == 1 && fields[0].empty())) {
            continue;  // blank line
        }
        if (fields[0].empty()) {
            // The number counts parsed rows with the header as 1, so blank rows that were parsed
            // count too.
            Log::Warn("Localisation table row " + std::to_string(row + 1) +
                      " has no key; it is skipped");
            continue;
        }
        // Sized for every language, so that Get and TextIn can index it unchecked. A short row or
        // an absent column leaves an empty text, which Get replaces with the English one.
        Texts texts(languages.size());
        for (size_t language = 0; language < languages.size(); ++language) {
            const int column = columnOf[language];
            if (column >= 0 && static_cast<size_t>(column) < fields.size()) {
                texts[language] = fields[static_cast<size_t>(column)];
            }
        }
        if (table.count(fields[0]) != 0) {
            Log::Warn("Localisation table repeats the key \"" + fields[0] +
                      "\"; the last row is used");
        }
        table[fields[0]] = std::move(texts);
    }
    // The new table is built aside and put in place only here, so the early returns above leave
    // the old one intact. Objects that share the old table keep it. Clearing the reported keys
    // lets a key still missing be warned about again.
    table_ = std::make_shared<const Table>(std::move(table));
    reportedMissing_.clear();
    return complete;
}

// Both objects then point to one read-only table. A later load in either replaces only its own
// pointer, and each keeps its own language.
void Localization::ShareTextsOf(const Localization& loaded) {
    table_ = loaded.table_;
    reportedMissing_.clear();
}

void Localization::SetLanguage(const std::string& language) {
    const std::vector<std::string>& languages = Languages();
    auto found = std::find(languages.begin(), languages.end(), language);
    if (found == languages.end()) {
        Log::Warn("Unknown language \"" + language + "\"; keeping " + language_);
        return;
    }
    // The name and the index must change together: Language returns the one, Get reads by the
    // other.
    language_ = language;
    languageIndex_ = static_cast<size_t>(found - languages.begin());
}

const std::string& Localization::Language() const {
    return language_;
}

const Localization::Table& Localization::Entries() const {
    // Static, so that a reference can be returned before any table is loaded; look-ups then simply
    // find nothing.
    static const Table kEmpty;
    return table_ ? *table_ : kEmpty;
}

// Unlike Get, this neither falls back to English nor warns: an unknown language, a missing key and
// an empty cell all give "".
std::string Localization::TextIn(const std::string& key, const std::string& language) const {
    const std::vector<std::string>& languages = Languages();
    const auto column = std::find(languages.begin(), languages.end(), language);
    const auto entry = Entries().find(key);
    if (column == languages.end() || entry == Entries().end())
        return "";
    return entry->second[static_cast<size_t>(column - languages.begin())];
}

bool Localization::Has(const std::string& key) const {
    return Entries().count(key) != 0;
}

std::string Localization::Get(const std::string& key) const {
    // The empty key stands for "no text" (an alert without a title), not for a missing entry.
    const Table& table = Entries();
    if (key.empty() && table.count(key) == 0) {
        return key;
    }
    auto found = table.find(key);
    if (found == table.end()) {
        // The insertion succeeds only the first time, so a text asked for every frame warns once
        // per key until the table is replaced.
        if (reportedMissing_.insert(key).second) {
            Log::Warn("Localisation key \"" + key + "\" is missing; showing the key");
        }
        return key;
    }
    const Texts& texts = found->second;
    // When the English text is empty too, the result is empty, not the key.
    return texts[languageIndex_].empty() ? texts[0] : texts[languageIndex_];
}

std::vector<std::string> Localization::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Entries().size());
    for (const auto& entry : Entries()) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Places count from 0: "{1} of {0}" with the values "5" and "2" becomes "2 of 5".
std::string FillIn(std::string text, const std::vector<std::string>& values) {
    // One pass from the left, so that a value holding a place is never filled in itself.
    std::string filled;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        // With no opening brace left, `close` becomes npos as well, so that case and an unclosed
        // brace both end below by copying the rest unchanged.
        const size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            filled.append(text, at, std::string::npos);
            break;
        }
        filled.append(text, at, open - at);
        const std::string_view number(text.data() + open + 1, close - open - 1);
        size_t index = 0;
        // Three digits at most keep a real index at 999 or below. Other characters make `index`
        // meaningless, but `whole` is then false and it is not used.
        bool whole = !number.empty() && number.size() <= 3;
        for (char c : number) {
            whole = whole && c >= '0' && c <= '9';
            index = index * 10 + static_cast<size_t>(c - '0');
        }
        if (whole && index < values.size()) {
            filled += values[index];
        } else {
            // A place without a value, such as "{7}" with two values, or one that is not a number
            // stays as written, braces included. An opening brace pairs with the next closing one,
            // so "{a {0}" is copied whole.
            filled.append(text, open, close - open + 1);
        }
        at = close + 1;
    }
    return filled;
}

}  // namespace pelumo
