// A player's name from the game services as the game shows it. The services keep names as their
// players gave them, with any character; the game's texts give a few characters a meaning of
// their own ("[" starts a colour in a label, "|" a new line in a banner), so a name from outside
// is shown with those replaced by look-alikes that mean nothing, and without control characters.
// The saved match keeps names safe on its own (its records escape every text from outside).
#pragma once

#include <string>
#include <string_view>

namespace pelumo {

// Returns the name as the game shows it; "?" for a name with nothing left to show.
std::string SafeServiceName(std::string_view outside);

}  // namespace pelumo
