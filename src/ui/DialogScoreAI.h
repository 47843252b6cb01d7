// The round-score dialog: islands and points of the round, and the way on.
#pragma once

#include <optional>
#include <string>

#include "match/MatchTicket.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class GameAI;
class Label;
class Photo;
class Sprite;

// On the object "DialogScore".
class DialogScoreAI : public Component {
  public:
    void Awake() override;

    Sprite* AvatarSpriteBlack = nullptr;
    Photo* AvatarTextureBlack = nullptr;
    Photo* AvatarTextureWhite = nullptr;
    Label* EndOfRound = nullptr;
    GameAI* Game = nullptr;
    Label* IslandsBlack = nullptr;
    Label* IslandsWhite = nullptr;
    Label* PointsBlack = nullptr;
    Label* PointsWhite = nullptr;
    Label* ProfileName = nullptr;
    // The match ends early (a player left without bridges).
    bool TotalDefeat = false;

    // Closes the dialog and goes on to the next round or the end of the match.
    Routine NextRound();
    // Clears TotalDefeat.
    void Reset();
    // Mirrors the black player's character picture.
    void SetAvatarPicture(const std::string& SpriteName, const std::string& Color);
    // Mirrors a player's photo.
    void SetAvatarPhoto(const std::string& picture, const std::string& Color);
    // Scores the round and shows the dialog, once per round: a second call in the same round
    // (the last draw and a premature ending at the same hand-over), or any call while the
    // dialog is up, changes nothing.
    void ShowScore();
    // Shows the score once the move that ended the round has played out (no card flying, no
    // island changing hands, no bridge falling) and the board has stood for kSeenSeconds, so
    // that the dialog never hides what the computer's or a replayed last move did.
    Routine ShowScoreWhenSeen();

    // How long the board stands still after the round's last move before its score shows.
    static constexpr double kSeenSeconds = 1.5;

  private:
    // The round scored last; valid while that round of that match is being played.
    std::optional<MatchTicket> scored_;
};

}  // namespace pelumo
