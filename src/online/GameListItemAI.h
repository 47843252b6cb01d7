// One entry of the games list: an online match with its status, its opponent and its two
// buttons, set by the status; selecting it makes its match the current one.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pelumo {

class Button;
class DialogGamesListAI;
class GameAI;
class GameObject;
class Label;
class Photo;

// On every entry of the games list.
class GameListItemAI : public Component {
  public:
    void Awake() override;

    // How the match stands: "it is your turn", "waiting for turn", "invited", "matching", "open",
    // "game over" or "unknown".
    std::string Status;
    std::string MatchID;
    std::string RemotePlayerId;
    // How the match stands (the round, the islands and the points under their headings);
    // shown once a turn has been played.
    GameObject* Standing = nullptr;
    Label* LabelRoundNumber = nullptr;
    Label* LabelRoundStatus = nullptr;
    Label* LabelIslandswhite = nullptr;
    Label* LabelIslandsblack = nullptr;
    Label* LabelPointswhite = nullptr;
    Label* LabelPointsblack = nullptr;
    Label* LabelAdditionalInfo = nullptr;
    Photo* TextureWhiteAvatar = nullptr;
    Photo* TextureBlackAvatar = nullptr;
    Button* ButtonClose = nullptr;
    Button* ButtonSelect = nullptr;
    Label* ButtonSelectLabel = nullptr;
    GameAI* Game = nullptr;
    DialogGamesListAI* GamesList = nullptr;

    // Finds the entry's parts and sets its buttons by its status; a status the list does not
    // know leaves them as they are.
    void Show();
    // Makes the entry's match the current one: a two-player match whose local player is the
    // signed-in one, the players' match flags cleared; the services then open the match.
    void SelectGame();
    // Takes the entry off the list (the match stays with the services).
    void DeleteMatch();
    // Shows the picture of the player with that id for that colour; a player without one keeps
    // the default picture.
    void SetAvatarForColor(const std::string& Color, const std::string& PlayerId);

  private:
    // Gives the fixed texts of a part of the entry and of everything below it their language.
    void LocalizeTexts(GameObject& part);

    bool textsLocalized_ = false;
};

}  // namespace pelumo
