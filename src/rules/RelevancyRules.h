// The computer's rating of every bridge before each of its moves, as one table of rules: each
// rule selects bridges and adds its weight to them, and a bridge's rating is the sum of what the
// rules gave it. Free bridges are worth occupying and the opponent's worth destroying; the
// computer's own bridges are worth nothing to it and stay at 0.
//
// To add or change a rule: write its selection as a function below the others in
// RelevancyRules.cpp, give it its row in the table (the row's place is the profile position of its
// weight), widen kRelevancyRuleCount, and give the characters' profiles the new weight. The rows
// run in table order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rules/ComputerProfile.h"
#include "rules/ComputerView.h"

namespace pelumo::rules {

// What a rule reads.
struct RatingContext {
    const ComputerBoard& board;
    const ComputerPosition& position;
    // The island the character favours, or -1.
    int32_t favouriteIsland = -1;
    // The computer's bridges at each island, when counted already for the pass (else empty).
    std::span<const int32_t> computersAt{};
};

// Adds `weight` to the ratings of the bridges a rule selects.
using RateFunction = void (*)(const RatingContext& context, float weight, std::span<float> ratings);

// One row of the rule table.
struct RelevancyRule {
    // The rule's name: the rating operation RelevancyRule<name> of the game's computer.
    std::string_view name;
    // What the rule selects, in a few words.
    std::string_view selects;
    // The selection itself.
    RateFunction rate;
};

// The rules in the order they are applied; a rule's row is the profile position of its weight.
extern const std::array<RelevancyRule, kRelevancyRuleCount> kRelevancyRules;

// Returns the row of the rule of that name, or none.
const RelevancyRule* FindRelevancyRule(std::string_view name);

// Rates every bridge for the computer's next move: every rating starts at 0 and each rule of the
// table adds its selection, weighted by the profile.
void RateBridges(const ComputerBoard& board, const ComputerPosition& position,
                 const ComputerProfile& profile, std::vector<float>& ratings);
// Rates every bridge as above, the favourite island given by its number (-1 for none).
void RateBridges(const ComputerBoard& board, const ComputerPosition& position,
                 const ComputerProfile& profile, int32_t favouriteIsland,
                 std::vector<float>& ratings);

// Adds `weight` to the free and opponent's bridges at the two islands of bridge `near`, all but
// bridge `from`: the second step of the radiation from a computer's bridge `from`.
void RateRadiationRing(const RatingContext& context, size_t near, size_t from, float weight,
                       std::span<float> ratings);

}  // namespace pelumo::rules
