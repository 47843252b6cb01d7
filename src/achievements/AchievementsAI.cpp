// The achievements' counters, the tests of their conditions, earning them, and their stored
// progress: five counters and the earned list, each value in plain.
#include "achievements/AchievementsAI.h"

#include <climits>
#include <cstdio>

#include "achievements/AchievementRules.h"
#include "achievements/DialogAchievementAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Parse.h"
#include "ui/DialogScoreAI.h"

namespace pelumo {

namespace {
// Holds the earned list as one text: 27 entries of 0 or 1 in achievement order, separated by
// commas.
const std::string kStatusKey = "achStatus";

// The stored counters, by key.
struct StoredCounter {
    const char* key;
    int32_t AchievementsAI::*counter;
};
// CryptIn and CryptOut both walk this table, so an entry added here is loaded and stored without
// further code. A changed key leaves progress stored under the old one unread.
constexpr StoredCounter kStoredCounters[] = {
    {"ac3ac4ac5", &AchievementsAI::NrGamesSinglePlayer},
    {"ac6ac7ac8", &AchievementsAI::NrGamesMultiPlayer},
    {"ac9ac10ac11", &AchievementsAI::NrGamesWonSinglePlayer},
    {"ac12ac13ac14", &AchievementsAI::NrGamesWonMultiPlayer},
    {"ac15ac16ac17", &AchievementsAI::NrStarsCollected},
};

}  // namespace

void AchievementsAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    DialogAchievement = GetScene().FindObjectOfType<DialogAchievementAI>();
    // Gives Earned and CheckAchievement a full list to index even before Start has loaded the
    // stored one.
    AchStatus.assign(kNrAchievements, "0");
}

void AchievementsAI::Start() {
    AchStatus.assign(kNrAchievements, "0");
    CryptIn();
}

void AchievementsAI::AddCardsPlayedInTurn(int32_t Nr) {
    if (Game && Game->Me && Game->Me == Game->CurrentPlayer)
        CardsPlayedInTurn += Nr;
}

void AchievementsAI::FollowLocalPlayer() {
    if (!Game || !Game->Me || Game->Me == countedFor_)
        return;
    // In a match against the computer or online the local player never changes: the first one
    // met takes the count as it stands.
    if (countedFor_) {
        // If A holds 3 islands and hands the device to B for the first time, 3 is kept under A and
        // the map creates B's count as 0. Handing it back keeps B's count and brings back the 3.
        keptCounts_[countedFor_] = IslandsConqueredInGame;
        IslandsConqueredInGame = keptCounts_[Game->Me];
    }
    countedFor_ = Game->Me;
}

void AchievementsAI::UpdateIslandsConqueredInGame(int32_t Nr) {
    // Comes first so that both the frozen test below and the addition work on the count of the
    // player now holding the device.
    FollowLocalPlayer();
    // A loss at 0 gives -1, and from then on this return ignores conquests too. Only Reset, an
    // undo or a change of player puts another count in place.
    if (!Game || !Game->Me || IslandsConqueredInGame < 0)
        return;
    // A conquest counts on the player's own turn; a loss happens on the opponent's.
    const bool conquest = Nr > 0 && Game->Me == Game->CurrentPlayer;
    const bool loss = Nr < 0 && Game->Me == Game->OtherPlayer;
    if (conquest || loss)
        IslandsConqueredInGame += Nr;
}

void AchievementsAI::UpdateBridgesDestroyed(int32_t Nr) {
    if (Game && Game->Me && Game->Me == Game->CurrentPlayer)
        BridgesDestroyedInGame += Nr;
}

bool AchievementsAI::Earned(int32_t Nr) const {
    // The bounds come from the list itself, so a number outside it is simply not earned.
    return Nr >= 0 && Nr < static_cast<int32_t>(AchStatus.size()) && AchStatus[Nr] == "1";
}

bool AchievementsAI::PrematureEndingOnMyTurn() const {
    return Game && Game->DialogScore && Game->DialogScore->TotalDefeat && Game->Me &&
           Game->CurrentPlayer && Game->CurrentPlayer == Game->Me;
}

bool AchievementsAI::ConditionHolds(int32_t Nr) const {
    // Must precede RuleOf, whose at() throws for a number outside the table.
    if (Nr < 0 || Nr >= kNrAchievements)
        return false;
    // The table asks only for at least one island here; the total defeat on the player's own turn
    // cannot be expressed as a counter range.
    if (Nr == 22 && !PrematureEndingOnMyTurn())
        return false;
    const AchievementRule& rule = RuleOf(Nr);
    // For 18, 23 and 24 the call itself is the test: whoever asks must do so at the right moment.
    if (!rule.counter)
        return true;
    const int32_t value = this->*rule.counter;
    // A range of 5 to 9 holds at 5 and at 9 but no longer at 10.
    return value >= rule.low && value <= rule.high;
}

void AchievementsAI::CheckAchievement(int32_t Nr) {
    // ConditionHolds is const and cannot switch the island count itself, so the switch has to
    // happen before it reads the counter.
    FollowLocalPlayer();
    if (Nr < 0 || Nr >= static_cast<int32_t>(AchStatus.size()) || AchStatus[Nr] != "0")
        return;
    if (ConditionHolds(Nr))
        CompleteAchievement(Nr);
}

