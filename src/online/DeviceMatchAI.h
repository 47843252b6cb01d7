// The match of two players who share this device: it begins their match on the services of this
// device, covers the table with the hand-over screen whenever a turn waits for the next player,
// starts that turn when they take the device, stores the match at every hand-over (under a key of
// its own) so that the next start can resume it, and remembers the players' names and who begins
// the next match (the two take turns at beginning).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "online/DeviceGameServices.h"
#include "platform/Component.h"

namespace pelumo {

class DialogHandOverAI;
class GameAI;
class GameHubAI;
class ShowHideAI;

// On the object "GameHub", beside the hub.
class DeviceMatchAI : public Component {
  public:
    // The stored settings: the match at its last hand-over, the two names, and the seat (0 or
    // 1) that begins the next match.
    static constexpr const char* kSavedMatchKey = "DeviceMatch";
    static constexpr const char* kFirstNameKey = "DeviceName1";
    static constexpr const char* kSecondNameKey = "DeviceName2";
    static constexpr const char* kStarterKey = "DeviceStarter";
    // How long a started turn may take to arrive on the table before it counts as lost.
    static constexpr double kArrivalSeconds = 3;

    void Awake() override;
    // Finds the hand-over screen.
    void Start() override;
    // Covers the table while a turn waits for the next player, and uncovers it once the turn
    // that the player started is on the table.
    void Update(float dt) override;

    // The services of this device that the match runs through.
    DeviceGameServices Services;
    GameAI* Game = nullptr;
    GameHubAI* Hub = nullptr;
    DialogHandOverAI* HandOver = nullptr;

    // Returns the names stored from the last match, each "" when none is.
    std::array<std::string, 2> RememberedNames() const;
    // Returns the names that stand for players who typed none, in the language shown.
    std::array<std::string, 2> DefaultNames() const;
    // Returns the seat (0 for the first name, 1 for the second) that begins the next match.
    int NextStarter() const;

    // Begins a new match of the two names (cleaned; an empty one takes its default): the seat
    // whose turn it is to begin moves first, the names and the next beginner are stored, and the
    // hand-over screen asks for the first player.
    void BeginMatch(std::array<std::string, 2> names);
    // Returns whether a match of this device is stored, to be resumed.
    bool HasSavedMatch() const;
    // Who plays the stored match, and the round it stands in.
    struct SavedMatch {
        std::array<std::string, 2> names;
        int32_t round = 1;
    };
    // Returns what the stored match is, or none when there is none or it cannot be read.
    std::optional<SavedMatch> DescribeSavedMatch() const;
    // Resumes the stored match at its last hand-over; false (with a log line, the stored match
    // kept and the menus up) when it cannot be read.
    bool ResumeSavedMatch();
    // Drops the stored match.
    void ForgetSavedMatch();
    // The player who has the device starts the turn that waits for them.
    void StartTurn();
    // Begins the next match of the same two players, the other one beginning.
    void Rematch();
    // Returns whether a match of this device is on: the hub's matches go through its services.
    bool Playing() const;

  private:
    // Stores the match as it waits for the next player.
    void TurnTaken();
    // The match has ended: nothing is left to resume.
    void MatchOver();
    // Returns whether the table waits for the next player: a turn waits and no score is being
    // shown or about to be.
    bool TableWaitsForNextPlayer() const;
    // Returns whether the turn started last has arrived on the table.
    bool TurnArrived() const;
    // Returns whether nothing moves on the table any more, so that the next turn may be laid
    // out: only the menus and screens that are up hold the match.
    bool TableAtRest() const;

    // When the turn that waited was started, until it has arrived on the table.
    std::optional<double> startedAt_;
    // The panels of the round's score and of the match's end.
    std::array<const ShowHideAI*, 2> scores_{};
};

}  // namespace pelumo
