// The game services of two players who share this device. Their one match runs through the hub
// exactly as an online match does: a finished turn is taken (TakeTurn) and waits until the next
// player has the device and starts it; then it arrives for them as a received turn does, and the
// game loads it and plays its moves back. "The local player" is whoever holds the device now.
//
// The services keep no settings of their own: their state is one text (Record) that the owner
// stores at every hand-over and gives back (Restore) to resume the match.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameServices.h"

namespace pelumo {

// Both participants at this device.
class DeviceGameServices final : public GameServices {
  public:
    // The ids of the two seats at this device.
    static constexpr const char* kFirstSeat = "device-1";
    static constexpr const char* kSecondSeat = "device-2";

    // Begins a new match of the two named players, `firstToMove` (0 or 1, the seat) moving
    // first; it waits until that player has the device.
    void BeginMatch(const std::string& matchId, const std::array<std::string, 2>& names,
                    int firstToMove);
    // Returns whether a match is under way (begun, not finished).
    bool InMatch() const { return match_.has_value() && !finished_; }
    // Returns the player whose turn waits for them to take the device, or none.
    std::optional<ServicesPlayer> Waiting() const;
    // Returns whether the turn that waits is the first of a new match.
    bool WaitingTurnIsFirst() const { return Waiting().has_value() && isNew_; }
    // Returns the two seats' players, the first seat first.
    const std::array<ServicesPlayer, 2>& Seats() const { return seats_; }
    // The player who has taken the device starts the turn that waits: they become the local
    // player and the match arrives for them; false when no turn waits.
    bool StartWaitingTurn();

    // Returns the whole state of the services as one text, to store.
    std::string Record() const;
    // Takes a stored state back; false (and nothing changed) when the text is damaged, with
    // what is wrong in `error`.
    bool Restore(const std::string& record, std::string& error);
    // Forgets the match.
    void Clear();

    // Called when a turn has been taken and waits for the next player (the record changed).
    std::function<void()> OnTurnTaken;
    // Called when the match has ended (its result reported, or left).
    std::function<void()> OnMatchOver;

    // --- The game services ---
    void SetListener(GameServicesListener* listener) override { listener_ = listener; }
    // Both players are known at once: the sign-in succeeds as soon as it is asked for.
    void SignIn() override;
    bool IsSignedIn() const override { return match_.has_value(); }
    ServicesPlayer LocalUser() const override;
    void LoadProfiles(const std::vector<std::string>& playerIds) override;
    std::string PictureOf(const std::string& playerId) override;
    // There is no list of matches to show, no one to invite and no one to find: nothing.
    void ShowMatchInbox() override {}
    void InviteOpponent() override {}
    void FindQuickMatch() override {}
    std::vector<OnlineMatch> Matches() const override;
    void SelectMatch(const std::string& /*matchId*/) override {}
    bool IsLocalPlayersTurn() const override;
    std::string NextParticipant() const override;
    void TakeTurn(const std::vector<unsigned char>& data,
                  const std::string& nextParticipant) override;
    void FinishMatch(MatchOutcome outcome, bool endedEarly) override;
    void LeaveMatch() override;
    // Achievements and the leaderboard are the device's own; nothing goes anywhere from here.
    void UnlockAchievement(const std::string& /*achievementId*/) override {}
    void ShowAchievements() override {}
    void IncreaseScore(const std::string& /*leaderboardId*/, int32_t /*amount*/) override {}
    void ShowLeaderboard(const std::string& /*leaderboardId*/) override {}

  private:
    // Returns the seat (0 or 1) of a player id, or none.
    std::optional<int> SeatOf(const std::string& id) const;
    // Ends the match and tells whoever listens.
    void EndMatch();

    GameServicesListener* listener_ = nullptr;
    std::array<ServicesPlayer, 2> seats_;
    std::optional<OnlineMatch> match_;
    // The seat of the player who holds the device.
    int holder_ = 0;
    // A turn (or the new match's first) waits for the player to move to take the device.
    bool waiting_ = false;
    // The waiting turn is the new match's first.
    bool isNew_ = false;
    bool finished_ = false;
};

}  // namespace pelumo