// Does not look whether the achievement is already earned: a direct call repeats the report, the
// sound and the greeting. CheckAchievement is the way that does so once.
void AchievementsAI::CompleteAchievement(int32_t Nr) {
    if (Nr < 0 || Nr >= static_cast<int32_t>(AchStatus.size()))
        return;
    // Set before CryptOut, which writes the list as it stands at that moment.
    AchStatus[Nr] = "1";
    if (Game && Game->GameHub)
        Game->GameHub->GetAchievement(Nr);
    if (Game)
        Game->PlaySound("Achievement");
    CryptOut();
    if (Game && DialogAchievement)
        DialogAchievement->Greet(Game->Localize(TitleKey(Nr)), Game->Localize(TextKey(Nr)),
                                 IconName(Nr));
}

// What cannot be read counts as nothing: a counter as 0, an earned entry as not earned. The
// next store writes the whole progress again.
void AchievementsAI::CryptIn() {
    Settings& settings = GetEngine().GetSettings();
    std::string damage;
    for (const StoredCounter& stored : kStoredCounters) {
        // A missing key leaves the counter as it is instead of clearing it.
        if (!settings.Has(stored.key))
            continue;
        // The fallback is negative, so it ends in the same branch as a stored negative number.
        const int32_t value = settings.GetInt(stored.key, INT32_MIN);
        if (value < 0) {
            this->*stored.counter = 0;
            damage += std::string(damage.empty() ? "" : ", ") + "\"" + stored.key + "\"";
        } else {
            this->*stored.counter = value;
        }
    }
    // A list stored as a number is as unreadable as a list of strange entries.
    const std::string notText(1, '\0');
    const std::string status =
        settings.Has(kStatusKey) ? settings.GetString(kStatusKey, notText) : "";
    if (status == notText) {
        AchStatus.assign(kNrAchievements, "0");
        damage += std::string(damage.empty() ? "" : ", ") + "\"achStatus\" (not a text)";
    } else if (!status.empty()) {
        const std::vector<std::string_view> entries = SplitAt(status, ',');
        // A wrong number of entries is reported, but the readable ones still count: "1,0,x" leaves
        // achievement 0 earned and all others not earned.
        bool damaged = entries.size() != static_cast<size_t>(kNrAchievements);
        AchStatus.assign(kNrAchievements, "0");
        for (size_t i = 0; i < AchStatus.size() && i < entries.size(); ++i) {
            if (entries[i] == "0" || entries[i] == "1") {
                // The entries are views into status, so each is copied into a string of its own.
                AchStatus[i] = std::string(entries[i]);
            } else {
                damaged = true;
            }
        }
        if (damaged)
            damage +=
                std::string(damage.empty() ? "" : ", ") + "\"achStatus\" (\"" + status + "\")";
    }
    if (!damage.empty() && damage != reportedDamage_) {
        Log::Warn("the stored achievement progress is damaged in " + damage +
                  "; what cannot be read counts as 0 and not earned");
    }
    // Set after a clean load too, which empties it, so the same damage is reported again if it
    // returns later.
    reportedDamage_ = damage;
}

void AchievementsAI::CryptOut() {
    Settings& settings = GetEngine().GetSettings();
    for (const StoredCounter& stored : kStoredCounters)
        settings.SetInt(stored.key, this->*stored.counter);
    settings.SetString(kStatusKey, JoinWith(AchStatus, ','));
}

void AchievementsAI::ResetTurn() {
    CardsPlayedInTurn = 0;
}

AchievementProgress AchievementsAI::Progress() const {
    // The order must follow the fields of AchievementProgress. All three are int32_t, so a swapped
    // pair would still compile.
    return {BridgesDestroyedInGame, CardsPlayedInTurn, IslandsConqueredInGame};
}

void AchievementsAI::RestoreProgress(const AchievementProgress& progress) {
    BridgesDestroyedInGame = progress.bridgesDestroyed;
    CardsPlayedInTurn = progress.cardsPlayedInTurn;
    // Restores only the count in use; the other player's kept count is untouched. Undoing the loss
    // that made the count negative lets it move again.
    IslandsConqueredInGame = progress.islandsConquered;
}

// BridgesDestroyedInGame is left alone, because it runs on across matches.
void AchievementsAI::Reset() {
    IslandsConqueredInGame = 0;
    keptCounts_.clear();
    // Names the present holder as owner of the fresh 0. If there is none yet, the first player
    // that FollowLocalPlayer meets takes it over.
    countedFor_ = Game ? Game->Me : nullptr;
    CardsPlayedInTurn = 0;
    CryptIn();
}

std::string AchievementsAI::TitleKey(int32_t Nr) {
    return "pel" + std::to_string(Nr + 1) + "T";
}

std::string AchievementsAI::TextKey(int32_t Nr) {
    return "pel" + std::to_string(Nr + 1) + "D";
}

std::string AchievementsAI::IconName(int32_t Nr) {
    char name[16];
    // Padded to two digits: 8 gives "achN09" and 26 gives "achN27".
    std::snprintf(name, sizeof name, "achN%02d", Nr + 1);
    return name;
}

}  // namespace pelumo
