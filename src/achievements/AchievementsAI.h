// The achievements: the counters that their conditions read, which of the 27 the player has
// earned, the test of each condition at its moment, and the progress kept across restarts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "achievements/AchievementProgress.h"
#include "platform/Component.h"

namespace pelumo {

class DialogAchievementAI;
class GameAI;
class PlayerAI;

// On the object "Achievements".
class AchievementsAI : public Component {
  public:
    void Awake() override;
    void Start() override;

    // One entry per achievement: "0" not earned, "1" earned.
    std::vector<std::string> AchStatus;
    // Bridges the local player destroyed on its own turns since the program started.
    int32_t BridgesDestroyedInGame = 0;
    // Cards the local player played in the current turn.
    int32_t CardsPlayedInTurn = 0;
    DialogAchievementAI* DialogAchievement = nullptr;
    GameAI* Game = nullptr;
    // Islands the local player conquered in this match, less those it lost; once negative it
    // stays negative for the rest of the match. Two players at this device each have their own
    // count: this is the count of the one who holds the device.
    int32_t IslandsConqueredInGame = 0;
    // Finished matches in each mode.
    int32_t NrGamesSinglePlayer = 0;
    int32_t NrGamesMultiPlayer = 0;
    // Wins in a row in each mode.
    int32_t NrGamesWonSinglePlayer = 0;
    int32_t NrGamesWonMultiPlayer = 0;
    // Stars earned in the campaign (0 to 36).
    int32_t NrStarsCollected = 0;

    // Counts cards the local player played in its turn.
    void AddCardsPlayedInTurn(int32_t Nr);
    // Counts an island the local player conquered (1) or lost (-1).
    void UpdateIslandsConqueredInGame(int32_t Nr);
    // Counts bridges the local player destroyed in its turn.
    void UpdateBridgesDestroyed(int32_t Nr);
    // Tests achievement Nr's condition, if it is not yet earned, and earns it when it holds.
    void CheckAchievement(int32_t Nr);
    // Earns achievement Nr: marks and stores it, reports it, greets the player.
    void CompleteAchievement(int32_t Nr);
    // Loads the stored counters and earned achievements.
    void CryptIn();
    // Stores the counters and earned achievements.
    void CryptOut();
    // Clears the count of the turn.
    void ResetTurn();
    // Returns the counts of the player's moves in the match as they stand.
    AchievementProgress Progress() const;
    // Puts the counts of the player's moves back as they stood (an undo).
    void RestoreProgress(const AchievementProgress& progress);
    // Clears the counts of the match and reloads what is stored.
    void Reset();

    // Returns whether achievement Nr is earned.
    bool Earned(int32_t Nr) const;
    // Returns whether achievement Nr's condition holds now.
    bool ConditionHolds(int32_t Nr) const;
    // Returns the localisation key of achievement Nr's title ("pel1T" for 0).
    static std::string TitleKey(int32_t Nr);
    // Returns the localisation key of achievement Nr's text ("pel1D" for 0).
    static std::string TextKey(int32_t Nr);
    // Returns the name of achievement Nr's picture ("achN01" for 0).
    static std::string IconName(int32_t Nr);

    static constexpr int32_t kNrAchievements = 27;

  private:
    bool PrematureEndingOnMyTurn() const;
    // Puts the match's island count of the player who holds the device in
    // IslandsConqueredInGame, keeping the other's, when the device has changed hands.
    void FollowLocalPlayer();
    // The player whose count IslandsConqueredInGame is, and the count of the other, by player.
    const PlayerAI* countedFor_ = nullptr;
    std::map<const PlayerAI*, int32_t> keptCounts_;
    // The last damage of the stored progress that was reported, so that it is said once.
    std::string reportedDamage_;
};

}  // namespace pelumo
