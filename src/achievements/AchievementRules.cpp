// The 27 conditions, in achievement order.
#include "achievements/AchievementRules.h"

#include <array>

namespace pelumo {

namespace {
using A = AchievementsAI;
// The keys of the progress lines (kTextAchProgress... in the text keys), spelt here so that the
// table needs nothing initialised before it.
constexpr const char* kMatches = "AchProgressMatches";
constexpr const char* kWins = "AchProgressWins";
constexpr const char* kStars = "AchProgressStars";

const std::array<AchievementRule, AchievementsAI::kNrAchievements> kRules = {{
    {&A::IslandsConqueredInGame, 1, 1, nullptr},
    {&A::BridgesDestroyedInGame, 1, 1, nullptr},
    {&A::CardsPlayedInTurn, 5, 5, nullptr},
    {&A::NrGamesSinglePlayer, 10, 99, kMatches},
    {&A::NrGamesSinglePlayer, 100, 999, kMatches},
    {&A::NrGamesSinglePlayer, 1000, kNoUpperEnd, kMatches},
    {&A::NrGamesMultiPlayer, 10, 99, kMatches},
    {&A::NrGamesMultiPlayer, 100, 999, kMatches},
    {&A::NrGamesMultiPlayer, 1000, kNoUpperEnd, kMatches},
    {&A::NrGamesWonSinglePlayer, 5, 9, kWins},
    {&A::NrGamesWonSinglePlayer, 10, 19, kWins},
    {&A::NrGamesWonSinglePlayer, 20, kNoUpperEnd, kWins},
    {&A::NrGamesWonMultiPlayer, 5, 9, kWins},
    {&A::NrGamesWonMultiPlayer, 10, 19, kWins},
    {&A::NrGamesWonMultiPlayer, 20, kNoUpperEnd, kWins},
    {&A::NrStarsCollected, 12, 23, kStars},
    {&A::NrStarsCollected, 24, 35, kStars},
    {&A::NrStarsCollected, 36, kNoUpperEnd, kStars},
    {nullptr, 0, 0, nullptr},
    {&A::IslandsConqueredInGame, 6, 6, nullptr},
    {&A::IslandsConqueredInGame, 8, 8, nullptr},
    {&A::IslandsConqueredInGame, 10, 10, nullptr},
    // Besides the islands, a premature ending on the player's own turn (see ConditionHolds).
    {&A::IslandsConqueredInGame, 1, kNoUpperEnd, nullptr},
    {nullptr, 0, 0, nullptr},
    {nullptr, 0, 0, nullptr},
    {&A::BridgesDestroyedInGame, 0, 0, nullptr},
    {&A::BridgesDestroyedInGame, 10, kNoUpperEnd, nullptr},
}};
}  // namespace

const AchievementRule& RuleOf(int32_t Nr) {
    return kRules.at(static_cast<size_t>(Nr));
}

}  // namespace pelumo
