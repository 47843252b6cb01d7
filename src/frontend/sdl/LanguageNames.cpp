// Locale codes and typed language names mapped to English language names.
#include "frontend/sdl/LanguageNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace pelumo {

namespace {

// ISO 639-1 codes of the languages a player is likely to have set, with their English names.
constexpr std::array<std::pair<const char*, const char*>, 40> kCodes{{
    {"en", "English"},    {"nl", "Dutch"},      {"de", "German"},    {"fr", "French"},
    {"pt", "Portuguese"}, {"es", "Spanish"},    {"it", "Italian"},   {"da", "Danish"},
    {"sv", "Swedish"},    {"nb", "Norwegian"},  {"no", "Norwegian"}, {"nn", "Norwegian"},
    {"fi", "Finnish"},    {"is", "Icelandic"},  {"pl", "Polish"},    {"cs", "Czech"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"hr", "Croatian"},  {"sr", "Serbian"},
    {"hu", "Hungarian"},  {"ro", "Romanian"},   {"bg", "Bulgarian"}, {"el", "Greek"},
    {"tr", "Turkish"},    {"ru", "Russian"},    {"uk", "Ukrainian"}, {"et", "Estonian"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"ca", "Catalan"},   {"eu", "Basque"},
    {"ga", "Irish"},      {"ar", "Arabic"},     {"he", "Hebrew"},    {"hi", "Hindi"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"zh", "Chinese"},   {"af", "Afrikaans"},
}};

// The names of the game's text table, and the English names they stand for.
constexpr std::array<std::pair<const char*, const char*>, 6> kTableNames{{
    {"English", "English"},
    {"Nederlands", "Dutch"},
    {"Deutsch", "German"},
    {"Français", "French"},
    {"Portuguese", "Portuguese"},
    {"Espanol", "Spanish"},
}};

// The languages' own names as players type them (in lower case), with and without accents,
// besides the names of the text table.
constexpr std::array<std::pair<const char*, const char*>, 4> kOwnNames{{
    {"francais", "French"},
    {"español", "Spanish"},
    {"português", "Portuguese"},
    {"portugues", "Portuguese"},
}};

std::string Lower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::optional<std::string> LanguageOfLocale(const std::string& code) {
    std::string language = Lower(code.substr(0, code.find_first_of("_-.@")));
    for (const auto& [iso, name] : kCodes) {
        if (language == iso)
            return std::string(name);
    }
    return std::nullopt;
}

std::optional<std::string> LanguageOfOption(const std::string& name) {
    std::string lower = Lower(name);
    // The languages' own names, typed with their accents or without them.
    for (const auto& [own, english] : kOwnNames) {
        if (lower == own)
            return std::string(english);
    }
    for (const auto& [table, english] : kTableNames) {
        if (lower == Lower(table) || lower == Lower(english))
            return std::string(english);
    }
    for (const auto& [iso, english] : kCodes) {
        if (lower == Lower(english))
            return std::string(english);
    }
    return LanguageOfLocale(name);
}

}  // namespace pelumo
