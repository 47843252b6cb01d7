// Reading a character's profile.
#include "campaign/CharacterProfile.h"

#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "opponent/RulesAI.h"
#include "platform/Parse.h"

namespace pelumo {

// Turns the texts of a character's table entry into a CharacterProfile, with the graded reader
// built on top of the plain one. Both fill a local copy and assign it to the caller's `profile`
// only after the last check, so a false return leaves that profile as it was and `problem` says
// why. A profile from the plain reader keeps the defaults of the graded knobs: not graded, scale
// 100, no conquering first.
bool ReadCharacterProfile(const std::string& actions, const std::string& relevancies,
                          const std::string& rating, CharacterProfile& profile,
                          std::string& problem) {
    CharacterProfile read;
    read.actions = actions;
    const std::vector<std::string_view> items = SplitAt(actions, ',');
    // The pointers stand in the order of the numbers in the text: "2,0,1,5,10" gives reach 2,
    // neglect 0, patience 1, hand 5 and noise 10.
    int32_t* targets[] = {&read.reach, &read.neglect, &read.patience, &read.hand, &read.noise};
    if (items.size() != std::size(targets)) {
        problem = "actions '" + actions + "' are not five whole numbers";
        return false;
    }
    for (size_t k = 0; k < std::size(targets); ++k) {
        const std::optional<int32_t> value = ReadWholeNumber<int32_t>(items[k]);
        if (!value) {
            problem = "actions '" + actions + "' are not five whole numbers";
            return false;
        }
        *targets[k] = *value;
    }
    read.relevancies = relevancies;
    std::vector<float> weights;
    // The weights are parsed only to check the text; the profile keeps the text itself and the
    // list is dropped.
    if (!RulesAI::ReadRelevancyProfile(relevancies, weights)) {
        problem = "relevancies '" + relevancies + "' do not hold the rules' whole-number weights";
        return false;
    }
    const std::optional<int32_t> value = ReadWholeNumber<int32_t>(rating, 0);
    if (!value) {
        problem = "rating '" + rating + "' is not a whole number of 0 or more";
        return false;
    }
    read.rating = *value;
    profile = read;
    return true;
}

bool ReadGradedProfile(const std::string& actions, const std::string& relevancies,
                       const std::string& scale, const std::string& conquerFirst,
                       const std::string& rating, CharacterProfile& profile, std::string& problem) {
    CharacterProfile read;
    if (!ReadCharacterProfile(actions, relevancies, rating, read, problem))
        return false;
    // The plain reader sets no range for the noise, so the percentage is checked here; 0 and 100
    // both pass.
    if (read.noise < 0 || read.noise > 100) {
        problem = "actions '" + actions + "' give a noise of " + std::to_string(read.noise) +
                  ", not a chance of 0 to 100 percent";
        return false;
    }
    const std::optional<int32_t> percent = ReadWholeNumber<int32_t>(scale, 0, kMostWeightScale);
    if (!percent) {
        problem = "scale '" + scale + "' is not a whole number of percent from 0 to " +
                  std::to_string(kMostWeightScale);
        return false;
    }
    const std::optional<int32_t> first = ReadWholeNumber<int32_t>(conquerFirst, 0, 1);
    if (!first) {
        problem = "conquer_first '" + conquerFirst + "' is neither 0 nor 1";
        return false;
    }
    read.graded = true;
    read.weightScale = *percent;
    read.conquerFirst = *first == 1;
    profile = read;
    return true;
}

}  // namespace pelumo
