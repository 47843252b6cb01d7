// How a campaign character plays and how strong it is rated, as the characters' table gives it.
#pragma once

#include <cstdint>
#include <string>

namespace pelumo {

// One character's way of playing, loaded into the computer player when the character is chosen.
struct CharacterProfile {
    // The moves per turn and the character's four habits, as the table writes them, and read.
    std::string actions;
    int32_t reach = 0, neglect = 0, patience = 0, hand = 0, noise = 0;
    // The weights of the computer's rating rules, as the table writes them.
    std::string relevancies;
    // The rating shown on the campaign.
    int32_t rating = 0;
    // The graded ladder's knobs; a classic character has none. A graded character's noise is
    // the chance, in percent, of a random legal move; its rating rules count the weights scaled
    // by `weightScale` percent; and with `conquerFirst` it plays a card that conquers an island
    // before it draws.
    bool graded = false;
    int32_t weightScale = 100;
    bool conquerFirst = false;
};

// The largest scale of a graded character's weights, in percent.
inline constexpr int32_t kMostWeightScale = 1000;

// Reads a profile from its three texts; returns false and says what is wrong in `problem` when
// one of them does not read (five whole numbers, the rule weights, one whole number).
bool ReadCharacterProfile(const std::string& actions, const std::string& relevancies,
                          const std::string& rating, CharacterProfile& profile,
                          std::string& problem);

// Reads a graded character's profile: the three texts as above, the noise (the fifth action)
// from 0 to 100, the weights' scale from 0 to kMostWeightScale percent and conquering first as
// 0 or 1; false with what is wrong in `problem`.
bool ReadGradedProfile(const std::string& actions, const std::string& relevancies,
                       const std::string& scale, const std::string& conquerFirst,
                       const std::string& rating, CharacterProfile& profile, std::string& problem);

}  // namespace pelumo
