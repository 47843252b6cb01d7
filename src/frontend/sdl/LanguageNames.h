// Turns locale codes and the language names players type into the English language names that
// the device reports to the game.
#pragma once

#include <optional>
#include <string>

namespace pelumo {

// Returns the English name of the language of a locale code ("nl", "de_AT", "pt-BR" give "Dutch",
// "German", "Portuguese"); an unknown code gives none.
std::optional<std::string> LanguageOfLocale(const std::string& code);

// Returns the English language name for a name given on the command line: one of the game's
// table names ("Nederlands", "Deutsch", "Français", ...), an English name ("Dutch") or a locale
// code ("nl"), compared without regard to case; an unknown name gives none.
std::optional<std::string> LanguageOfOption(const std::string& name);

}  // namespace pelumo
