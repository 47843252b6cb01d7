// How a computer character plays, as plain data: how many moves it tries a turn, its habits, and
// the weight it gives each rule by which it rates the bridges.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelumo::rules {

// The number of rules by which the computer rates the bridges (the rule table's length).
inline constexpr size_t kRelevancyRuleCount = 12;
// The rules whose weight a character's relevancy text gives, in its first positions; the last
// rule (the cards in hand or on the table) weighs the same for every character.
inline constexpr size_t kWeightedRelevancyRules = 11;
// What the cards in hand or on the table weigh for every character.
inline constexpr float kCardsOnHandOrTableWeight = 4;

// One computer character's way of playing.
struct ComputerProfile {
    // Moves the computer attempts a turn.
    int32_t reach = 0;
    // How many of the best-rated bridges the one-card and two-card searches pass over.
    int32_t neglect = 0;
    // The hand size below which drawing gets a bonus.
    int32_t patience = 0;
    // Carried with the character; no rule reads it.
    int32_t hand = 0;
    // Carried with the character; no rule reads it.
    int32_t noise = 0;
    // The weight of each rating rule, in the order of the rule table.
    std::array<float, kRelevancyRuleCount> weights{};
    // The island the character favours (its name), or none.
    std::string favouriteIsland;

    // The graded ladder's knobs (a classic character leaves them as they are here): the share,
    // in percent, of the weights given by the character (all rules but the last) that the
    // rating counts; whether a card that conquers an island at once is played rather than a
    // card drawn, which would end the turn; and the chance, in percent, that a move is a random
    // one of all the computer could make (the graded character's noise).
    int32_t weightScale = 100;
    bool conquerFirst = false;
    int32_t randomMoveChance = 0;
};

// Reads the action text ("2,4,0,1,1": reach, neglect, patience, hand, noise) into `profile`;
// returns false, and changes nothing, unless it is exactly five whole numbers.
bool ReadComputerActions(std::string_view actions, ComputerProfile& profile);

// Reads the relevancy text's first eleven whole numbers (spaces around one and a "+" before it
// allowed) into the weights of `profile`, and gives the last rule its fixed weight. A missing or
// unreadable number weighs 0; returns whether all eleven could be read.
bool ReadComputerRelevancies(std::string_view relevancies, ComputerProfile& profile);

}  // namespace pelumo::rules
