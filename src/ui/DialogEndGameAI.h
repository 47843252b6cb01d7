// The end-of-match dialog: totals, the winner, and the way back to the campaign.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class Button;
class DialogCampaignAI;
class GameAI;
class Label;
class Photo;
class Sprite;

// On the object "DialogEndGame".
class DialogEndGameAI : public Component {
  public:
    void Awake() override;

    Sprite* AvatarSpriteBlack = nullptr;
    Photo* AvatarTextureBlack = nullptr;
    Photo* AvatarTextureWhite = nullptr;
    Button* ButtonNext = nullptr;
    // Shown after a match of two players at this device: the same two again.
    Button* ButtonRematch = nullptr;
    DialogCampaignAI* DialogCampaign = nullptr;
    GameAI* Game = nullptr;
    Label* ProfileName = nullptr;
    // What the match earned on the campaign (a match against the computer only).
    Label* Earned = nullptr;
    Label* TotalPointsBlack = nullptr;
    Label* TotalPointsWhite = nullptr;
    // "white", "black", or empty for a draw.
    std::string ColorWon;

    // Counts the finished match for the achievements.
    void CheckAchievements();
    // Leaves the dialog for the campaign (single player) or the menus; the match was recorded
    // when the dialog opened.
    void Next();
    // Leaves the dialog as Next does, for the next match of the same two players at this device.
    void Rematch();
    // Mirrors the black player's character picture.
    void SetAvatarPicture(const std::string& SpriteName, const std::string& Color);
    // Mirrors a player's photo.
    void SetAvatarPhoto(const std::string& picture, const std::string& Color);
    // Shows the match result and records it: the hub, the achievements, the campaign's stars,
    // and the autosave removed, all stored in one write.
    void Show();

    // Returns the result for the local player: "win", "loss", or "tie" for a draw.
    std::string ResultWord() const;

  private:
    // Writes what the match earned on the campaign into Earned.
    void ShowEarnings();
    // Returns whether the match was one of two players at this device.
    bool OnThisDevice() const;
    // Records the match once (the dialog may show more than once for one match).
    void RecordMatch();
    // In an online match that ends in the local player's turn (the board taken whole, or a side
    // left without a bridge), sends that turn's moves, so that the opponent sees the end too.
    void SendFinishingTurn();
    // The match whose finishing turn was sent (a board taken whole shows the dialog more than
    // once).
    int32_t finishingTurnSentFor_ = -1;
    // The match that has been recorded.
    int32_t recordedFor_ = -1;
};

}  // namespace pelumo
